// The IRR's printout read back from its PDF: the modified rate with its two rates, and the other
// rates of flows that change sign more than once.
#include "cli/CliRun.h"
#include "support/PdfText.h"
#include "support/TempDirectory.h"
#include "ui/report/OffscreenPdfPrinting.h"

#include <gtest/gtest.h>

#include <regex>

namespace quarvex::ui {
namespace {

TEST(IrrPdf, TheResultsEndWithTheModifiedRateAndTheOtherRates) {
    testing::TempDirectory folder;
    const auto file = folder / "irr.pdf";
    const cli::CliRun run = cli::RunCli({"irr", "Flows=-50,-100,600,300,-100", "PYR=Annually",
                                         "FinanceRate=8", "ReinvestRate=6", "--pdf", file.string()},
                                        {}, &MakeOffscreenPdfPrinting);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string text = testing::PdfText(file);
    // The roots of the present value: 185.44 % and -76.89 %. The MIRR, worked by hand: the
    // outlays 50 + 100 / 1.08 + 100 / 1.08^4 = 216.0956 now, the returns
    // 600 x 1.06^2 + 300 x 1.06 = 992.16 after four years: (992.16 / 216.0956)^(1/4) - 1.
    for (const char* row :
         {"Internal Rate of Return \\(IRR\\) \\(%\\): +185\\.4418",
          "Modified IRR \\(MIRR\\) \\(%\\): +46\\.3807", "Finance Rate \\(%\\): +8\\.0000",
          "Reinvestment Rate \\(%\\): +6\\.0000", "Other rate of return: -76\\.890 %"}) {
        EXPECT_TRUE(std::regex_search(text, std::regex(row))) << row << "\n" << text;
    }
}

} // namespace
} // namespace quarvex::ui
