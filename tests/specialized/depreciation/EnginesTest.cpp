#include "framework/dates/Calendar.h"
#include "specialized/depreciation/DepreciationErrors.h"
#include "specialized/depreciation/coDecBal.h"
#include "specialized/depreciation/coMACRS.h"
#include "specialized/depreciation/coSlDep.h"
#include "specialized/depreciation/coSumofYears.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace quarvex::engines {
namespace {

std::int32_t FirstOf(int month, int year = 2020) {
    return dates::DMYToDayNumber(1, month, year);
}

std::vector<double> Amounts(const TDepreciationList& list) {
    std::vector<double> amounts;
    for (const auto& row : list) {
        amounts.push_back(row.Depreciation);
    }
    return amounts;
}

void ExpectAmounts(const TDepreciationList& list, const std::vector<double>& expected,
                   double tolerance = 0.005) {
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(list[i].Depreciation, expected[i], tolerance) << "row " << i + 1;
    }
}

TEST(StraightLine, ProratesTheFirstYearAndEndsAtTheSalvage) {
    struct Case {
        int month;
        float period;
        std::vector<double> amounts;
    };
    const Case cases[] = {
        {4, 5, {1350, 1800, 1800, 1800, 1800, 450}},
        {1, 5, {1800, 1800, 1800, 1800, 1800}},
        // 4.5 years are five: 9 000 over 5.
        {1, 4.5f, {1800, 1800, 1800, 1800, 1800}},
    };
    for (const Case& c : cases) {
        TDepreciationList list;
        coSlDep engine;
        engine.Init(10000, 1000, c.period, 100, FirstOf(c.month), list);
        engine.Calculate();
        ExpectAmounts(list, c.amounts);
        EXPECT_NEAR(list.back().AdjustedBasis, 1000, 1e-9);
        EXPECT_EQ(list.front().YearLabel, "2020");
        EXPECT_EQ(list.back().YearLabel, std::to_string(2019 + list.size()));
    }
}

TEST(SumOfYears, TakesEachYearsDigitsOfTheWholeDepreciableAmount) {
    struct Case {
        int month;
        float period;
        std::vector<double> amounts;
    };
    const Case cases[] = {
        // 9 000 by 5/15, 4/15, 3/15, 2/15, 1/15.
        {1, 5, {3000, 2400, 1800, 1200, 600}},
        {4, 5, {3000, 2400, 1800, 1200, 600, 0}},
        {1, 4.5f, {3000, 2400, 1800, 1200, 600}},
        // 9 000 by 3/6, 2/6, 1/6.
        {1, 3, {4500, 3000, 1500}},
    };
    for (const Case& c : cases) {
        TDepreciationList list;
        coSumofYears engine;
        engine.Init(10000, 1000, c.period, FirstOf(c.month), list);
        engine.Calculate();
        ExpectAmounts(list, c.amounts, 1e-9);
        EXPECT_EQ(list.back().AdjustedBasis, 1000);
    }
}

