// The annuity payout: how long a sum lasts under periodic withdrawals. Expected figures come
// from the spec's worked cases, from the closed form of the annuity (the number of periods
// n = -ln(1 - PV i / W) / ln(1 + i) in arrears, with W / (1 + i) in advance) and from an
// independent row-by-row computation in a script that grows each balance as the future-value
// object does (to ten-thousandths, halves to even, then to cents) and keeps every withdrawal
// to the cent.
#include "engine/FinanceErrors.h"
#include "engines/annuity/AnnuityErrors.h"
#include "engines/annuity/TcoAnnuityBase.h"
#include "framework/dates/Calendar.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarvex::engines {
namespace {

using dates::DMYToDayNumber;

constexpr std::uint8_t kWeekly = 2;
constexpr std::uint8_t kMonthly = 6;
constexpr std::uint8_t kMonthlyCompounding = 6;
constexpr std::uint8_t kQuarterlyCompounding = 8;
constexpr std::uint8_t kArrears = 0;
constexpr std::uint8_t kAdvance = 1;

struct Inputs {
    double pv = 100000;
    double withdrawal = 1000;
    float rate = 0;
    float inflation = 0;
    std::uint8_t timing = kArrears;
    std::uint8_t payment = kMonthly;
    std::uint8_t compounding = kMonthlyCompounding;
};

TcoAnnuityBase Calculated(const Inputs& in) {
    TcoAnnuityBase engine;
    engine.Init(DMYToDayNumber(1, 1, 2001), in.payment, in.rate, in.inflation, in.timing,
                in.compounding, in.pv, in.withdrawal);
    engine.Calculate();
    return engine;
}

// 10 000 drawn 500 a month at 6 %: 22 periods, the last withdrawing the 62.51 left.
TcoAnnuityBase TenThousandDrawnFiveHundred() {
    Inputs in;
    in.pv = 10000;
    in.withdrawal = 500;
    in.rate = 6;
    return Calculated(in);
}

TEST(TcoAnnuityBase, AtNoInterestTheSumLastsItsAmountOverTheWithdrawal) {
    const TcoAnnuityBase engine = Calculated({});
    EXPECT_EQ(engine.NumPayments, 100);
    const auto& rows = engine.Schedule().Records();
    ASSERT_EQ(rows.size(), 100u);
    EXPECT_EQ(rows.back().Withdrawal, 1000);
    EXPECT_EQ(rows.back().EndBalance, 0);
    EXPECT_EQ(engine.TotalReturned, 100000);
    EXPECT_EQ(engine.InterestEarned, 0);
    EXPECT_NEAR(engine.TotalYears, 8.3333, 0.00005);
    EXPECT_EQ(engine.Status, "");
    EXPECT_EQ(engine.EndingDate, DMYToDayNumber(1, 4, 2009));
    EXPECT_EQ(rows[12].PerYrLabel, "13/2");
    EXPECT_EQ(rows[12].YearNo, 2);
}

TEST(TcoAnnuityBase, InAdvanceTheBalanceEarnsLessAndRunsOutNoLater) {
    // 10 000 drawn 500 a month at 6 % compounded monthly: n = 21.12 in arrears and 21.01 in
    // advance by the closed form, so both take 22 periods, the last a remainder; 100 000 drawn
    // 1 000 a month: 138.9 and 137.9 periods.
    const struct {
        double pv, withdrawal;
        std::uint8_t timing;
        int periods;
        double last, interest;
    } cases[] = {
        {10000, 500, kArrears, 22, 62.51, 562.51},
        {10000, 500, kAdvance, 22, 6.97, 506.97},
        {100000, 1000, kArrears, 139, 975.73, 38975.73},
        {100000, 1000, kAdvance, 138, 980.70, 37980.70},
    };
    for (const auto& c : cases) {
        Inputs in;
        in.pv = c.pv;
        in.withdrawal = c.withdrawal;
        in.rate = 6;
        in.timing = c.timing;
        const TcoAnnuityBase engine = Calculated(in);
        SCOPED_TRACE(testing::Message()
                     << c.pv << " by " << c.withdrawal << " timing " << int(c.timing));
        EXPECT_EQ(engine.NumPayments, c.periods);
        EXPECT_DOUBLE_EQ(engine.Schedule().Records().back().Withdrawal, c.last);
        EXPECT_DOUBLE_EQ(engine.InterestEarned, c.interest);
        EXPECT_DOUBLE_EQ(engine.Schedule().Records().back().RunningInterest, c.interest);
        EXPECT_EQ(engine.Status, "");
    }
}

TEST(TcoAnnuityBase, PayoutsOfEveryKindEndAsARowByRowScriptEndsThem) {
    // Payment periods from daily to annually, compounding continuous (once a payment period),
    // simple, as often as paid or more or less often (the periodic rate (1 + r/c)^(c/p) - 1),
    // with inflation, in arrears and in advance: the number of payments, the last withdrawal,
    // the total returned and the interest earned of the script named above.
    const struct {
        Inputs in; // pv, withdrawal, rate, inflation, timing, payment, compounding
        int periods;
        double last, total, interest;
    } cases[] = {
        {{100000, 1000, 6, 3, kAdvance, kMonthly, kMonthlyCompounding},
         115,
         1115.46,
         132831.13,
         32831.13},
        {{50000, 400, 7.5f, 2, kArrears, kWeekly, 2}, 135, 82.06, 55076.46, 5076.46},
        {{50000, 400, 7.5f, 2, kAdvance, kWeekly, kMonthlyCompounding},
         134,
         402.11,
         54975.52,
         4975.52},
        {{20000, 1500, 5, 4, kArrears, 10, 10}, 15, 2478.39, 29916.27, 9916.27},
        {{20000, 1500, 5, 4, kAdvance, 8, kMonthlyCompounding}, 14, 931.64, 21645.64, 1645.64},
        {{10000, 30, 4, 0, kArrears, 1, 1}, 340, 17.78, 10187.78, 187.78},
        {{250000, 2000, 8, 3, kArrears, 4, 11}, 146, 318.00, 318044.66, 68044.66},
        {{250000, 2000, 8, 3, kAdvance, 5, 0}, 170, 1926.45, 414734.83, 164734.83},
    };
    for (const auto& c : cases) {
        const TcoAnnuityBase engine = Calculated(c.in);
        SCOPED_TRACE(testing::Message() << "payment " << int(c.in.payment) << " compounding "
                                        << int(c.in.compounding) << " timing " << int(c.in.timing));
        EXPECT_EQ(engine.NumPayments, c.periods);
        EXPECT_DOUBLE_EQ(engine.Schedule().Records().back().Withdrawal, c.last);
        EXPECT_DOUBLE_EQ(engine.TotalReturned, c.total);
        EXPECT_DOUBLE_EQ(engine.InterestEarned, c.interest);
        EXPECT_EQ(engine.Status, "");
    }
}

TEST(TcoAnnuityBase, AWithdrawalAboveTheFirstBalanceTakesWhatIsLeft) {
    // 1 000 with 1 500 a month at 12 %: in arrears the month's interest of 10 comes first and the
    // withdrawal takes the 1 010 there is; in advance it takes the 1 000 and nothing earns.
    Inputs in;
    in.pv = 1000;
    in.withdrawal = 1500;
    in.rate = 12;
    const TcoAnnuityBase arrears = Calculated(in);
    ASSERT_EQ(arrears.Schedule().Count(), 1);
    const TAnnuityRow& row = arrears.Schedule()[0];
    EXPECT_DOUBLE_EQ(row.Withdrawal, 1010);
    EXPECT_DOUBLE_EQ(row.PeriodInterest, 10);
    EXPECT_EQ(row.EndBalance, 0);
    EXPECT_DOUBLE_EQ(arrears.InterestEarned, 10);

    in.timing = kAdvance;
    const TcoAnnuityBase advance = Calculated(in);
    ASSERT_EQ(advance.Schedule().Count(), 1);
    EXPECT_DOUBLE_EQ(advance.Schedule()[0].Withdrawal, 1000);
    EXPECT_EQ(advance.Schedule()[0].PeriodInterest, 0);
    EXPECT_EQ(advance.InterestEarned, 0);
}

TEST(TcoAnnuityBase, InflationRaisesEveryWithdrawal) {
    // 12 % a year is 1 % a month: 1000, 1010, 1020.10, 1030.301 -> 1030.30.
    Inputs in;
    in.inflation = 12;
    const TcoAnnuityBase engine = Calculated(in);
    const auto& rows = engine.Schedule().Records();
    EXPECT_DOUBLE_EQ(rows[0].Withdrawal, 1000);
    EXPECT_DOUBLE_EQ(rows[1].Withdrawal, 1010);
    EXPECT_DOUBLE_EQ(rows[2].Withdrawal, 1020.10);
    EXPECT_DOUBLE_EQ(rows[3].Withdrawal, 1030.30);
}

TEST(TcoAnnuityBase, ABalanceThatKeepsGrowingStopsAtTheMaximumTerm) {
    const struct {
        std::uint8_t payment;
        int rows;
    } cases[] = {{kMonthly, 12 * 31 + 1}, {kWeekly, 374}};
    for (const auto& c : cases) {
        Inputs in;
        in.rate = 12;
        in.withdrawal = 100; // below the first period's interest
        in.payment = c.payment;
        in.compounding = c.payment;
        const TcoAnnuityBase engine = Calculated(in);
        EXPECT_EQ(engine.Schedule().Count(), c.rows);
        EXPECT_EQ(engine.Status, kLastsBeyondMaximumTerm);
        EXPECT_EQ(engine.InterestEarned, 0);
        EXPECT_GT(engine.Schedule().Records().back().EndBalance, in.pv);
    }
}

TEST(TcoAnnuityBase, RefusesANonPositiveWithdrawalOrSum) {
    // Withdrawals are taken in cents: below half a cent nothing is withdrawn, as with zero (a
    // schedule of such withdrawals would be refused once its rows were calculated again).
    for (const double withdrawal : {0.0, -5.0, 0.004, 1e-308}) {
        Inputs in;
        in.withdrawal = withdrawal;
        try {
            Calculated(in);
            ADD_FAILURE() << withdrawal;
        } catch (const EInvalidInput& refused) {
            EXPECT_EQ(refused.Message(), "Withdrawal amount can't be zero or less.");
        }
    }
    Inputs in;
    in.pv = 0;
    EXPECT_THROW(Calculated(in), EInvalidInput);
}

TEST(TcoAnnuityBase, AdjustedWithNoEditsReproducesTheSchedule) {
    // Quarterly compounding of monthly withdrawals: the adjusted computation compounds as the
    // plain one does.
    Inputs in;
    in.rate = 7.5f;
    in.inflation = 3;
    in.compounding = kQuarterlyCompounding;
    TcoAnnuityBase engine = Calculated(in);
    const std::vector<TAnnuityRow> before = engine.Schedule().Records();
    const double total = engine.TotalReturned;
    engine.CalculateAdjusted(before);
    const auto& after = engine.Schedule().Records();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t k = 0; k < after.size(); ++k) {
        EXPECT_EQ(after[k].Withdrawal, before[k].Withdrawal) << k;
        EXPECT_EQ(after[k].EndBalance, before[k].EndBalance) << k;
    }
    EXPECT_EQ(engine.TotalReturned, total);
}

