#include "amortization/editing/RowEditLog.h"
#include "EditingLoans.h"
#include "amortization/editing/RowEdits.h"

#include <gtest/gtest.h>

namespace quarvex::amortization::testing {
namespace {

using editing::RowEditLog;
using editing::RowField;

// Row N's extra payment typed in (Row.N.ExtraPmt=AMOUNT).
editing::RowEdit ExtraPayment(int row, double amount) {
    return {.first = row, .last = row, .field = RowField::ExtraPmt, .amount = amount};
}

// An edit as the window's dialogs make it, noted in the log as the window notes it: the rows
// before and after the dialog.
void EditAndNote(EditedLoan& loan, RowEditLog& log, const editing::RowEdit& edit) {
    const TAmortSchedule before = loan.schedule;
    editing::ApplyRowEdit(loan.schedule, edit);
    log.Note(before, loan.schedule);
    loan.Recalculate();
}

// The loan with its inputs corrected, calculated afresh; with `log`, its edits carried in
// and the rows recalculated.
EditedLoan Corrected(const std::string& words, const RowEditLog* log) {
    EditedLoan loan = CalculatedLoan(words);
    if (log != nullptr) {
        log->ApplyTo(loan.schedule);
        loan.Recalculate();
    }
    return loan;
}

void ExpectSameRows(const TAmortSchedule& actual, const TAmortSchedule& expected) {
    ASSERT_EQ(actual.Count(), expected.Count());
    for (std::size_t k = 0; k < static_cast<std::size_t>(actual.Count()); ++k) {
        EXPECT_EQ(actual[k].PmtNo, expected[k].PmtNo) << "row " << k;
        EXPECT_DOUBLE_EQ(actual[k].Pmt, expected[k].Pmt) << "row " << k;
        EXPECT_DOUBLE_EQ(actual[k].ExtraPmt, expected[k].ExtraPmt) << "row " << k;
        EXPECT_DOUBLE_EQ(actual[k].Interest, expected[k].Interest) << "row " << k;
        EXPECT_DOUBLE_EQ(actual[k].PrinBal, expected[k].PrinBal) << "row " << k;
        EXPECT_EQ(actual[k].Rate, expected[k].Rate) << "row " << k;
    }
}

// The edits carried into the corrected loan give the rows the user would get by typing the
// same edits again into the corrected loan's schedule, then recalculating.
TEST(RowEditLogTest, EditsCarriedIntoCorrectedInputsMatchTheEditsTypedAgain) {
    struct Case {
        const char* what;
        std::vector<editing::RowEdit> edits;
        const char* corrected;
    };
    const Case cases[] = {
        {"an extra payment of 5 000, the amount raised",
         {ExtraPayment(24, 5000)},
         "pv=210000 n=360 rate=6"},
        {"an extra payment, the rate corrected",
         {ExtraPayment(5, 1500)},
         "pv=200000 n=360 rate=6.25"},
        {"a typed payment and a rate change",
         {{.first = 10, .last = 10, .field = RowField::Pmt, .amount = 1500},
          {.first = 30, .last = 30, .field = RowField::Rate, .rate = 5}},
         "pv=190000 n=360 rate=6"},
    };
    for (const Case& c : cases) {
        EditedLoan loan = CalculatedLoan("pv=200000 n=360 rate=6");
        RowEditLog log;
        for (const editing::RowEdit& edit : c.edits) {
            EditAndNote(loan, log, edit);
        }
        ASSERT_FALSE(log.Empty()) << c.what;
        const EditedLoan carried = Corrected(c.corrected, &log);

        EditedLoan typedAgain = CalculatedLoan(c.corrected);
        for (const editing::RowEdit& edit : c.edits) {
            editing::ApplyRowEdit(typedAgain.schedule, edit);
        }
        typedAgain.Recalculate();
        SCOPED_TRACE(c.what);
        ExpectSameRows(carried.schedule, typedAgain.schedule);
    }
}

TEST(RowEditLogTest, AnExtraPaymentOfTheCorrectedLoanIsKeptAndShortensIt) {
    EditedLoan loan = CalculatedLoan("pv=200000 n=360 rate=6");
    RowEditLog log;
    EditAndNote(loan, log, ExtraPayment(24, 5000));
    const EditedLoan plain = Corrected("pv=210000 n=360 rate=6", nullptr);
    const EditedLoan carried = Corrected("pv=210000 n=360 rate=6", &log);
    EXPECT_DOUBLE_EQ(carried.schedule[24].ExtraPmt, 5000);
    // Paid 5 000 early, the loan of 210 000 ends before its 360th payment.
    EXPECT_LT(carried.schedule.Count(), plain.schedule.Count());
    EXPECT_NEAR(carried.schedule[24].PrinBal, plain.schedule[24].PrinBal - 5000, 0.005);
}

TEST(RowEditLogTest, OnlyWhatADialogChangedIsNoted) {
    EditedLoan loan = CalculatedLoan("pv=200000 n=360 rate=6");
    RowEditLog log;
    log.Note(loan.schedule, loan.schedule);
    EXPECT_TRUE(log.Empty()) << "a dialog left with no change";

    // The recalculation after the edit changes every later balance and the last payment;
    // none of that is an edit, so the fresh schedule takes row 24 alone.
    EditAndNote(loan, log, ExtraPayment(24, 5000));
    EditedLoan fresh = CalculatedLoan("pv=200000 n=360 rate=6.5");
    EXPECT_EQ(log.ApplyTo(fresh.schedule), 1u);
}

TEST(RowEditLogTest, AnEditOfARowTheCorrectedLoanLacksIsLeftOut) {
    EditedLoan loan = CalculatedLoan("pv=200000 n=360 rate=6");
    RowEditLog log;
    EditAndNote(loan, log, ExtraPayment(300, 2000));
    EditedLoan shorter = CalculatedLoan("pv=200000 n=240 rate=6");
    EXPECT_EQ(log.ApplyTo(shorter.schedule), 0u);
    log.Clear();
    EXPECT_TRUE(log.Empty());
}

} // namespace
} // namespace quarvex::amortization::testing
