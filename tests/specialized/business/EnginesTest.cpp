// The four business engines against the worked examples of their calculators' documentation,
// each figure checked by hand: gross profit 10 × (8 − 5) + 5 × (10 − 4) = 60 on sales of 130;
// the weighted average (100 × 10 + 300 × 12) / 400 = 11.5; purchasing power 1000 × 1.1² and
// 1000 × 0.9²; net worth 4 × 1000 − 500.

#include "specialized/business/BusinessErrors.h"
#include "specialized/business/coGrossProfit.h"
#include "specialized/business/coNetWor.h"
#include "specialized/business/coPurPower.h"
#include "specialized/business/coWtAvg.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quarvex::engines {
namespace {

// Half a cent: the documented percentages are rounded to cents, and 60 / 130 = 46.1538… and 60 /
// 70 = 85.714… both lie within 0.005 of 46.15 and 85.71.
constexpr double kCent = 0.005;

TEST(GrossProfit, TwoLinesGiveTheDocumentedFigures) {
    // Each line is quantity, cost, sale. The {0, 99, 99} line ends the list, so {7, 1, 1} is never
    // read. Sales are 10 × 8 + 5 × 10 = 130 and costs are 10 × 5 + 5 × 4 = 70.
    const std::vector<TCostLine> lines = {{10, 5, 8}, {5, 4, 10}, {0, 99, 99}, {7, 1, 1}};
    coGrossProfit engine;
    engine.Calculate(lines);
    EXPECT_NEAR(engine.TotalSale, 130, kCent);
    EXPECT_NEAR(engine.TotalCost, 70, kCent);
    EXPECT_NEAR(engine.GrossProfit, 60, kCent);
    EXPECT_NEAR(engine.GrossProfitMargin, 46.15, kCent);  // 60 / 130
    EXPECT_EQ(engine.Quantity, 15);                       // the line after the 0 is ignored
    EXPECT_NEAR(engine.ReturnOnInvestment, 85.71, kCent); // 60 / 70
}

TEST(GrossProfit, NothingSoldOrNothingPaidGivesPercentsOfZero) {
    struct Case {
        const char* name;
        std::vector<TCostLine> lines;
        double margin;
        double roi;
    };
    // A percent whose divisor is zero comes out as 0. Given away: sales are 0, so the margin is 0,
    // and the ROI is (0 − 15) / 15 = −100. Got for nothing: costs are 0, so the ROI is 0, and the
    // margin is 15 / 15 = 100.
    const Case cases[] = {
        {"first quantity 0", {{0, 5, 8}, {5, 4, 10}}, 0, 0},
        {"given away", {{3, 5, 0}}, 0, -100},
        {"got for nothing", {{3, 0, 5}}, 100, 0},
        // Prices that cancel to a few billionths of a cent are no sales at all.
        {"sales that cancel", {{1, 0, 0.1}, {1, 0, 0.2}, {1, 0, -0.3}}, 0, 0},
    };
    // Each case gets a fresh engine, so no totals carry over from the case before.
    for (const Case& c : cases) {
        coGrossProfit engine;
        engine.Calculate(c.lines);
        // The case name is streamed into the failure message, which tells the cases apart inside
        // the one loop.
        EXPECT_NEAR(engine.GrossProfitMargin, c.margin, kCent) << c.name;
        EXPECT_NEAR(engine.ReturnOnInvestment, c.roi, kCent) << c.name;
    }
}

// The averages divide by the 400 units: 4600 / 400 = 11.5 and (100 × 15 + 300 × 14) / 400 = 14.25.
// Lowest and highest come only from the two lines before the zero.
TEST(WeightedAverage, TwoLinesGiveTheDocumentedFigures) {
    const std::vector<TCostLine> lines = {{100, 10, 15}, {300, 12, 14}, {0, 1, 1}};
    coWtAvg engine;
    engine.Calculate(lines);
    EXPECT_NEAR(engine.TotalCost, 4600, kCent);
    EXPECT_NEAR(engine.TotalSale, 5700, kCent);
    EXPECT_NEAR(engine.WtAvgCost, 11.5, kCent);
    EXPECT_NEAR(engine.WtAvgSale, 14.25, kCent);
    EXPECT_EQ(engine.LowestCost, 10);
    EXPECT_EQ(engine.HighestCost, 12);
    EXPECT_EQ(engine.LowestSale, 14);
    EXPECT_EQ(engine.HighestSale, 15);
}

// With a zero first line, no quantity is counted, so the totals and averages stay 0 instead of
// dividing by zero. Still, that first line's cost 7 and sale 9 become the lowest values, while the
// highest stay 0.
TEST(WeightedAverage, AFirstLineOfNothingKeepsItsCostAndSaleAsTheLowest) {
    const std::vector<TCostLine> lines = {{0, 7, 9}, {5, 4, 10}};
    coWtAvg engine;
    engine.Calculate(lines);
    EXPECT_EQ(engine.TotalCost, 0);
    EXPECT_EQ(engine.WtAvgCost, 0);
    EXPECT_EQ(engine.WtAvgSale, 0);
    EXPECT_EQ(engine.HighestCost, 0);
    EXPECT_EQ(engine.LowestCost, 7);
    EXPECT_EQ(engine.LowestSale, 9);
}

// A negative quantity could bring the running quantity back to 0 (5 then −5) and the average
// would divide by it: the engine refuses any, and keeps its last figures.
TEST(WeightedAverage, ANegativeQuantityIsRefused) {
    coWtAvg engine;
    // This first, accepted call sets WtAvgCost to 10, which the refused call below must leave in
    // place.
    engine.Calculate(std::vector<TCostLine>{{100, 10, 15}});
    try {
        engine.Calculate(std::vector<TCostLine>{{5, 10, 12}, {-5, 11, 13}});
        FAIL() << "a negative quantity was taken";
    } catch (const EBusiness& refused) {
        EXPECT_EQ(refused.Message(), kNegativeQuantity);
    }
    // Still the 10 from the earlier call: the refused call changed no figure.
    EXPECT_EQ(engine.WtAvgCost, 10);
}

// The amounts form one flat array. A group's first index is the sum of the sizes of the groups
// before it in kNetWorthGroupSizes, which relies on the enum order matching that table.
TEST(NetWorth, OneThousandInEachAssetGroupAndFiveHundredOwed) {
    std::array<double, kNetWorthItems> amounts{};
    for (const NetWorthGroup group : {NetWorthGroup::Liquid, NetWorthGroup::Retirement,
                                      NetWorthGroup::Investment, NetWorthGroup::Personal}) {
        std::size_t first = 0;
        for (std::size_t g = 0; g < static_cast<std::size_t>(group); ++g) {
            first += kNetWorthGroupSizes[g];
        }
        // Four asset groups at 1000 each give the 4000 of total assets.
        amounts[first + 1] = 1000; // the group's second item
    }
    // Index 33 falls in the LongTerm group, as the GroupTotal check below confirms.
    amounts[33] = 500; // a long-term liability
    coNetWor engine;
    engine.Calculate(amounts);
    EXPECT_EQ(engine.TotalAssets, 4000);
    EXPECT_EQ(engine.TotalLiabilities, 500);
    EXPECT_EQ(engine.NetWorth, 3500);
    EXPECT_EQ(engine.GroupTotal(NetWorthGroup::Investment), 1000);
    EXPECT_EQ(engine.GroupTotal(NetWorthGroup::ShortTerm), 0);
    EXPECT_EQ(engine.GroupTotal(NetWorthGroup::LongTerm), 500);
}

// EqualValue multiplies by (1 + rate / 100) each year and ActualValue by (1 − rate / 100): 1000 ×
// 1.1² = 1210 and 1000 × 0.9² = 810. No rates leave the 1000 as it is. The tolerance is tight
// because the engine works in long double.
TEST(PurchasingPower, TwoYearsOfTenPercent) {
    struct Case {
        std::vector<long double> rates;
        double equal;
        double actual;
    };
    const Case cases[] = {
        {{10, 10}, 1210, 810},
        {{}, 1000, 1000},
        {{-2, 5}, 1029, 969}, // 1000 × 0.98 × 1.05 and 1000 × 1.02 × 0.95
    };
    for (const Case& c : cases) {
        coPurPower engine;
        engine.Calculate(1000, c.rates);
        EXPECT_NEAR(static_cast<double>(engine.EqualValue), c.equal, 1e-9);
        EXPECT_NEAR(static_cast<double>(engine.ActualValue), c.actual, 1e-9);
    }
}

} // namespace
} // namespace quarvex::engines
