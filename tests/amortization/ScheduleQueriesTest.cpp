/*
 * Checks the queries of a calculated amortization schedule: running totals and balances by period,
 * balances and payoff amounts on a date, copies of rows and schedules, and the error codes each
 * query throws. Each fixture test starts from one calculated loan of 10 000, repaid in 12 monthly
 * payments of 879.16 at 9 % and ending at a zero balance. Separate tests cover a freshly
 * initialised row, row copies owning their texts, and row labels.
 */
#include "AmortTestSupport.h"
#include "amortization/CalculateSchedule.h"
#include "amortization/EAmort.h"
#include "amortization/schedule/RowLabel.h"
#include "amortization/schedule/TTransRec.h"
#include "framework/dates/DateLabels.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace quarvex::amortization::testing {
namespace {

// Returns the code of the EAmort the action throws, or 0 when it throws nothing; any other
// exception passes through to the test.
int CodeOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EAmort& error) {
        return error.Code();
    }
    return 0;
}

class ScheduleQueries : public ::testing::Test {
protected:
    void SetUp() override {
        AmortInputs in = ParseLoan("pmt=879.16 rate=9 org=1/15/2024 first=2/15/2024");
        CalculateSchedule(in, schedule, TestContext());
    }
    // gtest builds a new fixture for each test, so the row edit in
    // PeriodsOutsideTheScheduleOrOutOfStep does not reach the other tests.
    TAmortSchedule schedule;
};

TEST_F(ScheduleQueries, RunningTotalsAndBalancesOfARow) {
    // Row 3 of the schedule worked out in the golden table: balance 7 569.38 on 15 April.
    EXPECT_NEAR(schedule.RunningPmtAt(3), 3 * 879.16, 1e-9);
    // At 0.75 % a month the first row's interest is 10 000 x 0.0075 = 75.00; the next two follow
    // on the lower balances.
    EXPECT_NEAR(schedule.RunningIntAt(3), 75.00 + 68.97 + 62.89, 1e-9);
    EXPECT_NEAR(schedule.RunningPrincipalAt(3), 10000 - 7569.38, 1e-9);
    EXPECT_EQ(schedule.RunningExtraPmtAt(3), 0);
    dates::DayNumber date = 0;
    EXPECT_NEAR(schedule.BalanceAt(3, &date), 7569.38, 1e-9);
    EXPECT_EQ(date, Day(2024, 4, 15));
    EXPECT_EQ(schedule.FinalBalance(), 0);
    EXPECT_EQ(schedule.LastTransNo(), 12);
}

// 212 is thrown for a period outside 0 to 12, including period 0 of an empty schedule; 213 when a
// row's TransNo does not match its position.
TEST_F(ScheduleQueries, PeriodsOutsideTheScheduleOrOutOfStep) {
    EXPECT_EQ(CodeOf([&] { schedule.BalanceAt(-1); }), 212);
    EXPECT_EQ(CodeOf([&] { schedule.RunningPmtAt(13); }), 212);
    EXPECT_EQ(CodeOf([&] { schedule.RunningIntAt(13); }), 212);
    // Renumbering row 5 puts it out of step with its index, which the next query detects.
    schedule[5].TransNo = 6;
    EXPECT_EQ(CodeOf([&] { schedule.RunningPrincipalAt(5); }), 213);
    EXPECT_EQ(CodeOf([&] { TAmortSchedule().RunningExtraPmtAt(0); }), 212);
}

// BalanceOnDate moves the date back to the row on or before it and reports that row's number. On
// the origination date it gives row 0 and 10 000; past the last row it gives 0 and row 12; before
// origination it throws 214.
TEST_F(ScheduleQueries, BalanceOnADate) {
    dates::DayNumber date = Day(2024, 5, 1);
    std::int32_t transNo = -1;
    EXPECT_NEAR(schedule.BalanceOnDate(date, transNo), 7569.38, 1e-9);
    EXPECT_EQ(date, Day(2024, 4, 15));
    EXPECT_EQ(transNo, 3);
    date = Day(2024, 1, 15);
    EXPECT_NEAR(schedule.BalanceOnDate(date, transNo), 10000, 1e-9);
    EXPECT_EQ(transNo, 0);
    date = Day(2030, 1, 1);
    EXPECT_EQ(schedule.BalanceOnDate(date, transNo), 0);
    EXPECT_EQ(transNo, 12);
    date = Day(2024, 1, 14);
    EXPECT_EQ(CodeOf([&] { schedule.BalanceOnDate(date, transNo); }), 214);
}

TEST_F(ScheduleQueries, PayoffAddsTheInterestSinceTheLastPayment) {
    // 1 May is 16 days after the payment of 15 April: 16/30 of a month at 0.75 % on 7 569.38,
    // 7 569.38 x (1.0075^(16/30) - 1) = 30.2247..., worked out in decimal arithmetic.
    EXPECT_NEAR(PayoffOnDate(schedule, Day(2024, 5, 1), InterestBasis::Ordinary, TestClock()),
                7569.38 + 30.22, 1e-9);
    // Actual/365: 16 days at the daily rate 1.0075^(12/365) - 1 give 29.8098...
    EXPECT_NEAR(PayoffOnDate(schedule, Day(2024, 5, 1), InterestBasis::Actual365, TestClock()),
                7569.38 + 29.81, 1e-9);
    // On a payment date no days have passed since that payment, so the payoff is the balance
    // alone.
    EXPECT_NEAR(PayoffOnDate(schedule, Day(2024, 4, 15), InterestBasis::Ordinary, TestClock()),
                7569.38, 1e-9);
    EXPECT_EQ(PayoffOnDate(schedule, Day(2026, 1, 1), InterestBasis::Ordinary, TestClock()), 0);
    EXPECT_EQ(CodeOf([&] {
                  PayoffOnDate(schedule, Day(2023, 1, 1), InterestBasis::Ordinary, TestClock());
              }),
              214);
    // The schedule asked about is not changed.
    EXPECT_NEAR(schedule[3].PrinBal, 7569.38, 1e-9);
}

