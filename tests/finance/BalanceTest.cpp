/*
 * Tests TCalcBalance::Balance, which steps a loan over a range of periods under an amortization
 * method. It writes the balance and the accumulated interest through its first two arguments and
 * returns the balance. The remaining arguments are present value, payment, periodic rate, first
 * and last period, total periods and method. The cases cover ordinary stepping, the final period,
 * each method, a range past the term, an unknown method and an empty range.
 */
#include "base/FinanceErrors.h"
#include "finance/TCalcBalance.h"
#include "finance/TCalcPmt.h"

#include <gtest/gtest.h>

namespace quarvex::engine {
namespace {

using M = AmortMethod;
// 10 % a year, monthly: about 0.008333 a period.
constexpr double kI = 0.1 / 12;

TEST(TCalcBalance, NormalLoanAfterTwelvePayments) {
    double balance = 10000;
    double interest = 0;
    // 322.67 is the rounded monthly payment on 10 000 over 36 months at 10 %.
    const double result =
        TCalcBalance().Balance(balance, interest, 10000, 322.67, kI, 1, 12, 36, M::Normal);
    // A schedule rounded to cents each month, worked with decimal arithmetic outside the program.
    EXPECT_NEAR(result, 6992.59, 0.005);
    EXPECT_EQ(result, balance);
    EXPECT_NEAR(interest, 864.63, 0.005);
}

TEST(TCalcBalance, TheLastPeriodAlwaysEndsAtZero) {
    double balance = 10000;
    double interest = 0;
    // The rounded payment leaves a few cents; the last period clears them.
    EXPECT_EQ(TCalcBalance().Balance(balance, interest, 10000, 322.67, kI, 1, 36, 36, M::Normal),
              0);
    EXPECT_EQ(balance, 0);
    // Interest over the full term is payments minus principal to within 0.10, because the last
    // period absorbs the cents that rounding the payment leaves.
    EXPECT_NEAR(interest, 36 * 322.67 - 10000, 0.10);
}

TEST(TCalcBalance, MethodsStepTheirOwnWay) {
    struct Case {
        M method;
        double pmt;
        int to;
        double expectedBalance;
        double expectedInterest;
    };
    // Fixed principal repays 10 000 / 12 = 833.33 a period, with interest 83.33 on 10 000 and then
    // 76.39 on 9 166.67. Rule of 78's takes 12 of 1 + 2 + … + 12 = 78 parts of the total interest
    // in period 1.
    const Case cases[] = {
        {M::FixedPrincipal, 0, 2, 10000 - 2 * 833.33, 83.33 + 76.39},
        {M::NoInterest, 0, 2, 10000 - 2 * 833.33, 0},
        {M::InterestOnly, 83.33, 5, 12000, 0},
        // Rule of 78's: T = 12 * 900 - 10 000 = 800; period 1 takes 12/78 of it.
        {M::RuleOf78s, 900, 1, 10000 + 123.08 - 900, 123.08},
    };
    for (const auto& c : cases) {
        // Interest-only starts from a balance of 1, yet ends at the 12 000 present value, so its
        // result does not build on the balance passed in.
        double balance = c.method == M::InterestOnly ? 1 : 10000;
        double interest = 0;
        const double pv = c.method == M::InterestOnly ? 12000 : 10000;
        TCalcBalance().Balance(balance, interest, pv, c.pmt, kI, 1, c.to, 12, c.method);
        EXPECT_NEAR(balance, c.expectedBalance, 1e-9) << static_cast<int>(c.method);
        EXPECT_NEAR(interest, c.expectedInterest, 1e-9) << static_cast<int>(c.method);
    }
}

TEST(TCalcBalance, PeriodsPastTheTermAreRefused) {
    double balance = 10000;
    double interest = 0;
    try {
        // Period 37 of a 36-period loan is past the term and throws.
        TCalcBalance().Balance(balance, interest, 10000, 322.67, kI, 1, 37, 36, M::Normal);
        FAIL() << "did not raise";
    } catch (const EBadBalancePeriod& error) {
        EXPECT_EQ(error.Message(), "Total periods must be greater than remaining balance period");
    }
}

TEST(TCalcBalance, UnknownMethodLeavesTheBalance) {
    double balance = 1234.56;
    double interest = 0;
    EXPECT_EQ(
        TCalcBalance().Balance(balance, interest, 10000, 100, kI, 1, 5, 36, static_cast<M>(6)),
        1234.56);
    EXPECT_EQ(balance, 1234.56);
}

TEST(TCalcBalance, NoPeriodsWhenTheRangeIsEmpty) {
    double balance = 500;
    double interest = 0;
    // From 5 to 4 is an empty range: no period is stepped and the balance is returned as given.
    EXPECT_EQ(TCalcBalance().Balance(balance, interest, 10000, 100, kI, 5, 4, 36, M::Normal), 500);
}

} // namespace
} // namespace quarvex::engine
