#include "amortization/editing/PeriodDetail.h"
#include "EditingLoans.h"
#include "amortization/editing/EditingTexts.h"
#include "amortization/editing/PaymentValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace quarvex::amortization::testing {
namespace {

using editing::PeriodDetail;

TEST(PeriodDetail, MovesRowByRowAndByWholeYears) {
    const EditedLoan loan = CalculatedLoan("n=36"); // payments on the 1st from February 2024
    PeriodDetail detail(loan.schedule, 0);
    detail.Prior(false);
    EXPECT_EQ(detail.Index(), 0u) << "Prior on the opening row";
    detail.Next(true);
    EXPECT_EQ(detail.Index(), 12u) << "1 January 2024 to 1 January 2025";
    detail.Next(false);
    EXPECT_EQ(detail.Index(), 13u);
    detail.Next(true);
    EXPECT_EQ(detail.Index(), 25u);
    detail.Next(true);
    EXPECT_EQ(detail.Index(), 25u) << "no row a year after the last year's";
    detail.Prior(true);
    EXPECT_EQ(detail.Index(), 13u);
    PeriodDetail last(loan.schedule, 99);
    EXPECT_EQ(last.Index(), 36u) << "an index past the rows shows the last";
    last.Next(false);
    EXPECT_EQ(last.Index(), 36u);
}

// Biweekly rows fall 364 days apart, and rows moved off a weekend a day or two from their
// date: no row is dated exactly a year on, and Move by Year still moves by a year, to the row
// nearest that day. Biweekly from Monday 15 January 2024: row 27 (13 January 2025) is two
// days short of a year, row 28 (27 January 2025) twelve days past it. Monthly on the 1st with
// "Force Monday": 1 June 2024 is a Saturday (row 5 is paid 3 June), 1 June 2025 a Sunday
// (row 17, 2 June).
TEST(PeriodDetail, MoveByYearFindsTheRowAYearOnWhenNoneFallsOnTheDay) {
    const struct {
        const char* loan;
        std::size_t from, to; // Next by year from row `from` reaches row `to`; Prior comes back
        dates::DayNumber fromDate, toDate;
    } cases[] = {
        {"n=60 period=2 cmp=3 first=1/15/2024", 1, 27, Day(2024, 1, 15), Day(2025, 1, 13)},
        {"n=36 weekend=3", 5, 17, Day(2024, 6, 3), Day(2025, 6, 2)},
    };
    for (const auto& c : cases) {
        const EditedLoan loan = CalculatedLoan(c.loan);
        ASSERT_EQ(loan.schedule[c.from].TransDate, c.fromDate) << c.loan;
        ASSERT_EQ(loan.schedule[c.to].TransDate, c.toDate) << c.loan;
        PeriodDetail detail(loan.schedule, c.from);
        detail.Next(true);
        EXPECT_EQ(detail.Index(), c.to) << c.loan;
        detail.Prior(true);
        EXPECT_EQ(detail.Index(), c.from) << c.loan;
    }
}

TEST(PeriodDetail, OkWritesTheSixEditableFieldsOfEveryRowAndNothingElse) {
    EditedLoan loan = CalculatedLoan();
    const TAmortSchedule before = loan.schedule;
    PeriodDetail detail(loan.schedule, 3);
    editing::EditableFields shown = editing::EditableOf(detail.Current());
    shown.Pmt = 1000;
    shown.CalcPmt = false;
    shown.ExtraPmt = 50;
    shown.Rate = 9;
    shown.AccrualRt = 8.5L;
    shown.Advance = 25;
    detail.Store(shown);
    detail.Next(false);
    detail.CopyExtraPayments({10, 0, 10, 12});
    EXPECT_EQ(loan.schedule[3].Pmt, before[3].Pmt) << "nothing changes before OK";

    detail.WriteTo(loan.schedule);
    const TTransRec& row = loan.schedule[3];
    EXPECT_EQ(row.Pmt, 1000);
    EXPECT_FALSE(row.CalcPmt);
    EXPECT_EQ(row.ExtraPmt, 50);
    EXPECT_EQ(row.Rate, 9);
    EXPECT_EQ(row.AccrualRt, 8.5L);
    EXPECT_EQ(row.Advance, 25);
    EXPECT_EQ(row.Interest, before[3].Interest);
    EXPECT_EQ(row.PrinBal, before[3].PrinBal);
    EXPECT_EQ(row.TransDate, before[3].TransDate);
    for (std::size_t k = 10; k <= 12; ++k) {
        EXPECT_EQ(loan.schedule[k].ExtraPmt, 10) << k;
        EXPECT_EQ(loan.schedule[k].Pmt, before[k].Pmt) << k;
    }
}

TEST(PeriodDetail, CopyButtonsWriteTheirFieldsOverTheRange) {
    const EditedLoan loan = CalculatedLoan();
    PeriodDetail detail(loan.schedule, 4);
    detail.CopyPayments({800, 1, 4, 6});
    EXPECT_EQ(detail.Rows()[4].Pmt, 800);
    EXPECT_EQ(detail.Rows()[5].Pmt, 808);
    EXPECT_EQ(detail.Rows()[6].Pmt, 816.08);
    EXPECT_FALSE(detail.Rows()[5].CalcPmt) << "a copied payment stays through recalculations";
    EXPECT_EQ(detail.Rows()[7].Pmt, loan.schedule[7].Pmt);

    detail.CopyRates({12, 8, 9}, true);
    EXPECT_EQ(detail.Rows()[8].Rate, 12);
    EXPECT_EQ(detail.Rows()[9].AccrualRt, 12) << "the accrual rate follows while kept equal";
    detail.CopyRates({11, 10, 10}, false);
    EXPECT_EQ(detail.Rows()[10].Rate, 11);
    EXPECT_EQ(detail.Rows()[10].AccrualRt, loan.schedule[10].AccrualRt);
    detail.CopyAccrualRates({7, 11, 12});
    EXPECT_EQ(detail.Rows()[12].AccrualRt, 7);
    detail.CopyAdvances({500, 0, 2, 2});
    EXPECT_EQ(detail.Rows()[2].Advance, 500);
}

TEST(PeriodDetail, ACopyReachingPastTheLastRowIsRefusedWithTheWindowsText) {
    const EditedLoan loan = CalculatedLoan(); // rows 0 to 12
    PeriodDetail detail(loan.schedule, 1);
    const std::vector<TTransRec> before = detail.Rows();
    const struct { int first, last; } outside[] = {{1, 13}, {13, 13}, {0, 3}, {5, 4}};
    for (const auto& range : outside) {
        try {
            detail.CopyPayments({1, 0, range.first, range.last});
            ADD_FAILURE() << range.first << ".." << range.last;
        } catch (const editing::ERangeCopy& refused) {
            EXPECT_EQ(refused.Message(), editing::kDetailAmountOutside);
        }
        try {
            detail.CopyAccrualRates({1, range.first, range.last});
            ADD_FAILURE() << range.first << ".." << range.last;
        } catch (const editing::ERangeCopy& refused) {
            EXPECT_EQ(refused.Message(), editing::kDetailRateOutside);
        }
    }
    ASSERT_EQ(detail.Rows().size(), before.size());
    for (std::size_t k = 0; k < before.size(); ++k) {
        EXPECT_EQ(detail.Rows()[k].Pmt, before[k].Pmt);
        EXPECT_EQ(detail.Rows()[k].AccrualRt, before[k].AccrualRt);
    }
    detail.CopyPayments({1, 0, 12, 12}); // the last row itself may be reached
    EXPECT_EQ(detail.Rows()[12].Pmt, 1);
}

TEST(PeriodDetail, AnEditedPaymentStaysWhileLaterRateChangesReSolveTheOthers) {
    EditedLoan loan = CalculatedLoan("pv=100000 n=60 rate=6 force=1");
    const double regular = loan.Row(30).Pmt;
    const std::size_t rowsBefore = loan.schedule.Records().size();
    PeriodDetail detail(loan.schedule, 24);
    editing::EditableFields shown = editing::EditableOf(detail.Current());
    shown.Pmt = 20000;
    shown.CalcPmt = false; // typing a payment clears the flag
    detail.Store(shown);
    detail.WriteTo(loan.schedule);
    loan.Recalculate();
    ExpectScheduleIdentities(loan.schedule, true, "row 24 pays 20 000");
    EXPECT_EQ(loan.Row(24).Pmt, 20000);
    EXPECT_EQ(loan.Row(25).Pmt, regular) << "the next rows keep their payment";
    EXPECT_LT(loan.schedule.Records().size(), rowsBefore) << "so the loan ends sooner";

    PeriodDetail rates(loan.schedule, 36);
    rates.CopyRates({9, 36, rates.LastRow()}, true);
    rates.WriteTo(loan.schedule);
    loan.Recalculate();
    ExpectScheduleIdentities(loan.schedule, true, "9 % from row 36");
    EXPECT_EQ(loan.Row(24).Pmt, 20000);
    EXPECT_EQ(loan.Row(36).Pmt, regular);
    // The rows still flagged solve a new payment: the balance left after row 36 over the
    // payments left, at 9 %.
    const double balance = loan.Row(36).PrinBal;
    const double i = 0.09 / 12;
    const int left = loan.schedule.LastTransNo() - 36;
    EXPECT_NEAR(loan.Row(37).Pmt, balance * i / (1 - std::pow(1 + i, -left)), 0.01);
}

// The rate fields hold singles: 10.1 typed is 10.1000003814697... A loan calculated at 10.1 %
// has rows at the decimal 10.1, so the same rate copied over its later rows, as the copy
// dialog hands it over, is the rows' own rate again: no rate change is seen, nothing is
// re-solved, and the recalculated schedule is the calculated one to the cent. A rate really
// typed anew still changes them.
TEST(PeriodDetail, ARateCopiedAsTypedIsTheRateTheRowsAlreadyHold) {
    EditedLoan loan = CalculatedLoan("rate=10.1 force=1");
    const TAmortSchedule calculated = loan.schedule;
    PeriodDetail detail(loan.schedule, 6);
    detail.CopyRates({static_cast<long double>(10.1f), 6, detail.LastRow()}, true);
    detail.CopyAccrualRates({static_cast<long double>(10.1f), 6, detail.LastRow()});
    detail.WriteTo(loan.schedule);
    loan.Recalculate();
    ASSERT_EQ(loan.schedule.Count(), calculated.Count());
    for (std::size_t k = 0; k < calculated.Records().size(); ++k) {
        EXPECT_FALSE(loan.Row(k).RateChng) << k;
        EXPECT_EQ(loan.Row(k).Rate, calculated[k].Rate) << k;
        EXPECT_EQ(loan.Row(k).Pmt, calculated[k].Pmt) << k;
        EXPECT_EQ(loan.Row(k).PrinBal, calculated[k].PrinBal) << k;
    }

    PeriodDetail changed(loan.schedule, 6);
    changed.CopyRates({static_cast<long double>(10.2f), 6, changed.LastRow()}, true);
    changed.WriteTo(loan.schedule);
    loan.Recalculate();
    EXPECT_TRUE(loan.Row(6).RateChng);
    EXPECT_EQ(loan.Row(6).Rate, static_cast<long double>(10.2)) << "the decimal typed";
}

// The last row's payment typed in Period Details, copied over a range that ends with it, or
// changed in Payment Values stays through Recalc, whether the loan's payment was solved or
// entered. 10 000 at 10 % over 12 months paying 879.16 (worked out by hand, interest to the
// cent each month): 900 in the last row overpays by 20.87; 850 in rows 10 to 12 leaves 88.17.
TEST(PeriodDetail, ALastPaymentTypedInAnyEditorStaysThroughRecalc) {
    using Edit = std::function<void(TAmortSchedule&)>;
    const struct {
        const char* how;
        Edit edit;
        std::size_t from;
        double payment;
        double balance;
    } cases[] = {
        {"typed into the last row",
         [](TAmortSchedule& rows) {
             PeriodDetail detail(rows, 12);
             editing::EditableFields shown = editing::EditableOf(detail.Current());
             shown.Pmt = 900;
             shown.CalcPmt = false; // typing a payment clears the flag
             detail.Store(shown);
             detail.WriteTo(rows);
         },
         12, 900, -20.87},
        {"copied from row 10 to the last",
         [](TAmortSchedule& rows) {
             PeriodDetail detail(rows, 10);
             detail.CopyPayments({850, 0, 10, detail.LastRow()});
             detail.WriteTo(rows);
         },
         10, 850, 88.17},
        {"changed in Payment Values",
         [](TAmortSchedule& rows) {
             editing::PaymentValues list(rows, editing::AdjustMode::Periodic,
                                         editing::PaymentKind::Regular);
             list.SetValue(list.Count() - 1, 900);
             list.ApplyTo(rows);
         },
         12, 900, -20.87},
    };
    for (const char* words : {"pmt=879.16", "force=1"}) {
        for (const auto& c : cases) {
            EditedLoan loan = CalculatedLoan(words);
            c.edit(loan.schedule);
            loan.Recalculate();
            ASSERT_EQ(loan.schedule.LastTransNo(), 12) << words << ", " << c.how;
            for (std::size_t k = c.from; k <= 12; ++k) {
                EXPECT_EQ(loan.Row(k).Pmt, c.payment) << words << ", " << c.how << " row " << k;
            }
            EXPECT_NEAR(loan.Row(12).PrinBal, c.balance, 1e-9) << words << ", " << c.how;
        }
    }
}

} // namespace
} // namespace quarvex::amortization::testing
