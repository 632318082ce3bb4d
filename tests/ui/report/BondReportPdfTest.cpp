// The bond's printed results, read back from the PDF: a callable bond and one with no call.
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

} // namespace
} // namespace quarvex::ui
