/*
 * Tests the payment list editor. It shows one entry per payment row or, annually, one per calendar
 * year, and writes its regular or extra payments back into a schedule only on ApplyTo. Loans come
 * from CalculatedLoan, and edits may be combined with PeriodDetail copies. Recalculate then
 * re-solves only the rows whose CalcPmt flag is still set. Flags records those flags to show which
 * rows keep a payment as entered.
 */
#include "amortization/editing/PaymentValues.h"
#include "EditingLoans.h"
#include "amortization/editing/EditingTexts.h"
#include "amortization/editing/PeriodDetail.h"

#include <gtest/gtest.h>

namespace quarvex::amortization::testing {
namespace {

using editing::AdjustMode;
using editing::PaymentKind;
using editing::PaymentValues;

// One CalcPmt flag per row, opening row included, in row order.
std::vector<bool> Flags(const TAmortSchedule& schedule) {
    std::vector<bool> flags;
    for (const TTransRec& row : schedule.Records()) {
        flags.push_back(row.CalcPmt);
    }
    return flags;
}

// A loan whose rows 24 to the last pay 900 instead of the solved payment, as the user typed.
EditedLoan LoanPayingNineHundredFromRow24() {
    // A copy with a step of 0 gives every row from 24 to the last the same 900 and clears their
    // flags, so Recalculate keeps them.
    EditedLoan loan = CalculatedLoan("pv=40000 n=60 rate=9 force=1");
    editing::PeriodDetail detail(loan.schedule, 24);
    detail.CopyPayments({900, 0, 24, detail.LastRow()});
    detail.WriteTo(loan.schedule);
    loan.Recalculate();
    return loan;
}

TEST(PaymentValues, AnnualEntriesStartEachCalendarYearAndWriteTheWholeYear) {
    // First payment in October: entries for October of year 1, then each January.
    EditedLoan loan = CalculatedLoan("n=36 org=9/1/2024 first=10/1/2024");
    PaymentValues list(loan.schedule, AdjustMode::Annual, PaymentKind::Regular);
    ASSERT_EQ(list.Count(), 4u); // 2024 (3 rows), 2025, 2026 (12 each), 2027 (9 rows)
    // Entry 0 begins at row 1, the October payment, and entry 1 at row 4, the first January.
    EXPECT_EQ(list.RowOf(0), 1u);
    EXPECT_EQ(list.RowOf(1), 4u);
    EXPECT_EQ(editing::EntryLabel(loan.Row(4)).substr(0, 4), "4/01");
    EXPECT_EQ(editing::EntryLabel(loan.Row(4)).substr(9), "01/01/2025");
    const double regular = loan.Row(4).Pmt;
    list.SetValue(1, 400);
    list.ApplyTo(loan.schedule);
    for (std::size_t k = 1; k < 36; ++k) { // the last row pays what is left
        // Entry 1 covers 2025, rows 4 to 15, which now pay 400 as entered and lose their flag.
        // Every other row keeps the solved payment.
        const bool year2 = k >= 4 && k <= 15;
        EXPECT_EQ(loan.Row(k).Pmt, year2 ? 400 : regular) << k;
        EXPECT_EQ(loan.Row(k).CalcPmt, !year2) << k;
    }
}

TEST(PaymentValues, ExtraPaymentsGoOnlyIntoTheListedRows) {
    EditedLoan loan = CalculatedLoan("n=36 org=9/1/2024 first=10/1/2024");
    PaymentValues list(loan.schedule, AdjustMode::Annual, PaymentKind::Extra);
    // Entries 2 to 3, counted from 1, are the years 2025 and 2026, whose first rows are 4 and 16.
    // The 10 % step makes the second 110.
    list.Copy({100, 10, 2, 3});
    list.ApplyTo(loan.schedule);
    EXPECT_EQ(loan.Row(4).ExtraPmt, 100);
    EXPECT_EQ(loan.Row(16).ExtraPmt, 110);
    // An annual extra payment goes into the year's first row only.
    EXPECT_EQ(loan.Row(5).ExtraPmt, 0);
    EXPECT_EQ(loan.Row(1).ExtraPmt, 0);
    loan.Recalculate();
    ExpectScheduleIdentities(loan.schedule, true, "two extra payments");
}

TEST(PaymentValues, FillingTheListAndCancellingChangesNoFlag) {
    const EditedLoan loan = LoanPayingNineHundredFromRow24();
    const std::vector<bool> flags = Flags(loan.schedule);
    PaymentValues list(loan.schedule, AdjustMode::Periodic, PaymentKind::Regular);
    list.SetValue(0, 1); // typed, then cancelled
    // Without ApplyTo the schedule is untouched, since the list holds its own values.
    EXPECT_EQ(Flags(loan.schedule), flags);
}

TEST(PaymentValues, OkKeepsTheFlagsOfUnchangedEntriesSoTypedPaymentsSurviveARateChange) {
    EditedLoan loan = LoanPayingNineHundredFromRow24();
    const std::vector<bool> flags = Flags(loan.schedule);
    ASSERT_FALSE(loan.Row(30).CalcPmt);
    PaymentValues list(loan.schedule, AdjustMode::Periodic, PaymentKind::Regular);
    // Setting an entry to its own value leaves its rows' flags as they were, so rows 24 on stay
    // fixed at 900.
    list.SetValue(0, list.Value(0)); // unchanged
    list.ApplyTo(loan.schedule);
    EXPECT_EQ(Flags(loan.schedule), flags);

    editing::PeriodDetail rates(loan.schedule, 36);
    rates.CopyRates({8, 36, rates.LastRow()}, true);
    rates.WriteTo(loan.schedule);
    loan.Recalculate();
    ExpectScheduleIdentities(loan.schedule, true, "8 % from row 36");
    // k + 1 stops before the last row, which pays what is left.
    for (std::size_t k = 24; k + 1 < loan.schedule.Records().size(); ++k) {
        EXPECT_EQ(loan.Row(k).Pmt, 900) << "row " << k << " keeps the payment typed";
    }
}

TEST(PaymentValues, AChangedEntryFixesItsRowsPayment) {
    EditedLoan loan = CalculatedLoan();
    PaymentValues list(loan.schedule, AdjustMode::Periodic, PaymentKind::Regular);
    list.SetValue(4, 1200); // row 5
    list.ApplyTo(loan.schedule);
    EXPECT_EQ(loan.Row(5).Pmt, 1200);
    EXPECT_FALSE(loan.Row(5).CalcPmt);
    // Only the edited row is fixed; the next row stays flagged.
    EXPECT_TRUE(loan.Row(6).CalcPmt);
}

TEST(PaymentValues, CopyRefusesARangeOutsideTheEntries) {
    const EditedLoan loan = CalculatedLoan();
    PaymentValues list(loan.schedule, AdjustMode::Periodic, PaymentKind::Regular);
    ASSERT_EQ(list.Count(), 12u);
    try {
        // Entries are counted from 1 here, so 13 is one past the 12 entries.
        list.Copy({1, 0, 1, 13});
        ADD_FAILURE() << "the range reached past the last entry";
    } catch (const editing::ERangeCopy& refused) {
        EXPECT_EQ(refused.Message(), editing::kPaymentListOutside);
    }
    // Entry 11 still shows row 12's payment, so the refused copy changed nothing.
    EXPECT_EQ(list.Value(11), loan.schedule[12].Pmt);
}

TEST(PaymentValues, MoreThanAHundredCalendarYearsCannotBeAdjustedAnnually) {
    TAmortSchedule schedule;
    for (int year = 1970; year <= 2071; ++year) { // the opening row and 101 yearly rows
        TTransRec row;
        row.TransDate = Day(year, 6, 1);
        schedule.Records().push_back(row);
    }
    try {
        PaymentValues list(schedule, AdjustMode::Annual, PaymentKind::Regular);
        ADD_FAILURE() << "a list of " << list.Count() << " years";
    } catch (const editing::EAnnualPeriod& refused) {
        EXPECT_EQ(refused.Message(), "Annual Period exceeds the range");
    }
    schedule.Records().pop_back(); // 100 years
    // 101 rows now give 100 yearly entries, the most allowed, since the opening row is not an
    // entry.
    EXPECT_EQ(PaymentValues(schedule, AdjustMode::Annual, PaymentKind::Extra).Count(), 100u);
}

} // namespace
} // namespace quarvex::amortization::testing
