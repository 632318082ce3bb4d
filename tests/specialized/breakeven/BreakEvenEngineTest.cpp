#include "specialized/breakeven/BreakEvenErrors.h"
#include "specialized/breakeven/coAdvBrkEvn.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quarvex::engines {
namespace {

std::array<double, 50> List(std::initializer_list<double> amounts) {
    std::array<double, 50> list{};
    std::copy(amounts.begin(), amounts.end(), list.begin());
    return list;
}

// Price 50; fixed costs 3 000 and 1 000, variable costs 1 000, components 20 and 5 a unit.
// By hand: margin 50 - 25 = 25; (4 000 + 1 000) / 25 = 200 units; 200 x 50 = 10 000 of sales,
// of which 4 000 (40 %) are fixed, 1 000 (10 %) variable and 200 x 25 = 5 000 (50 %) material.
coAdvBrkEvn Example() {
    coAdvBrkEvn engine;
    engine.SumCosts(List({3000, 1000}), List({1000}), List({20, 5}));
    engine.Calculate(50);
    return engine;
}

TEST(BreakEvenEngine, TheUnitsAndSalesThatCoverTheCosts) {
    const coAdvBrkEvn engine = Example();
    EXPECT_EQ(engine.FixedTotal(), 4000);
    EXPECT_EQ(engine.VariableTotal(), 1000);
    EXPECT_EQ(engine.UnitCostTotal(), 25);
    EXPECT_EQ(engine.BreakEvenUnits(), 200);
    EXPECT_EQ(engine.BreakEvenSales(), 10000);
    EXPECT_EQ(engine.FixedPct(), 40.0f);
    EXPECT_EQ(engine.VariablePct(), 10.0f);
    EXPECT_EQ(engine.MaterialPct(), 50.0f);
}

TEST(BreakEvenEngine, ALineOfZeroEndsTheList) {
    // Line 2 is empty: lines 3 to 50 do not count, however they are filled.
    std::array<double, 50> fixed{};
    fixed.fill(700);
    fixed[0] = 3000;
    fixed[1] = 0;
    EXPECT_EQ(coAdvBrkEvn::CountedLines(fixed), 1u);
    EXPECT_EQ(coAdvBrkEvn::Total(fixed), 3000);
    coAdvBrkEvn engine;
    engine.SumCosts(fixed, List({1000}), List({20, 5, 0, 99}));
    EXPECT_EQ(engine.FixedTotal(), 3000);
    EXPECT_EQ(engine.UnitCostTotal(), 25);
    // A full list counts every line; an empty one none.
    std::array<double, 50> full{};
    full.fill(1.5);
    EXPECT_EQ(coAdvBrkEvn::CountedLines(full), 50u);
    EXPECT_EQ(coAdvBrkEvn::Total(full), 75);
    EXPECT_EQ(coAdvBrkEvn::CountedLines(List({})), 0u);
}

TEST(BreakEvenEngine, APriceThatDoesNotCoverAUnitIsRefusedAndNothingChanges) {
    coAdvBrkEvn engine = Example();
    // Component costs of 0.70 and 0.10 make 0.80 a unit, exactly the price: not above it,
    // though the two add up to 0.7999999999999999 in binary.
    for (const auto& [components, price] :
         {std::pair{List({20, 30}), 50.0}, std::pair{List({20, 30}), 49.99},
          std::pair{List({0.70, 0.10}), 0.80}}) {
        engine.SumCosts(List({3000, 1000}), List({1000}), components);
        try {
            engine.Calculate(price);
            ADD_FAILURE() << "price " << price << " was taken";
        } catch (const ESellingPriceBelowCost& refused) {
            EXPECT_EQ(refused.Message(), "Selling Price Must Be Greater Than Cost");
        }
        EXPECT_EQ(engine.BreakEvenUnits(), 200);
        EXPECT_EQ(engine.FixedPct(), 40.0f);
    }
}

// Without fixed or variable costs nothing needs selling: 0 units, 0 sales, and percentages
// of 0, not those of the calculation before.
TEST(BreakEvenEngine, NoSalesLeaveNoPercentagesOfAnEarlierCalculation) {
    coAdvBrkEvn engine = Example();
    engine.SumCosts(List({}), List({}), List({20, 5}));
    engine.Calculate(50);
    EXPECT_EQ(engine.BreakEvenUnits(), 0);
    EXPECT_EQ(engine.BreakEvenSales(), 0);
    EXPECT_EQ(engine.FixedPct(), 0.0f);
    EXPECT_EQ(engine.VariablePct(), 0.0f);
    EXPECT_EQ(engine.MaterialPct(), 0.0f);
}

TEST(BreakEvenEngine, FiguresBeyondWhatCanBeShownAreRefused) {
    coAdvBrkEvn engine = Example();
    // Costs cancelling out to a cent against a margin of 1e10 on a price of 1e-30 (the command
    // line takes such a figure): sales of 1e-42 make the fixed costs 2e53 % of them, beyond
    // what a single holds.
    engine.SumCosts(List({1e9, 1e9}), List({-1999999999.99}), List({-1e10}));
    EXPECT_THROW(engine.Calculate(1e-30), EBreakEvenOutOfRange);
    EXPECT_EQ(engine.BreakEvenUnits(), 200);
}

} // namespace
} // namespace quarvex::engines
