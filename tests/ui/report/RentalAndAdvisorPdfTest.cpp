#include "cli/CliRun.h"
#include "support/AdvisorExamples.h"
#include "support/PdfText.h"
#include "support/TempDirectory.h"
#include "ui/report/OffscreenPdfPrinting.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    std::vector<std::string> arguments = testing::RentalExampleArguments();
    arguments.emplace_back("--today=2024-03-01");
    const std::string text = PrintedText(arguments);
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
    const std::string refinance = PrintedText(testing::RefinanceExampleArguments());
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

// The refinance advisor with a larger loan of 110 000: the extra cash's gain of 535.57 is said
// and counted in the bottom line (RefinanceEngineTest's worked larger loans).
TEST(RentalAndAdvisorPdf, RefinanceWithExtraCashBorrowed) {
    std::vector<std::string> arguments = testing::RefinanceExampleArguments();
    std::replace(arguments.begin(), arguments.end(), std::string("NewAmount=90000"),
                 std::string("NewAmount=110000"));
    std::string text = PrintedText(arguments);
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_NE(text.find("you will have a GAIN of $535.57."), std::string::npos) << text;
    EXPECT_NE(text.find("Bottom line? Your total net SAVINGS will be $8,317.59."),
              std::string::npos)
        << text;
}

// The lease-versus-buy advisor with its lease's sales tax paid last: 1 800 at 30 % tax paid
// and deducted in the third year, so the lease is worth 12 988.57 + 1 000.23 today (the
// closed forms of AdvisorCommandLineTest).
TEST(RentalAndAdvisorPdf, LeaseWithItsSalesTaxPaidLast) {
    const std::string text = PrintedText(
        {"leasebuy", "Asset=Delivery Van", "Price=30000", "DownPayment=5000", "LoanRate=12",
         "PurchasePmts=60", "LeasePmt=600", "LeasePmts=36", "OptionPrice=20000", "Life=5",
         "BusinessUse=100", "TaxRate=30", "DiscountRate=8", "LeaseSalesTax=6", "TaxWhen=Last"});
    EXPECT_NE(text.find("Last"), std::string::npos) << text;
    EXPECT_NE(text.find("equals $13,988.80."), std::string::npos) << text;
    EXPECT_NE(text.find("($20,649.12 vs. $13,988.80)"), std::string::npos) << text;
}

} // namespace
} // namespace quarvex::ui
