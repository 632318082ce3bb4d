// The rate of a loan's cash flows under the actuarial equation of Regulation Z, Appendix J:
// the regulation's worked examples, and roots of our own computation apart from the program
// (the same equation solved by bisection or in closed form at 40 digits).
#include "engine/cashflow/AprRate.h"
#include "engine/EngineTypes.h"
#include "engine/cashflow/TcalcIRR.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

namespace quarvex::engine {
namespace {

// The advance (received, so negative) and the payments in order, each group `count` times.
struct Payments {
    double amount;
    int count;
};
std::vector<TOffsetCashFlow> LoanFlows(double advance, std::initializer_list<Payments> groups) {
    std::vector<TOffsetCashFlow> flows = {{-advance}};
    for (const Payments& group : groups) {
        flows.insert(flows.end(), static_cast<std::size_t>(group.count), {group.amount});
    }
    return flows;
}

double Hundredths(double percent) {
    return std::round(percent * 100) / 100;
}

// The twelve worked examples of Appendix J (c)(1) to (c)(5): the advance, the payments, where
// the first payment lies (whole unit periods and the fraction the regulation counts from the
// dates: 30-day months, 7-day weeks), the unit periods a year and the published APR. The APR to
// many places is our own solution of the regulation's equation at 40 digits.
TEST(AprRate, TheTwelveWorkedExamplesOfAppendixJ) {
    const struct {
        const char* example;
        std::vector<TOffsetCashFlow> flows;
        double offset;
        double perYear;
        double published;
        double solved;
    } cases[] = {
        {"(c)(1)(i) monthly, regular first period", LoanFlows(5000, {{230, 24}}), 1, 12, 9.69,
         9.6857080622808},
        {"(c)(1)(ii) monthly, long first period", LoanFlows(6000, {{200, 36}}), 1 + 19.0 / 30, 12,
         11.82, 11.816508290826},
        {"(c)(1)(iii) semimonthly, short first period", LoanFlows(5000, {{219.17, 24}}), 6.0 / 15,
         24, 10.34, 10.337902911127},
        {"(c)(1)(iv) quarterly, long first period", LoanFlows(10000, {{385, 40}}), 1 + 39.0 / 90, 4,
         8.97, 8.970769647801},
        {"(c)(1)(v) weekly, long first period", LoanFlows(500, {{17.60, 30}}), 4 + 4.0 / 7, 52,
         14.96, 14.962222692846},
        {"(c)(2)(i) monthly, odd first payment", LoanFlows(5000, {{250, 1}, {230, 23}}), 1, 12,
         10.08, 10.082890027187},
        {"(c)(2)(ii) every 4 weeks, long first period, odd first payment",
         LoanFlows(400, {{39.50, 1}, {38.31, 11}}), 1 + 5.0 / 28, 13, 28.50, 28.497939851898},
        {"(c)(3)(i) monthly, odd final payment", LoanFlows(5000, {{230, 23}, {280, 1}}), 1, 12,
         10.50, 10.500468857866},
        {"(c)(3)(ii) every 2 weeks, short first period, odd final payment",
         LoanFlows(200, {{9.50, 19}, {30, 1}}), 8.0 / 14, 26, 12.22, 12.224856542132},
        {"(c)(4)(i) monthly, odd first and final payments",
         LoanFlows(5000, {{250, 1}, {230, 22}, {280, 1}}), 1, 12, 10.90, 10.895548703471},
        {"(c)(4)(ii) every 2 months, short first period, odd first and final payments",
         LoanFlows(8000, {{449.36, 1}, {465, 18}, {200, 1}}), 52.0 / 60, 6, 7.30, 7.3017651592386},
        {"(c)(5)(i) one payment 255 days after the advance", LoanFlows(1000, {{1080, 1}}), 1,
         365.0 / 255, 11.45, 11.450980392157},
    };
    const TcalcIRR solver;
    for (const auto& c : cases) {
        for (const double guess : AprStarts) {
            const double apr =
                static_cast<double>(solver.AprIRR(c.flows, c.offset, c.perYear, guess));
            EXPECT_EQ(Hundredths(apr), c.published) << c.example << ": " << apr;
            EXPECT_NEAR(apr, c.solved, 1e-9) << c.example;
        }
    }
}

// The fraction of a period earns simple interest: the value at a rate is the regulation's sum,
// (1 + f i) (1 + i)^t under every payment, not (1 + i)^(t + f).
TEST(AprRate, TheFractionOfAPeriodEarnsSimpleInterest) {
    const auto flows = LoanFlows(400, {{39.50, 1}, {38.31, 11}});
    const double f = 5.0 / 28;
    const long double i = 0.02L;
    long double expected = -400;
    for (std::size_t k = 1; k < flows.size(); ++k) {
        expected += flows[k].Amount / ((1 + f * i) * std::pow(1 + i, static_cast<long double>(k)));
    }
    const AprEquation equation(flows, 1 + f);
    EXPECT_NEAR(static_cast<double>(equation.At(i).value), static_cast<double>(expected), 1e-12);
    // The slope against a central difference.
    const long double h = 1e-7L;
    const long double difference = (equation.At(i + h).value - equation.At(i - h).value) / (2 * h);
    EXPECT_NEAR(static_cast<double>(equation.At(i).slope), static_cast<double>(difference), 1e-6);
}

// Flows that change sign more than once are solved, not refused: -100, +230, -132 are worth 0
// at 10 % and at 20 % a period. Newton's iteration from the guess settles on one of them (the
// roots each guess leads to are those of our own run of the iteration apart from the program);
// with the first payment half a period out the roots are 2.540333 % and 157.4597 %, and both
// guesses below lead to the first.
TEST(AprRate, SeveralSignChangesGiveTheRootNewtonReachesFromTheGuess) {
    const std::vector<TOffsetCashFlow> flows = {{-100}, {230}, {-132}};
    const struct {
        double offset;
        long double guess;
        double root;
    } cases[] = {
        {1, 0.1L, 0.10},
        {1, 0.05L, 0.10},
        {1, 0.01L, 0.10},
        {1, -0.5L, 0.10},
        {1, 0.16L, 0.20},
        {1, 0.5L, 0.20},
        {0.5, 0.1L, 0.025403330758516623},
        {0.5, 0.3L, 0.025403330758516623},
    };
    for (const auto& c : cases) {
        const auto rate = AprPeriodicRate(flows, c.offset, c.guess);
        ASSERT_TRUE(rate.has_value()) << c.offset << " from " << static_cast<double>(c.guess);
        EXPECT_NEAR(static_cast<double>(*rate), c.root, 1e-15)
            << c.offset << " from " << static_cast<double>(c.guess);
    }
    const TcalcIRR solver;
    EXPECT_NEAR(static_cast<double>(solver.AprIRR(flows, 1, 1, 0.1L)), 10, 1e-12);
}

// An advance repaid by payments has one rate, and every guess finds it. Long lists of daily
// payments hold discount factors that overflow far below 0, which the search steps back from
// (the annuities' closed forms solved apart from the program: 1 000 000 repaid by 60 a day over
// 20 000 days, 0.001882107309723 % a day; by 1 a day, -0.02822823572963 % a day; 1 repaid by
// 10^-200 a day, -2.257753595366 % a day, where a step to -50 % overflows).
TEST(AprRate, OneSignChangeFindsItsOneRateFromAnyGuess) {
    const struct {
        const char* loan;
        std::vector<TOffsetCashFlow> flows;
        double offset;
        double rate;
        double tolerance;
    } cases[] = {
        {"(c)(1)(ii)", LoanFlows(6000, {{200, 36}}), 1 + 19.0 / 30, 11.816508290826 / 1200, 1e-13},
        {"60 a day", LoanFlows(1000000, {{60, 20000}}), 1, 0.00001882107309723096, 1e-17},
        {"1 a day", LoanFlows(1000000, {{1, 20000}}), 1, -0.0002822823572962934, 1e-16},
        {"10^-200 a day", LoanFlows(1, {{1e-200, 20000}}), 1, -0.02257753595365851860, 1e-15},
    };
    for (const auto& c : cases) {
        for (const long double guess : {-0.9L, -0.5L, 0.0L, 0.01L, 0.1L, 3.0L, 1e5L}) {
            const auto rate = AprPeriodicRate(c.flows, c.offset, guess);
            ASSERT_TRUE(rate.has_value()) << c.loan << " from " << static_cast<double>(guess);
            EXPECT_NEAR(static_cast<double>(*rate), c.rate, c.tolerance) << c.loan;
        }
    }
}

TEST(AprRate, NoRateWhereNoneExists) {
    const auto loan = LoanFlows(1000, {{100, 12}});
    const struct {
        const char* why;
        std::vector<TOffsetCashFlow> flows;
        double offset;
    } cases[] = {
        {"every flow positive", {{100}, {50}, {50}}, 1},
        {"every flow zero", {{0}, {0}, {0}}, 1},
        {"no payment", {{-100}}, 1},
        {"no flow at all", {}, 1},
        {"an offset that is not a number", loan, std::nan("")},
        {"a negative offset", loan, -1},
        {"a rate beyond 10^6 a period", {{-1}, {1e12}}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(AprPeriodicRate(c.flows, c.offset, 0.1L).has_value()) << c.why;
        EXPECT_EQ(TcalcIRR().AprIRR(c.flows, c.offset, 12, 0.1L), kAprFailed) << c.why;
    }
}

} // namespace
} // namespace quarvex::engine
