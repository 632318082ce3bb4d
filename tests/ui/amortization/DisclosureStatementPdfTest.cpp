#include "amortization/calculator/AmortCalcTestSupport.h"
#include "amortization/calculator/DisclosureReport.h"
#include "support/PdfText.h"
#include "support/TempDirectory.h"
#include "ui/platform/ReportRendering.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace quarvex::ui {
namespace {

using amortization::DisclosureInfo;
using amortization::LateChargeKind;
using amortization::testing::AmortFixture;

// The statement of a loan printed to PDF and read back with poppler's pdftotext, lines kept
// in their layout with their runs of blanks folded into one.
class DisclosureStatementPdfTest : public ::testing::Test {
protected:
    // 5,000 over 36 months at 12 %: the payment is PMT(1 %, 36, 5000) = 166.07 and, with the
    // interest rounded to the cent each month, the 36th payment is 166.15, the interest
    // 978.60 and the total of payments 5,978.60 (worked apart from the program).
    DisclosureStatementPdfTest() {
        loan.Calc("PV=5000 NumPmts=36 Rate=12 OrgDate=2024-01-15 FirstPmtDate=2024-02-15 "
                  "OptimizePmts=no");
        info.borrower.firstName = "Dana";
        info.borrower.lastName = "Whitfield";
        info.creditor.name = "Harbor Savings Bank";
        info.creditor.loanOfficer = "Lee Park";
    }

    std::string Statement() {
        const auto figures = loan.buffer.MakeDisclosureFigures();
        const auto pdf = folder / "statement.pdf";
        RenderToPdf(pdf, "APR Disclosure", [&](ReportCanvas& canvas) {
            amortization::PrintDisclosureReport(
                canvas, figures, info, amortization::testing::Day(2024, 1, 15), loan.conventions);
        });
        const std::string text = quarvex::testing::PdfText(pdf);
        EXPECT_FALSE(text.empty()) << "pdftotext read nothing from " << pdf;
        std::string folded;
        for (const char c : text) {
            if (c != ' ' || folded.empty() || folded.back() != ' ') {
                folded += c;
            }
        }
        return folded;
    }

    quarvex::testing::TempDirectory folder;
    AmortFixture loan;
    DisclosureInfo info;
};

TEST_F(DisclosureStatementPdfTest, PrintsTheFourFiguresAndThePaymentSchedule) {
    const std::string text = Statement();
    for (const char* part : {
             "Harbor Savings Bank",
             "Dana Whitfield",
             "Loan Officer: Lee Park",
             "Date: January 15 2024",
             "ANNUAL",
             "PERCENTAGE",
             "FINANCE",
             "Total of",
             "12.00%",
             "$978.60",
             "$5,000.00",
             "$5,978.60",
             "35 $166.07 Monthly Beginning 02/15/2024",
             "1 $166.15 Monthly Beginning 01/15/2027",
             "Credit life insurance and credit disability insurance are not required",
             "You may obtain property insurance from any one you want that is acceptable to "
             "Harbor Savings Bank.",
             "You will pay $ _________",
             "Prepayment.",
             "e means an estimate",
             "Itemization of Amount Financed $ _________",
         }) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
    EXPECT_EQ(text.find("Monthly Beginning 01/15/2024"), std::string::npos)
        << "the opening row's group of nothing paid is left out";
    EXPECT_EQ(text.find("You will pay Harbor"), std::string::npos);
}

TEST_F(DisclosureStatementPdfTest, LateChargeSaysWhatKindItIs) {
    const struct {
        LateChargeKind kind;
        double charge;
        const char* sentence;
    } cases[] = {
        {LateChargeKind::FixedAmount, 25, "If a payment is late, you will be charged $25.00.\n"},
        {LateChargeKind::PercentOfPayment, 5,
         "If a payment is late, you will be charged 5.00 % of the payment."},
        {LateChargeKind::PercentOfPayment, 0,
         "If a payment is late, you will be charged__________/__________% of the payment."},
    };
    for (const auto& c : cases) {
        info.lateChargeKind = c.kind;
        info.lateCharge = c.charge;
        const std::string text = Statement();
        EXPECT_NE(text.find(c.sentence), std::string::npos) << c.sentence << "\n" << text;
    }
}

// The creditor's lines show what was given and no caption or punctuation of what was not.
TEST_F(DisclosureStatementPdfTest, BlankCreditorDetailsLeaveNoEmptyCaptions) {
    const struct {
        const char* phone1;
        const char* ext;
        const char* officer;
        const char* shown;  // a line of the statement
        const char* absent; // what must not stand there
    } cases[] = {
        {"", "", "", "Date: January 15 2024", "Phone"},
        {"", "", "", "Date: January 15 2024", "Loan Officer"},
        {"207-555-0100", "", "Lee Park", "Phone: 207-555-0100\n", "Ext"},
        {"", "12", "", "Ext: 12", "Phone"},
        {"207-555-0100", "12", "Lee Park", "Phone: 207-555-0100 Ext: 12", "Phone :"},
    };
    for (const auto& c : cases) {
        info.creditor.phone1 = c.phone1;
        info.creditor.ext = c.ext;
        info.creditor.loanOfficer = c.officer;
        const std::string text = Statement();
        EXPECT_NE(text.find(c.shown), std::string::npos) << c.shown << "\n" << text;
        EXPECT_EQ(text.find(c.absent), std::string::npos) << c.absent << "\n" << text;
    }
}

// One family of type for the whole statement: the header, the boxes and the sentences.
TEST_F(DisclosureStatementPdfTest, OneFamilyOfType) {
    Statement();
    const std::string command = "pdffonts '" + (folder / "statement.pdf").string() + "'";
    std::string fonts;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char chunk[512];
        while (std::fgets(chunk, sizeof chunk, pipe) != nullptr) {
            fonts += chunk;
        }
        ::pclose(pipe);
    }
    ASSERT_NE(fonts.find("Roman"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find("Mono"), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find("Courier"), std::string::npos) << fonts;
}

TEST_F(DisclosureStatementPdfTest, TwoPointsLeaveTheAmountFinancedAtTheLoanAmount) {
    loan.Calc("PV=100000 NumPmts=360 Rate=6 Points=2 OrgDate=2024-01-15 "
              "FirstPmtDate=2024-02-15");
    const std::string text = Statement();
    EXPECT_NE(text.find("$100,000.00"), std::string::npos) << text;
    EXPECT_EQ(text.find("$98,000.00"), std::string::npos) << text;
}

// Regulation Z, Appendix J (c)(3)(i): 5,000 advanced on 10 January 1978, 23 monthly payments
// of 230 and a last one of 280 typed into the last row. The statement shows the regulation's
// APR of 10.50 %, the finance charge of 570 the payments add to the amount, and the last
// payment on its own line.
TEST_F(DisclosureStatementPdfTest, AnIrregularFinalPaymentAsAppendixJHasIt) {
    loan.Calc("PV=5000 NumPmts=24 Rate=0 Pmt=230 ForcePmtCalc=no OrgDate=1978-01-10 "
              "FirstPmtDate=1978-02-10");
    amortization::TTransRec& last = loan.buffer.EditableSchedule()[24];
    last.Pmt = 280;
    last.CalcPmt = false;
    loan.buffer.Recalc();
    const std::string text = Statement();
    for (const char* part : {
             "10.50%",
             "$570.00",
             "$5,000.00",
             "$5,570.00",
             "23 $230.00 Monthly Beginning 02/10/1978",
             "1 $280.00 Monthly Beginning 01/10/1980",
         }) {
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    }
}

} // namespace
} // namespace quarvex::ui