TEST(TcoAnnuityBase, AdjustedRowsTakeTheirOwnWithdrawalAndRate) {
    Inputs in;
    in.rate = 6;
    in.inflation = 12;
    TcoAnnuityBase engine = Calculated(in);
    std::vector<TAnnuityRow> rows(engine.Schedule().Records().begin(),
                                  engine.Schedule().Records().begin() + 3);
    rows[1].Withdrawal = 2000; // kept as it is: an adjusted row's withdrawal does not grow
    rows[2].PeriodRate = 0;
    engine.CalculateAdjusted(rows);
    const auto& after = engine.Schedule().Records();
    EXPECT_DOUBLE_EQ(after[1].Withdrawal, 2000);
    EXPECT_DOUBLE_EQ(after[2].Withdrawal, 1020.10); // the row's own
    EXPECT_EQ(after[2].PeriodInterest, 0);
    // Beyond the adjusted rows the withdrawal grows by 1 % from the last one, at the input rate.
    EXPECT_DOUBLE_EQ(after[3].Withdrawal, 1030.30);
    EXPECT_DOUBLE_EQ(after[3].PeriodRate, 6);
    EXPECT_GT(after[3].PeriodInterest, 0);
}

TEST(TcoAnnuityBase, AClosingRemainderDoesNotBecomeThePlan) {
    // The last of 22 periods withdrew the 62.51 left. At 12 % in every period the sum lasts 23
    // periods (22.4 by the closed form): period 22 withdraws the planned 500 again, leaving
    // 211.37, and period 23, beyond the adjusted rows, earns at the input 6 % and takes 212.43.
    TcoAnnuityBase engine = TenThousandDrawnFiveHundred();
    std::vector<TAnnuityRow> rows = engine.Schedule().Records();
    ASSERT_DOUBLE_EQ(rows.back().Withdrawal, 62.51);
    for (TAnnuityRow& row : rows) {
        row.PeriodRate = 12;
    }
    engine.CalculateAdjusted(rows);
    const auto& after = engine.Schedule().Records();
    ASSERT_EQ(after.size(), 23u);
    EXPECT_DOUBLE_EQ(after[21].Withdrawal, 500);
    EXPECT_DOUBLE_EQ(after[22].Withdrawal, 212.43);
    EXPECT_EQ(engine.Status, "");
}

