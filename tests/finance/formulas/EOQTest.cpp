/*
 * Checks coEOQ, which Init sets up with a lot size, a unit count, a cost an order, a price a lot
 * and a carrying rate in percent, and whose Calculate fills UnitPrice, UnitCarryingCost, EOQ and
 * OrderUnitLots. The tests compare results with the square-root rule and check that lot counts
 * round halves to even. They also check that refused inputs leave earlier results in place and
 * that a result too large to hold raises an out-of-range error and leaves EOQ at 0.
 */
#include "ExpectError.h"
#include "base/FinanceErrors.h"
#include "finance/formulas/FormulaErrors.h"
#include "finance/formulas/coEOQ.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace quarvex::engine {
namespace {

using testing::ExpectError;

constexpr const char* kNotPositive = "Field value(s) should be greater than Zero";

struct EOQCase {
    std::int32_t lot;
    double units, cost, price, rate;
    double unitPrice, carrying, eoq; // sqrt(2 x units x cost / carrying cost)
    std::int32_t lots;
};

// Unit price is price / lot and carrying cost is unit price x rate / 100; in the second row 60 /
// 12 = 5, 5 x 8 % = 0.4, sqrt(2 x 5000 x 25 / 0.4) = 790.57, and 790.57 / 12 gives 65.9 lots,
// rounded to 66. Zero units is accepted and gives 0.
const EOQCase kCases[] = {
    {1, 1000, 50, 10, 10, 10, 1, 316.227766017, 316},
    {12, 5000, 25, 60, 8, 5, 0.4, 790.569415042, 66},
    {100, 1e6, 75, 20, 12, 0.2, 0.024, 79056.941504209, 791},
    // More lots than 16 bits can count.
    {1, 1e9, 50, 10, 10, 10, 1, 316227.766016838, 316228},
    {1, 0, 50, 10, 10, 10, 1, 0, 0},
};

TEST(coEOQ, MatchesTheSquareRootRule) {
    for (const auto& c : kCases) {
        coEOQ eoq;
        eoq.Init(c.lot, c.units, c.cost, c.price, c.rate);
        eoq.Calculate();
        SCOPED_TRACE(::testing::Message() << c.units << " units, " << c.cost << " an order, "
                                          << c.price << " per " << c.lot << " at " << c.rate);
        EXPECT_NEAR(eoq.UnitPrice, c.unitPrice, 1e-12);
        EXPECT_NEAR(eoq.UnitCarryingCost, c.carrying, 1e-12);
        EXPECT_NEAR(eoq.EOQ, c.eoq, 1e-6);
        EXPECT_EQ(eoq.OrderUnitLots, c.lots);
    }
}

TEST(coEOQ, LotsRoundHalvesToEven) {
    // Carrying cost 100 % of 0.25 a unit: EOQ = sqrt(8 x units x cost), exact in binary.
    // 1 x 3.125 gives 5 units, 2.5 lots of 2 -> 2; 9 x 3.125 gives 15 units, 7.5 lots -> 8.
    coEOQ eoq;
    eoq.Init(2, 1, 3.125, 0.5, 100);
    eoq.Calculate();
    EXPECT_DOUBLE_EQ(eoq.EOQ, 5);
    EXPECT_EQ(eoq.OrderUnitLots, 2);
    eoq.Init(2, 9, 3.125, 0.5, 100);
    eoq.Calculate();
    EXPECT_DOUBLE_EQ(eoq.EOQ, 15);
    EXPECT_EQ(eoq.OrderUnitLots, 8);
}

TEST(coEOQ, RefusesInputsThatGiveNoFiniteOrder) {
    struct Refusal {
        std::int32_t lot;
        double units, cost, price, rate;
    };
    const Refusal refusals[] = {
        {0, 1000, 50, 10, 10},  {-1, 1000, 50, 10, 10}, {1, 1000, 50, 0, 10},
        {1, 1000, 50, -10, 10}, {1, 1000, 50, 10, 0},   {1, 1000, 50, 10, -5},
        {1, -1, 50, 10, 10},    {1, 1000, -50, 10, 10}, {1, NAN, 50, 10, 10},
    };
    // Each refusal starts from a good result of 316 lots, so the test can see that both Init and
    // Calculate refuse without touching what was there; a negative unit count and a NaN unit count
    // are refused too, though zero units is not.
    for (const auto& r : refusals) {
        coEOQ eoq;
        eoq.Init(1, 1000, 50, 10, 10);
        eoq.Calculate();
        ExpectError<ENotPositive>([&] { eoq.Init(r.lot, r.units, r.cost, r.price, r.rate); },
                                  kNotPositive);
        ExpectError<ENotPositive>([&] { eoq.Calculate(); }, kNotPositive);
        // The previous results stay.
        EXPECT_EQ(eoq.OrderUnitLots, 316) << r.lot << " " << r.price << " " << r.rate;
        EXPECT_EQ(eoq.UnitCarryingCost, 1);
    }
}

TEST(coEOQ, AQuantityTooLargeToHoldIsOutOfRange) {
    // A carrying cost that underflows, and more lots than any count holds.
    const std::array<std::array<double, 4>, 2> inputs = {
        {{1e300, 1e300, 1e-300, 1e-300}, {1e30, 1e30, 1, 1}}};
    for (const auto& in : inputs) {
        coEOQ eoq;
        eoq.Init(1, in[0], in[1], in[2], in[3]);
        // EOQ stays 0 after the failure, so a failed Calculate leaves no partial result.
        ExpectError<EFinance>([&] { eoq.Calculate(); }, testing::kOutOfRange);
        EXPECT_EQ(eoq.EOQ, 0);
    }
}

} // namespace
} // namespace quarvex::engine