TEST(DecliningBalance, SwitchesToStraightLineOnEqualityAndStopsAtTheSalvage) {
    // The rate applies to the adjusted basis (the cost less the depreciation taken), never
    // below the salvage value, and straight line over the years left takes over once it is
    // at least as much: year by year a spreadsheet's VDB with switching (its DDB where it
    // never switches), as worked outside the program.
    struct Case {
        double book;
        double salvage;
        float period;
        std::int16_t acceleration;
        std::vector<double> amounts;
    };
    const Case cases[] = {
        // 40 % of 10 000, 6 000, 3 600; then 2 160 / 2 = 1 080 against 864, and 1 080 / 1
        // against 432.
        {10000, 0, 5, 200, {4000, 2400, 1440, 1080, 1080}},
        // 6 000 / 3 = 2 000 equals 20 % of 10 000 in year 1: straight line from the start.
        {10000, 0, 5, 100, {2000, 2000, 2000, 2000, 2000}},
        // 40 % of 10 000, 6 000, 3 600, 2 160 (864 against (2 160 - 1 000) / 2 = 580); the
        // last year takes what is left above the salvage value, 296. 4.5 years are five.
        {10000, 1000, 4.5f, 200, {4000, 2400, 1440, 864, 296}},
        {10000, 1000, 5, 200, {4000, 2400, 1440, 864, 296}},
        // 30 % a year until (3 430 - 1 000) / 2 = 1 215 beats 1 029.
        {10000, 1000, 5, 150, {3000, 2100, 1470, 1215, 1215}},
        // 33.33 % in year 1; then 5 666.67 / 2 = 2 833.33 beats 2 222.22.
        {10000, 1000, 3, 100, {10000.0 / 3, 8500.0 / 3, 8500.0 / 3}},
        // A spreadsheet's documented DDB figures for 2 400 with 300 salvage over ten years:
        // 480 the first year, 384 the second, 22.12 the last (capped at the salvage value).
        {2400,
         300,
         10,
         200,
         {480, 384, 307.2, 245.76, 196.608, 157.2864, 125.82912, 100.663296, 80.5306368,
          22.1225472}},
        // A high salvage value stops the schedule early: 4 000, then the 1 000 left.
        {10000, 5000, 5, 200, {4000, 1000, 0, 0, 0}},
        // 300 % over one year would take three times the amount: it takes the amount.
        {10000, 1000, 1, 300, {9000}},
        {10000, 1000, 2, 500, {9000, 0}},
        // Nothing above the salvage value: nothing to take.
        {10000, 10000, 3, 200, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.book << " less " << c.salvage << " over " << c.period
                                          << " at " << c.acceleration << "%");
        TDepreciationList list;
        coDecBal engine;
        engine.Init(c.book, c.salvage, c.period, c.acceleration, FirstOf(7), list);
        engine.Calculate();
        ExpectAmounts(list, c.amounts, 1e-6);
        EXPECT_NEAR(list.back().AdjustedBasis, c.salvage, 1e-6);
    }
}

TEST(DepreciationRefusals, RefusedInputsLeaveTheScheduleAsItWas) {
    // A book value or recovery period of nothing has nothing to spread; a salvage value above
    // the book value would depreciate the asset backwards, a negative year's depreciation.
    struct Case {
        double book;
        double salvage;
        float period;
        const char* message;
    };
    constexpr const char* salvageAbove = "The salvage value can't be more than the book value.";
    const Case cases[] = {
        {0, 0, 5, "Too many zero values."},
        {1000, 0, 0.000001f, "Too many zero values."},
        {10000, 10000.01, 5, salvageAbove},
        {10000, 12000, 5, salvageAbove},
    };
    TDepreciationList list{{"1999", 1, 2}};
    coSlDep straight;
    coSumofYears digits;
    coDecBal declining;
    const std::int32_t day = FirstOf(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const std::function<void()> inits[] = {
            [&] { straight.Init(c.book, c.salvage, c.period, 100, day, list); },
            [&] { digits.Init(c.book, c.salvage, c.period, day, list); },
            [&] { declining.Init(c.book, c.salvage, c.period, 200, day, list); },
        };
        for (const auto& init : inits) {
            try {
                init();
                ADD_FAILURE() << "no refusal";
            } catch (const EDepreciation& error) {
                EXPECT_EQ(error.Message(), c.message);
            }
        }
    }
    EXPECT_EQ(list.size(), 1u) << "the last schedule stays";

    // Equal to the book value, there is nothing to depreciate, and nothing is refused.
    straight.Init(10000, 10000, 5, 100, day, list);
    straight.Calculate();
    for (const auto& row : list) {
        EXPECT_EQ(row.Depreciation, 0);
        EXPECT_EQ(row.AdjustedBasis, 10000);
    }
}

struct MacrsCase {
    float period;
    std::uint8_t method;
    std::uint8_t convention;
    int month;
    std::vector<double> amounts;
};

TDepreciationList Macrs(double book, const MacrsCase& c) {
    TDepreciationList list;
    coMACRS engine;
    engine.Init(book, FirstOf(c.month), c.period, 0, 100, c.method, c.convention, list);
    engine.Calculate();
    return list;
}

TEST(Macrs, TheSchedulesOfTheWorkedExamples) {
    const MacrsCase cases[] = {
        {7,
         3,
         coMACRS::MidYear,
         1,
         {1428.57, 2448.98, 1749.27, 1249.48, 892.49, 892.48, 892.49, 446.24}},
        {5, 3, coMACRS::MidYear, 1, {2000, 3200, 1920, 1152, 1152, 576}},
        {5, 1, coMACRS::MidYear, 6, {2000, 3200, 1920, 1152, 1152, 576}},
        {5, 3, coMACRS::MidQuarter, 11, {500, 3800, 2280, 1368, 1094.40, 957.60}},
    };
    for (const MacrsCase& c : cases) {
        const TDepreciationList list = Macrs(10000, c);
        ExpectAmounts(list, c.amounts, 1e-6);
        EXPECT_EQ(list.back().AdjustedBasis, 0);
    }
}

