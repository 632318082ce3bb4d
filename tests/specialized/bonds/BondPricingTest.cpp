// Prices and yields against figures worked outside the program: the price of a coupon bond
// as the sum of its coupons and redemption discounted at the periodic yield over a fractional
// first period, less the part of the next coupon already accrued; 30/360 US day counts or
// actual days; yields found by bisecting that price to 1e-14 (python3, double precision).
#include "specialized/bonds/BondCases.h"

#include <gtest/gtest.h>

namespace quarvex::engines {
namespace {

using testing::BondEngine;
using testing::Day;
using Terms = testing::BondTerms;

struct BondCase : Terms {
    double yield;   // percent
    double price;   // clean, per 100
    double accrued; // per 100
};

constexpr auto kSemi = coBonds::kSemiannually;
constexpr auto kAnnual = coBonds::kAnnually;
constexpr auto k30 = coBonds::kBasis30360;
constexpr auto kActual = coBonds::kBasisActual;

const BondCase kPriceCases[] = {
    {Terms{"first period", Day(2020, 9, 1), Day(2030, 7, 15), kSemi, k30, 6}, 7, 92.9474056810,
     0.7666666667},
    {Terms{"middle, 175 of 180 days to run", Day(2025, 1, 20), Day(2030, 7, 15), kSemi, k30, 6},
     5.5, 102.3393379788, 0.0833333333},
    {Terms{"middle, 115 of 180 days to run", Day(2025, 3, 20), Day(2030, 7, 15), kSemi, k30, 6},
     5.5, 102.2697352393, 1.0833333333},
    {Terms{"last period", Day(2030, 3, 20), Day(2030, 7, 15), kSemi, k30, 6}, 4, 100.6217524676,
     1.0833333333},
    {Terms{"on a coupon date", Day(2025, 7, 15), Day(2030, 7, 15), kSemi, k30, 6}, 5.5,
     102.1600190408, 0},
    {Terms{"actual days, leap year", Day(2024, 2, 29), Day(2033, 11, 15), kSemi, kActual, 4.5},
     5.25, 94.3447815144, 1.3032786885},
    {Terms{"actual days, last period", Day(2033, 8, 1), Day(2033, 11, 15), kSemi, kActual, 4.5},
     5.25, 99.7812238060, 0.9616438356},
    {Terms{"annual, 30/360", Day(2026, 9, 10), Day(2029, 6, 1), kAnnual, k30, 7}, 6, 102.4064913404,
     1.925},
    {Terms{"annual, actual days", Day(2027, 4, 5), Day(2031, 12, 15), kAnnual, kActual, 3}, 3.75,
     96.8132077739, 0.9123287671},
    // 30/360 around the 31st, the days accrued counted as a spreadsheet's ACCRINT counts them
    // from the last coupon: 30 from 30 June to 31 July, 150 from 31 January to 30 June.
    {Terms{"settled on the 31st", Day(2025, 7, 31), Day(2030, 12, 30), kSemi, k30, 6}, 5.5,
     102.3093146245, 0.5},
    {Terms{"coupon on the 31st", Day(2025, 6, 30), Day(2030, 7, 31), kSemi, k30, 6}, 5.5,
     102.1856171435, 2.5},
    // Maturing on the last day of February: the coupons fall on the last days of February and
    // August, so the one before 15 May 2024 was paid on 29 February, counted as the 30th on
    // 30/360: 75 days accrued, 1.25 (76 actual days of 366 on the actual basis).
    {Terms{"month end, 30/360", Day(2024, 5, 15), Day(2030, 2, 28), kSemi, k30, 6}, 5,
     104.9660934605, 1.25},
    {Terms{"month end, actual days", Day(2024, 5, 15), Day(2030, 2, 28), kSemi, kActual, 6}, 5,
     104.9674607231, 1.2459016393},
};

TEST(BondPricing, PriceFromYieldAndBackAgain) {
    for (const BondCase& c : kPriceCases) {
        SCOPED_TRACE(c.name);
        BondEngine engine;
        const coBonds& priced = engine.PricedAt(c, c.yield);
        EXPECT_NEAR(priced.Price, c.price, 1e-9);
        EXPECT_NEAR(priced.AccruedInterest, c.accrued, 1e-9);
        EXPECT_NEAR(priced.CurrentYield, c.coupon / c.price * 100, 1e-9);
        EXPECT_EQ(priced.YieldToCall, 0) << "the call date is the settlement date";

        const double price = priced.Price;
        EXPECT_NEAR(static_cast<double>(engine.YieldedAt(c, price).YieldToMaturity), c.yield, 1e-9);
        EXPECT_NEAR(engine.bonds.AccruedInterest, c.accrued, 1e-9);
        EXPECT_TRUE(engine.messages.shown.empty());
    }
}

TEST(BondPricing, YieldFromPrice) {
    const BondCase cases[] = {
        {Terms{"discount", Day(2025, 1, 20), Day(2030, 7, 15), kSemi, k30, 6}, 7.0016464781, 95.5,
         0},
        {Terms{"premium", Day(2025, 3, 20), Day(2030, 7, 15), kSemi, k30, 6}, 5.0764058511, 104.25,
         0},
        {Terms{"premium, actual days", Day(2024, 2, 29), Day(2033, 11, 15), kSemi, kActual, 4.5},
         4.3717402444, 101, 0},
        {Terms{"discount, annual, actual days", Day(2027, 4, 5), Day(2031, 12, 15), kAnnual,
               kActual, 3},
         4.9470453325, 92, 0},
        {Terms{"discount, annual, 30/360", Day(2026, 9, 10), Day(2029, 6, 1), kAnnual, k30, 7},
         7.8211444532, 98, 0},
        {Terms{"last period", Day(2030, 3, 20), Day(2030, 7, 15), kSemi, k30, 6}, 7.5722372522,
         99.5, 0},
    };
    for (const BondCase& c : cases) {
        SCOPED_TRACE(c.name);
        BondEngine engine;
        EXPECT_NEAR(static_cast<double>(engine.YieldedAt(c, c.price).YieldToMaturity), c.yield,
                    1e-9);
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
    // on 1 April and 1 October); the yield is worked as for maturity, to the call, with the
    // coupons still paid on the par value of 100 (on 102 the yields would be 4.9773 and
    // 5.0594).
    struct CallCase {
        dates::DayNumber callDate;
        double yield;
    };
    for (const CallCase& c :
         {CallCase{Day(2027, 7, 15), 4.861434332777}, CallCase{Day(2027, 10, 1), 4.943400348987}}) {
        BondEngine engine;
        BondInputs bond = testing::JulyBond(Day(2025, 3, 20), 6);
        bond.price = 104.25;
        bond.callDate = c.callDate;
        bond.callPrice = 102;
        EXPECT_NEAR(static_cast<double>(engine.Solve(bond).YieldToCall), c.yield, 1e-9);
        EXPECT_NEAR(static_cast<double>(engine.bonds.YieldToMaturity), 5.0764058511, 1e-9);
    }
}

TEST(BondPricing, PublishedExamples) {
    // A spreadsheet's documented PRICE and YIELD examples (30/360 US, semiannual, par 100):
    // 5.75 % from 15 February 2008 to 15 November 2017 at 6.5 % is 94.63436162; at
    // 95.04287, to 15 November 2016, it yields 6.5 % (6.50000068808 % for the price as
    // rounded). The interest accrued since 15 November is 90 days' worth: 1.4375.
    BondEngine engine;
    BondInputs bond = testing::JulyBond(Day(2008, 2, 15), 5.75);
    bond.maturity = Day(2017, 11, 15);
    bond.yieldToMaturity = 6.5;
    EXPECT_NEAR(engine.Solve(bond).Price, 94.63436162, 5e-9);
    EXPECT_NEAR(engine.bonds.AccruedInterest, 1.4375, 1e-12);
    bond.maturity = Day(2016, 11, 15);
    bond.yieldToMaturity = 0;
    bond.price = 95.04287;
    EXPECT_NEAR(static_cast<double>(engine.Solve(bond).YieldToMaturity), 6.50000068808, 1e-9);

    // A textbook exercise: a 30-year 8 % bond paying semiannually, par 1,000, at a yield to
    // maturity of 7 % sells for 1,124.72. Callable in five years at 1,100 it yields 6.736 % to
    // the call; at 1,050, 5.952 %; callable in two years at 1,100, 6.062 %. (Full figures as
    // worked outside the program: 1,124.72367059; 6.7358094009, 5.9525174352, 6.0624897432.)
    struct CallCase {
        dates::DayNumber callDate;
        double callPrice;
        double yield;
    };
    for (const CallCase& c : {CallCase{Day(2030, 1, 15), 1100, 6.7358094009},
                              CallCase{Day(2030, 1, 15), 1050, 5.9525174352},
                              CallCase{Day(2027, 1, 15), 1100, 6.0624897432}}) {
        SCOPED_TRACE(c.callPrice);
        BondEngine textbook;
        BondInputs callable = testing::JulyBond(Day(2025, 1, 15), 8);
        callable.maturity = Day(2055, 1, 15);
        callable.redemption = 1000;
        callable.yieldToMaturity = 7;
        callable.callDate = c.callDate;
        callable.callPrice = c.callPrice;
        textbook.Solve(callable);
        EXPECT_NEAR(textbook.bonds.Price, 1124.72367059, 5e-9);
        EXPECT_NEAR(static_cast<double>(textbook.bonds.YieldToCall), c.yield, 1e-9);
        EXPECT_TRUE(textbook.messages.shown.empty());
    }
}

TEST(BondPricing, CallOnTheMaturityDateIsACall) {
    // A 5.5 % bond settled 15 April 2012, maturing and callable on 15 October 2020, at 101:
    // repaid at the call price of 104 it yields 5.7218 % (a spreadsheet's YIELD of the bond
    // redeemed at 104, 5.72175529479 % worked outside the program); called at par, it is
    // repaid as at maturity and the yield to call is the yield to maturity, 5.35202999387 %.
    struct Case {
        double callPrice;
        double yieldToCall;
    };
    for (const Case& c : {Case{104, 5.72175529479}, Case{100, 5.35202999387}}) {
        SCOPED_TRACE(c.callPrice);
        BondEngine engine;
        BondInputs bond = testing::JulyBond(Day(2012, 4, 15), 5.5);
        bond.maturity = Day(2020, 10, 15);
        bond.callDate = bond.maturity;
        bond.callPrice = c.callPrice;
        bond.price = 101;
        engine.Solve(bond);
        EXPECT_TRUE(engine.bonds.HasCall());
        EXPECT_NEAR(static_cast<double>(engine.bonds.YieldToCall), c.yieldToCall, 1e-9);
        EXPECT_NEAR(static_cast<double>(engine.bonds.YieldToMaturity), 5.35202999387, 1e-9);
        EXPECT_TRUE(engine.messages.shown.empty());
    }
}

TEST(BondPricing, BondWithNoCallHasNoYieldToCallAndNoMessage) {
    // No call date, a call that has passed or one at no price: the yield to call is 0 and
    // nothing is searched, at a premium and at a discount alike.
    struct Case {
        const char* name;
        dates::DayNumber callDate;
        double callPrice;
    };
    const Case cases[] = {
        {"no call date", dates::kNoDate, 100},
        {"on the settlement date", Day(2025, 3, 20), 102},
        {"before settlement", Day(2024, 12, 1), 102},
        {"at no price", Day(2027, 7, 15), 0},
    };
    for (const Case& c : cases) {
        for (const double price : {104.25, 92.0}) {
            SCOPED_TRACE(std::string(c.name) + (price > 100 ? ", premium" : ", discount"));
            BondEngine engine;
            BondInputs bond = testing::JulyBond(Day(2025, 3, 20), 6);
            bond.price = price;
            bond.callDate = c.callDate;
            bond.callPrice = c.callPrice;
            engine.bonds.Init(bond);
            EXPECT_FALSE(engine.bonds.HasCall());
            engine.bonds.Calculate();
            EXPECT_EQ(engine.bonds.YieldToCall, 0);
            EXPECT_GT(engine.bonds.YieldToMaturity, 0);
            EXPECT_TRUE(engine.messages.shown.empty()) << engine.messages.Texts().front();
        }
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
