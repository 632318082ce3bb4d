// Prices and yields against figures worked outside the program: the price of a coupon bond
// as the sum of its coupons and redemption discounted at the periodic yield over a fractional
// first period, less the part of the next coupon already accrued; 30/360 US day counts or
// actual days; yields found by bisecting that price to 1e-14 (python3, double precision).
#include "engines/bonds/BondCases.h"

#include <gtest/gtest.h>

namespace quarvex::engines {
namespace {

using testing::BondEngine;
using testing::Day;

struct BondCase {
    const char* name;
    dates::DayNumber settlement;
    dates::DayNumber maturity;
    std::uint8_t frequency;
    std::uint8_t basis;
    double coupon;
    double yield;   // percent
    double price;   // clean, per 100
    double accrued; // per 100
};

BondInputs InputsOf(const BondCase& c) {
    BondInputs inputs;
    inputs.settlement = c.settlement;
    inputs.callDate = c.settlement;
    inputs.maturity = c.maturity;
    inputs.couponRate = c.coupon;
    inputs.callPrice = 100;
    inputs.couponFrequency = c.frequency;
    inputs.dayBasis = c.basis;
    return inputs;
}

constexpr auto kSemi = coBonds::kSemiannually;
constexpr auto kAnnual = coBonds::kAnnually;
constexpr auto k30 = coBonds::kBasis30360;
constexpr auto kActual = coBonds::kBasisActual;

const BondCase kPriceCases[] = {
    {"first period", Day(2020, 9, 1), Day(2030, 7, 15), kSemi, k30, 6, 7, 92.9474056810,
     0.7666666667},
    {"middle, 175 of 180 days to run", Day(2025, 1, 20), Day(2030, 7, 15), kSemi, k30, 6, 5.5,
     102.3393379788, 0.0833333333},
    {"middle, 115 of 180 days to run", Day(2025, 3, 20), Day(2030, 7, 15), kSemi, k30, 6, 5.5,
     102.2697352393, 1.0833333333},
    {"last period", Day(2030, 3, 20), Day(2030, 7, 15), kSemi, k30, 6, 4, 100.6217524676,
     1.0833333333},
    {"on a coupon date", Day(2025, 7, 15), Day(2030, 7, 15), kSemi, k30, 6, 5.5, 102.1600190408, 0},
    {"actual days, leap year", Day(2024, 2, 29), Day(2033, 11, 15), kSemi, kActual, 4.5, 5.25,
     94.3447815144, 1.3032786885},
    {"actual days, last period", Day(2033, 8, 1), Day(2033, 11, 15), kSemi, kActual, 4.5, 5.25,
     99.7812238060, 0.9616438356},
    {"annual, 30/360", Day(2026, 9, 10), Day(2029, 6, 1), kAnnual, k30, 7, 6, 102.4064913404,
     1.925},
    {"annual, actual days", Day(2027, 4, 5), Day(2031, 12, 15), kAnnual, kActual, 3, 3.75,
     96.8132077739, 0.9123287671},
};

TEST(BondPricing, PriceFromYieldAndBackAgain) {
    for (const BondCase& c : kPriceCases) {
        SCOPED_TRACE(c.name);
        BondEngine engine;
        BondInputs inputs = InputsOf(c);
        inputs.yieldToMaturity = c.yield;
        const coBonds& priced = engine.Solve(inputs);
        EXPECT_NEAR(priced.Price, c.price, 1e-9);
        EXPECT_NEAR(priced.AccruedInterest, c.accrued, 1e-9);
        EXPECT_NEAR(priced.CurrentYield, c.coupon / c.price * 100, 1e-9);
        EXPECT_EQ(priced.YieldToCall, 0) << "the call date is the settlement date";

        inputs.yieldToMaturity = 0;
        inputs.price = priced.Price;
        EXPECT_NEAR(static_cast<double>(engine.Solve(inputs).YieldToMaturity), c.yield, 1e-9);
        EXPECT_NEAR(engine.bonds.AccruedInterest, c.accrued, 1e-9);
        EXPECT_TRUE(engine.messages.shown.empty());
    }
}

TEST(BondPricing, YieldFromPrice) {
    const BondCase cases[] = {
        {"discount", Day(2025, 1, 20), Day(2030, 7, 15), kSemi, k30, 6, 7.0016464781, 95.5, 0},
        {"premium", Day(2025, 3, 20), Day(2030, 7, 15), kSemi, k30, 6, 5.0764058511, 104.25, 0},
        {"premium, actual days", Day(2024, 2, 29), Day(2033, 11, 15), kSemi, kActual, 4.5,
         4.3717402444, 101, 0},
        {"discount, annual, actual days", Day(2027, 4, 5), Day(2031, 12, 15), kAnnual, kActual, 3,
         4.9470453325, 92, 0},
        {"discount, annual, 30/360", Day(2026, 9, 10), Day(2029, 6, 1), kAnnual, k30, 7,
         7.8211444532, 98, 0},
        {"last period", Day(2030, 3, 20), Day(2030, 7, 15), kSemi, k30, 6, 7.5722372522, 99.5, 0},
    };
    for (const BondCase& c : cases) {
        SCOPED_TRACE(c.name);
        BondEngine engine;
        BondInputs inputs = InputsOf(c);
        inputs.price = c.price;
        EXPECT_NEAR(static_cast<double>(engine.Solve(inputs).YieldToMaturity), c.yield, 1e-9);
        EXPECT_TRUE(engine.messages.shown.empty());
    }
}

TEST(BondPricing, AtParTheYieldIsTheCouponRate) {
    BondEngine engine;
    BondInputs bond = testing::JulyBond(Day(2025, 7, 15), 6.25);
    bond.price = 100;
    EXPECT_EQ(engine.Solve(bond).YieldToMaturity, 6.25);
    // On a coupon date that is the price's own yield: priced at the coupon rate, it is par.
    bond.price = 0;
    bond.yieldToMaturity = 6.25;
    EXPECT_NEAR(engine.Solve(bond).Price, 100, 1e-9);
}

TEST(BondPricing, YieldToCall) {
    // Callable at 102 on a coupon date, and between coupon dates (its own schedule then pays
    // on 1 April and 1 October); the yield is worked as for maturity, to the call.
    struct CallCase {
        dates::DayNumber callDate;
        double yield;
    };
    for (const CallCase& c : {CallCase{Day(2027, 7, 15), 4.977311086053481},
                              CallCase{Day(2027, 10, 1), 5.059423993735534}}) {
        BondEngine engine;
        BondInputs bond = testing::JulyBond(Day(2025, 3, 20), 6);
        bond.price = 104.25;
        bond.callDate = c.callDate;
        bond.callPrice = 102;
        EXPECT_NEAR(static_cast<double>(engine.Solve(bond).YieldToCall), c.yield, 1e-9);
        EXPECT_NEAR(static_cast<double>(engine.bonds.YieldToMaturity), 5.0764058511, 1e-9);
    }
}

TEST(BondPricing, NoCallLeftGivesNoYieldToCall) {
    for (const auto callDate : {Day(2025, 3, 20), Day(2024, 12, 1)}) {
        BondEngine engine;
        BondInputs bond = testing::JulyBond(Day(2025, 3, 20), 6);
        bond.price = 104.25;
        bond.callDate = callDate;
        bond.callPrice = 102;
        EXPECT_EQ(engine.Solve(bond).YieldToCall, 0);
        EXPECT_TRUE(engine.messages.shown.empty());
    }
}

TEST(BondPricing, ParValueScalesPriceAndAccrual) {
    BondEngine engine;
    BondInputs bond = testing::JulyBond(Day(2025, 1, 20), 6);
    bond.redemption = 1000;
    bond.callPrice = 1000;
    bond.yieldToMaturity = 5.5;
    EXPECT_NEAR(engine.Solve(bond).Price, 1023.393379788, 1e-8);
    EXPECT_NEAR(engine.bonds.AccruedInterest, 0.8333333333, 1e-9);
}

} // namespace
} // namespace quarvex::engines
