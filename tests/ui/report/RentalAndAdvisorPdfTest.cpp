#include "cli/CliRun.h"
#include "support/PdfText.h"
#include "support/TempDirectory.h"
#include "ui/report/OffscreenPdfPrinting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvex::ui {
namespace {

// Runs quarvex-calc with `arguments` and `--pdf`, and returns the printout's text.
std::string PrintedText(std::vector<std::string> arguments) {
    testing::TempDirectory folder;
    const auto file = folder / "printout.pdf";
    arguments.insert(arguments.end(), {"--pdf", file.string()});
    const cli::CliRun run = cli::RunCli(arguments, {}, &MakeOffscreenPdfPrinting);
    EXPECT_EQ(run.code, 0) << run.err;
    return testing::PdfText(file);
}

// The house of the rental calculator's worked example (RentalAnalysisTest): the inputs page
// shows every amount of money as money, the allowable losses and the depreciation basis too,
// and the yearly rows follow on a page of their own under their two heading lines.
TEST(RentalAndAdvisorPdf, RentalInputsAndYearlyRows) {
    const std::string text = PrintedText({"rental",
                                          "Price=100000",
                                          "BusinessUse=100",
                                          "FV=110000",
                                          "PV1=80000",
                                          "Rate1=6",
                                          "NumPmts1=360",
                                          "Points1=1",
                                          "TaxBracket=28",
                                          "MonthlyExpenses=200",
                                          "AnnualExpenseIncrease=3",
                                          "InitialRepairs=5000",
                                          "PropTaxes=1200",
                                          "AnnualPropTaxInc=2",
                                          "ClosingDate=2000-12-15",
                                          "UsefulLife=27.5",
                                          "SaleDate=2002-01-15",
                                          "SellingCosts=6",
                                          "AllowableLosses=25000",
                                          "MonthlyRents=1000",
                                          "AnnualRentInc=5",
                                          "OccupancyRate=95",
                                          "DepreciationBasis=80000",
                                          "--today=2024-03-01"});
    for (const char* part :
         {"Allowable Losses?:          $25,000.00", "Depreciation Basis?:        $80,000.00",
          "Monthly Rents?:              $1,000.00", "Annual Rent Increase? (%):        5.00"}) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
    const auto page2 = text.find('\f');
    ASSERT_NE(page2, std::string::npos) << text;
    const std::string years = text.substr(page2);
    EXPECT_NE(years.find("Prepared On: 03/01/24"), std::string::npos) << years;
    EXPECT_NE(years.find("Page:2"), std::string::npos) << years;
    EXPECT_NE(years.find("Cumulative"), std::string::npos) << years;
    EXPECT_NE(years.find("2001        12     $11,447.50          $9,385.68          $19.16"),
              std::string::npos)
        << years;
    EXPECT_NE(years.find("($1,475.30)"), std::string::npos) << years;
}

// The advisors print their narrative lines whole, as the memo shows them.
TEST(RentalAndAdvisorPdf, AdvisorNarrativesPrintWhole) {
    const std::string refinance =
        PrintedText({"refinance", "YearsUntilSale=5", "TaxBracket=28", "DiscountRate=6",
                     "Balance=100000", "PeriodsRemaining=300", "CurrentRate=9", "NewAmount=90000",
                     "NewPeriods=360", "NewRate=7"});
    EXPECT_NE(refinance.find("Bottom line? Your total net SAVINGS will be $8,349.49. Why are "
                             "you waiting?"),
              std::string::npos)
        << refinance;
    const std::string loans = PrintedText(
        {"loancomp", "Amount1=100000", "Amount2=100000", "Term1=360", "Term2=360", "Rate1=7",
         "Rate2=7.25", "Points1=2", "PointsHow1=Amortized", "YearsUntilSale=5"});
    EXPECT_NE(loans.find("Since loan 2 will save you $1,421.42 before tax considerations, "
                         "that seems to be"),
              std::string::npos)
        << loans;
}

} // namespace
} // namespace quarvex::ui