TEST(Macrs, StraightLineThirtyNineYearsMidMonth) {
    const TDepreciationList list = Macrs(10000, {39, 5, coMACRS::MidMonth, 1, {}});
    ASSERT_EQ(list.size(), 40u);
    // 10 000 / 39 = 256.41; January keeps 11.5 of 12 months.
    EXPECT_NEAR(list[0].Depreciation, 256.41 * 11.5 / 12, 1e-9);
    for (std::size_t i = 1; i < 39; ++i) {
        EXPECT_EQ(list[i].Depreciation, 256.41);
    }
    EXPECT_NEAR(list[39].Depreciation, 10000 - 256.41 * 11.5 / 12 - 38 * 256.41, 1e-6);
    EXPECT_EQ(list[39].AdjustedBasis, 0);
}

TEST(Macrs, NoYearTakesMoreThanIsLeft) {
    // Short and fractional recovery periods would take more than the basis in some year.
    const MacrsCase cases[] = {
        {0.5f, 3, coMACRS::MidYear, 1, {}},    {1, 1, coMACRS::MidQuarter, 1, {}},
        {2.5f, 3, coMACRS::MidQuarter, 2, {}}, {4.5f, 5, coMACRS::MidQuarter, 1, {}},
        {27.5f, 5, coMACRS::MidMonth, 1, {}},  {3.2f, 1, coMACRS::MidMonth, 1, {}},
        {1.5f, 4, coMACRS::MidQuarter, 3, {}},
    };
    for (const MacrsCase& c : cases) {
        const TDepreciationList list = Macrs(10000, c);
        double taken = 0;
        for (const auto& row : list) {
            EXPECT_GE(row.Depreciation, 0) << c.period;
            EXPECT_GE(row.AdjustedBasis, -1e-9) << c.period;
            taken += row.Depreciation;
        }
        EXPECT_NEAR(taken, 10000, 1.0) << c.period;
    }
    // 4.5 years are five: six rows under a declining-balance method.
    EXPECT_EQ(Macrs(10000, {4.5f, 3, coMACRS::MidYear, 1, {}}).size(), 6u);
    // A half-year recovery period at 200 %: the first year would take twice the basis.
    const auto half = Macrs(10000, {0.5f, 3, coMACRS::MidYear, 1, {}});
    EXPECT_EQ(Amounts(half), (std::vector<double>{10000, 0}));
}

TEST(Macrs, NegativeBookValueGivesOneZeroRow) {
    const TDepreciationList list = Macrs(-5, {5, 3, coMACRS::MidYear, 3, {}});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].YearLabel, "2020");
    EXPECT_EQ(list[0].Depreciation, 0);
    EXPECT_EQ(list[0].AdjustedBasis, 0);
}

TEST(Macrs, RefusesARecoveryPeriodOfNothingBeforeTouchingTheSchedule) {
    for (const float period : {0.0f, -3.0f}) {
        TDepreciationList list{{"1999", 1, 2}};
        coMACRS engine;
        try {
            engine.Init(10000, FirstOf(1), period, 0, 100, 3, 0, list);
            FAIL() << "no refusal";
        } catch (const ERecoveryPeriod& error) {
            EXPECT_EQ(error.Message(), "Recovery Period can't Be Zero");
        }
        EXPECT_EQ(list.size(), 1u);
    }
}

TEST(Macrs, FirstYearFractions) {
    struct Case {
        std::uint8_t convention;
        int month;
        double fraction;
    };
    const Case cases[] = {
        {0, 1, 0.5},      {0, 12, 0.5},   {1, 1, 0.875},  {1, 3, 0.875},     {1, 4, 0.625},
        {1, 9, 0.375},    {1, 10, 0.125}, {1, 12, 0.125}, {2, 1, 11.5 / 12}, {2, 12, 0.5 / 12},
        {2, 7, 5.5 / 12}, {3, 1, 0.01},   {0, 0, 0.01},   {2, 13, 0.01},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(coMACRS::FirstYearFraction(c.convention, c.month), c.fraction)
            << int(c.convention) << "/" << c.month;
    }
}

} // namespace
} // namespace quarvex::engines
