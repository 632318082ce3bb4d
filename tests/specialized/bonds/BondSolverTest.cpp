// The solver's harder corners: the last coupon period, exact hits of the estimate, yields far
// below the coupon, searches that cannot end, a price of zero, and the interest accrued
// whatever the solver did. Expected figures as in BondPricingTest (python3, outside the
// program).
#include "specialized/bonds/BondCases.h"
#include "specialized/bonds/BondErrors.h"

#include <gtest/gtest.h>

namespace quarvex::engines {
namespace {

using testing::BondEngine;
using testing::Day;
using testing::JulyBond;

TEST(BondSolver, LastCouponPeriodCountsTheCouponOnce) {
    // 5 % semiannual at 10 %, half a period to maturity: the redemption and the last coupon
    // discounted half a period, less the half coupon accrued.
    BondEngine engine;
    BondInputs bond = JulyBond(Day(2030, 4, 15), 5);
    bond.yieldToMaturity = 10;
    EXPECT_NEAR(engine.Solve(bond).Price, 98.77975747722463, 1e-9);
    // And the yield of that price is 10 % again.
    bond.yieldToMaturity = 0;
    bond.price = 98.77975747722463;
    EXPECT_NEAR(static_cast<double>(engine.Solve(bond).YieldToMaturity), 10, 1e-9);
}

TEST(BondSolver, PriceRunsOnAcrossTheLastCouponDate) {
    // On the coupon date that opens the last period, 102.5 / 1.05; a day later the price has
    // moved by a day's worth, not by a coupon.
    BondEngine engine;
    BondInputs onCoupon = JulyBond(Day(2030, 1, 15), 5);
    onCoupon.yieldToMaturity = 10;
    const double before = engine.Solve(onCoupon).Price;
    EXPECT_NEAR(before, 97.61904761904762, 1e-9);
    BondInputs dayAfter = JulyBond(Day(2030, 1, 16), 5);
    dayAfter.yieldToMaturity = 10;
    EXPECT_NEAR(engine.Solve(dayAfter).Price, 97.63162259081587, 1e-9);
}

TEST(BondSolver, EstimateHittingThePriceReturnsTheRateItWasWorkedAt) {
    // 8 % semiannual priced at 6 % on a coupon date: the estimate meets the price exactly at
    // the periodic rate 3 %, one step below the coupon.
    BondEngine engine;
    BondInputs bond = JulyBond(Day(2025, 7, 15), 8);
    bond.price = 108.53020283677583;
    EXPECT_NEAR(static_cast<double>(engine.Solve(bond).YieldToMaturity), 6, 1e-9);
    EXPECT_TRUE(engine.messages.shown.empty());
}

TEST(BondSolver, PremiumYieldsFarBelowTheCoupon) {
    // A 5 % bond at 2 % and at 0.5 %, on and between coupon dates: the search steps down
    // from the coupon rate and must not step past the rate that brackets the yield.
    struct Case {
        dates::DayNumber settlement;
        double price;
        double yield;
    };
    for (const Case& c : {Case{Day(2025, 7, 15), 114.20695679605251, 2},
                          Case{Day(2025, 3, 20), 115.064607983182, 2},
                          Case{Day(2025, 3, 20), 123.59215958511064, 0.5}}) {
        SCOPED_TRACE(c.yield);
        BondEngine engine;
        BondInputs bond = JulyBond(c.settlement, 5);
        bond.price = c.price;
        EXPECT_NEAR(static_cast<double>(engine.Solve(bond).YieldToMaturity), c.yield, 1e-9);
        EXPECT_TRUE(engine.messages.shown.empty());
    }
}

TEST(BondSolver, MaturityNotAfterSettlementIsRefused) {
    BondEngine engine;
    for (const auto settlement : {Day(2030, 7, 15), Day(2031, 1, 1)}) {
        BondInputs bond = JulyBond(settlement, 5);
        bond.price = 99;
        try {
            engine.bonds.Init(bond);
            FAIL() << "no refusal";
        } catch (const bonds::EBondInput& error) {
            EXPECT_EQ(error.Message(), "The maturity date must be after the settlement date.");
        }
    }
    // Searched for directly, a redemption on or before settlement yields nothing.
    EXPECT_EQ(engine.bonds.YieldFromPrice(
                  {coBonds::kSemiannually, Day(2030, 8, 1), Day(2030, 7, 15), 5, 100}, 95),
              0);
}

TEST(BondSolver, SearchThatCannotEndIsOutOfRange) {
    // An 80 % coupon half a period from maturity at 99: the yield (76.8166 %) lies below the
    // coupon by more than the search's bracket can widen to in its halvings.
    BondEngine engine;
    BondInputs bond = JulyBond(Day(2030, 4, 15), 80);
    bond.price = 99;
    engine.Solve(bond);
    ASSERT_EQ(engine.messages.shown.size(), 1u);
    EXPECT_EQ(engine.messages.shown[0].text, "Rate calculation out of range.");
    EXPECT_EQ(engine.messages.shown[0].icon, MessageIcon::Error);
    // A price no yield reaches: above par with no coupon.
    BondEngine zeroCoupon;
    BondInputs premium = JulyBond(Day(2025, 3, 20), 0);
    premium.price = 101;
    EXPECT_EQ(zeroCoupon.Solve(premium).YieldToMaturity, 0);
    EXPECT_EQ(zeroCoupon.messages.Texts(),
              std::vector<std::string>{"Rate calculation out of range."});
}

TEST(BondSolver, PriceOfZeroIsRefusedBeforeTheCurrentYield) {
    // No coupon, 99 % a year for almost two thousand years: nothing of the bond is left.
    BondEngine engine;
    BondInputs bond = JulyBond(Day(2021, 3, 15), 0);
    bond.maturity = Day(3999, 12, 15);
    bond.yieldToMaturity = 99;
    engine.bonds.Init(bond);
    EXPECT_THROW(engine.bonds.Calculate(), bonds::EZeroPrice);
}

TEST(BondSolver, AccruedInterestComesFromTheMaturitySchedule) {
    // 65 days accrued of a 6 % coupon: after the at-par answer, and after a yield-to-call
    // search on a schedule of its own (1 April and 1 October, 169 days accrued there).
    BondEngine engine;
    BondInputs atPar = JulyBond(Day(2025, 3, 20), 6);
    atPar.price = 100;
    EXPECT_NEAR(engine.Solve(atPar).AccruedInterest, 1.0833333333, 1e-9);
    BondInputs callable = atPar;
    callable.price = 104.25;
    callable.callDate = Day(2027, 10, 1);
    callable.callPrice = 102;
    EXPECT_NEAR(engine.Solve(callable).AccruedInterest, 1.0833333333, 1e-9);
}

TEST(BondSolver, UnknownStaysFromOneCalculationToTheNext) {
    BondEngine engine;
    EXPECT_THROW(engine.bonds.Calculate(), bonds::EInternalError);
    BondInputs bond = JulyBond(Day(2025, 1, 20), 6);
    bond.yieldToMaturity = 5.5;
    EXPECT_EQ(engine.bonds.Init(bond), coBonds::kPrice);
    engine.bonds.Calculate();
    // Both filled in: the price is solved again, for the new coupon rate.
    bond.price = engine.bonds.Price;
    bond.couponRate = 7;
    EXPECT_EQ(engine.bonds.Init(bond), coBonds::kPrice);
    engine.bonds.Calculate();
    EXPECT_GT(engine.bonds.Price, bond.price + 4);
    // Both zero forgets it; then neither zero has nothing to solve.
    bond.price = 0;
    bond.yieldToMaturity = 0;
    EXPECT_THROW(engine.bonds.Init(bond), bonds::ETooManyUnknowns);
    bond.price = 101;
    bond.yieldToMaturity = 5;
    try {
        engine.bonds.Init(bond);
        FAIL() << "no refusal";
    } catch (const bonds::ENoUnknowns& error) {
        EXPECT_EQ(error.Message(), "No unknowns. Enter a Zero for unknown value.");
    }
}

TEST(BondSolver, InputsThatDescribeNoBondAreRefused) {
    struct Case {
        void (*change)(BondInputs&);
        const char* message;
    };
    const Case cases[] = {
        {[](BondInputs& b) { b.callDate = Day(2031, 1, 1); },
         "The call date can't be after the maturity date."},
        {[](BondInputs& b) { b.maturity = dates::kNoDate; },
         "Enter a settlement date and a maturity date."},
        {[](BondInputs& b) { b.settlement = dates::kNoDate; },
         "Enter a settlement date and a maturity date."},
        {[](BondInputs& b) {
             b.price = -1;
             b.yieldToMaturity = 0;
         },
         "The price can't be negative."},
        {[](BondInputs& b) { b.yieldToMaturity = -2; }, "The yield to maturity can't be negative."},
        {[](BondInputs& b) { b.couponRate = -1; }, "The coupon rate can't be negative."},
        {[](BondInputs& b) { b.callPrice = -1; }, "The call price can't be negative."},
        {[](BondInputs& b) { b.redemption = 0; }, "The par value must be greater than zero."},
    };
    for (const Case& c : cases) {
        BondEngine engine;
        BondInputs bond = JulyBond(Day(2025, 1, 20), 6);
        bond.yieldToMaturity = 5; // the price is the unknown
        c.change(bond);
        try {
            engine.bonds.Init(bond);
            ADD_FAILURE() << "no refusal: " << c.message;
        } catch (const bonds::EBondInput& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

} // namespace
} // namespace quarvex::engines
