// The bond's printed results, read back from the PDF: a callable bond, one with no call, and
// one maturing at the end of a month and callable on its maturity date.
#include "cli/CliRun.h"
#include "support/PdfText.h"
#include "support/TempDirectory.h"
#include "ui/report/OffscreenPdfPrinting.h"

#include <gtest/gtest.h>

namespace quarvex::ui {
namespace {

std::string PrintedBond(std::vector<std::string> arguments) {
    testing::TempDirectory folder;
    const auto file = folder / "bond.pdf";
    arguments.insert(arguments.begin(), "bonds");
    arguments.insert(arguments.end(), {"--pdf", file.string()});
    const cli::CliRun run = cli::RunCli(arguments, {}, &MakeOffscreenPdfPrinting);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "") << "no message";
    return testing::PdfText(file);
}

// The printed line that starts with `label`.
std::string LineOf(const std::string& text, const std::string& label) {
    const auto at = text.find(label);
    return at == std::string::npos ? std::string() : text.substr(at, text.find('\n', at) - at);
}

TEST(BondReportPdf, CallableBondAndBondWithNoCall) {
    // A textbook exercise: a 30-year 8 % bond, par 1,000, at 7 % sells for 1,124.72 and
    // yields 6.736 % to a call in five years at 1,100.
    const std::string callable = PrintedBond(
        {"CouponRate=8", "Settlement=2025-01-15", "CallDate=2030-01-15", "Maturity=2055-01-15",
         "YieldToMaturity=7", "CallPrice=1100", "ParValue=1000"});
    EXPECT_NE(callable.find("$1,124.72367059"), std::string::npos) << callable;
    EXPECT_NE(LineOf(callable, "Yield-to-Call").find("6.73580940087"), std::string::npos)
        << callable;
    // A spreadsheet's documented PRICE example, no call date given: 94.63436162 with 90 days'
    // interest accrued, and no yield to call.
    const std::string plain = PrintedBond(
        {"CouponRate=5.75", "Settlement=2008-02-15", "Maturity=2017-11-15", "YieldToMaturity=6.5"});
    EXPECT_NE(plain.find("$94.63436162"), std::string::npos) << plain;
    EXPECT_NE(plain.find("$1.43750000"), std::string::npos) << plain;
    EXPECT_NE(LineOf(plain, "Yield-to-Call").find("0.00000000000"), std::string::npos) << plain;
}

TEST(BondReportPdf, MonthEndBondCalledAtMaturity) {
    // 6 % maturing on 28 February 2030, settled 15 May 2024 at 5 %: 75 days accrued from 29
    // February, the price, durations and convexity as the engine's tests work them, and the
    // yield to a call at 104 on the maturity date, 5.57736490973 % (worked outside the
    // program).
    const std::string printed =
        PrintedBond({"CouponRate=6", "Settlement=2024-05-15", "CallDate=2030-02-28",
                     "Maturity=2030-02-28", "CallPrice=104", "YieldToMaturity=5"});
    const std::pair<const char*, const char*> lines[] = {
        {"Current Price", "$104.96609346"},        {"Accrued Interest", "$1.25000000"},
        {"Yield-to-Call", "5.57736490973"},        {"Macaulay Duration (Yrs)", "4.94368393"},
        {"Modified Duration (Yrs)", "4.82310627"}, {"Convexity", "28.09520743"},
    };
    for (const auto& [label, value] : lines) {
        EXPECT_NE(LineOf(printed, label).find(value), std::string::npos)
            << label << ": " << value << "\n"
            << printed;
    }
}

} // namespace
} // namespace quarvex::ui