TEST(TcoAnnuityBase, AWithdrawalTypedIntoTheClosingPeriodOrBeforeItIsKept) {
    // 10 000 drawn 500 a month at 6 % closes in period 22 with the 62.51 left. Row by row in a
    // script (as the file's header says): 50 typed into period 22 leaves 12.51, which period
    // 23 takes with its interest, 12.57; 50 typed into period 21 makes the remainder row 22
    // withdraw 50 as well, and so every later period, until period 32 takes the last 27.14.
    TcoAnnuityBase engine = TenThousandDrawnFiveHundred();
    const std::vector<TAnnuityRow> calculated = engine.Schedule().Records();
    ASSERT_EQ(calculated.size(), 22u);

    std::vector<TAnnuityRow> rows = calculated;
    rows[21].Withdrawal = 50;
    engine.CalculateAdjusted(rows);
    const auto& closing = engine.Schedule().Records();
    ASSERT_EQ(closing.size(), 23u);
    EXPECT_DOUBLE_EQ(closing[21].Withdrawal, 50);
    EXPECT_DOUBLE_EQ(closing[21].EndBalance, 12.51);
    EXPECT_DOUBLE_EQ(closing[22].Withdrawal, 12.57);

    rows = calculated;
    rows[20].Withdrawal = 50;
    engine.CalculateAdjusted(rows);
    const auto& before = engine.Schedule().Records();
    ASSERT_EQ(before.size(), 32u);
    for (std::size_t k = 20; k < 31; ++k) {
        EXPECT_DOUBLE_EQ(before[k].Withdrawal, 50) << k;
    }
    EXPECT_DOUBLE_EQ(before[31].Withdrawal, 27.14);
    EXPECT_DOUBLE_EQ(engine.TotalReturned, 10577.14);
}

TEST(TcoAnnuityBase, AnAdjustedScheduleMustWithdrawInItsFirstPeriod) {
    TcoAnnuityBase engine = Calculated({});
    std::vector<TAnnuityRow> rows = engine.Schedule().Records();
    rows[0].Withdrawal = 0;
    try {
        engine.CalculateAdjusted(rows);
        ADD_FAILURE();
    } catch (const EInvalidInput& refused) {
        EXPECT_EQ(refused.Message(), "Withdrawal amount can't be zero.");
    }
    EXPECT_EQ(engine.Schedule().Count(), 100); // the schedule stays as it was
}

} // namespace
} // namespace quarvex::engines