TEST_F(ScheduleQueries, CopiesOfRowsAndSchedules) {
    TAmortSchedule copy;
    schedule.CopyTo(&copy);
    ASSERT_EQ(copy.Count(), schedule.Count());
    EXPECT_EQ(copy[7].PrinBal, schedule[7].PrinBal);
    // The copy's LatestDate is checked against a fixed date, not against a row of the copy.
    EXPECT_EQ(copy.LatestDate(), Day(2079, 1, 1));
    TTransRec row;
    schedule.CopyRow(schedule[4], &row);
    EXPECT_EQ(row.PmtNoYr, schedule[4].PmtNoYr);
    // A null target throws 205 for a row copy and 206 for either schedule copy.
    EXPECT_EQ(CodeOf([&] { schedule.CopyRow(schedule[4], nullptr); }), 205);
    EXPECT_EQ(CodeOf([&] { schedule.CopyTo(nullptr); }), 206);
    EXPECT_EQ(CodeOf([&] { schedule.CopySchedule(nullptr); }), 206);
}

TEST(InitRow, ANewRowTakesTheEnginesValues) {
    // The braced fields are the due date, payment, rate, payment frequency 8 and compounding
    // frequency 6; both rates and both dates take the values given.
    const TTransRec row = InitRow({Day(2024, 3, 1), 512.5, 7.25L, 8, 6});
    EXPECT_EQ(row.DueDate, Day(2024, 3, 1));
    EXPECT_EQ(row.PenaltyDt, Day(2024, 3, 1));
    EXPECT_TRUE(row.CalcDueDt && row.CalcPenDt && row.CalcPmt && row.PmtTrans && row.CalcPrin &&
                row.IntTrans);
    EXPECT_FALSE(row.RateChng || row.AccRtChng || row.CalcLatePn || row.Actual);
    EXPECT_EQ(row.Pmt, 512.5);
    EXPECT_EQ(row.DaysSince, 90); // quarterly
    EXPECT_EQ(row.PerSince, 1.0);
    EXPECT_EQ(row.Rate, 7.25L);
    EXPECT_EQ(row.AccrualRt, 7.25L);
    EXPECT_EQ(row.AccPerRt, 0);
    EXPECT_EQ(row.PmtFreq, 8);
    EXPECT_EQ(row.CmpFreq, 6);
    EXPECT_EQ(row.TransType, 1);
    EXPECT_EQ(row.ExtraPmt + row.Advance + row.Interest + row.AccruedInt + row.MinPmtDue +
                  row.Escrow + row.LatePenal + row.Other + row.RunningExtraPmt +
                  row.RunningAccruedInt,
              0);
    EXPECT_TRUE(row.PmtNoYr.empty() && row.UserID.empty() && row.ClientRef.empty() &&
                row.Comment.empty());
    // Bounds the row's size so that rows stay small enough to keep many in memory.
    EXPECT_LE(sizeof(TTransRec), 1024u);
}

// The texts a user keeps with a row are held apart from it: a copied row must still own its
// own, and a row moved from must not leave the other sharing them.
TEST(TransRec, ACopiedRowKeepsItsOwnTexts) {
    TTransRec row;
    row.Comment = std::string("refinanced with the bank");
    row.ClientRef = "C-1042";
    TTransRec copy = row;
    copy.Comment = "paid late";
    copy.UserID = "JD";
    EXPECT_EQ(row.Comment, "refinanced with the bank");
    EXPECT_TRUE(row.UserID.empty());
    EXPECT_EQ(copy.ClientRef, "C-1042");
    row = copy;
    copy.ClientRef = "";
    EXPECT_EQ(row.ClientRef, "C-1042");
    EXPECT_TRUE(copy.ClientRef.empty());
    const TTransRec moved = std::move(row);
    EXPECT_EQ(moved.Comment, "paid late");
    EXPECT_EQ(moved.UserID.Text() + moved.ClientRef.Text(), "JDC-1042");
}

TEST(RowLabel, TheSameTextAsThePeriodLabel) {
    // Includes zero, negative and five- and six-digit values so RowLabel matches PeriodLabel past
    // its usual ranges; the last check pins the form, period 13 of year 2 giving "13/02".
    for (const int number : {0, 1, 9, 10, 13, 99, 100, 360, 9999, 12345, 99999, 123456, -4}) {
        for (const int year : {0, 1, 2, 9, 10, 30, 99, 100, 12345, -1}) {
            EXPECT_EQ(RowLabel(number, year), dates::PeriodLabel(number, year, true, '0', '/'))
                << number << " " << year;
        }
    }
    EXPECT_EQ(RowLabel(13, 2), "13/02");
}

} // namespace
} // namespace quarvex::amortization::testing
