// Durations and convexity. On coupon dates, a spreadsheet's documented DURATION and MDURATION
// examples; between them, the textbook sums of time-weighted present values (the Macaulay
// duration: each payment's present value at the yield times its time in years, over the
// price with interest; the modified duration: that over 1 + yield / frequency; the convexity:
// each present value times t (t + 1) periods, over the price with interest, (1 + yield /
// frequency) squared and the frequency squared) worked outside the program (python3).
#include "specialized/bonds/BondCases.h"

#include <gtest/gtest.h>

namespace quarvex::engines {
namespace {

using testing::BondEngine;
using testing::Day;
using Terms = testing::BondTerms;

struct SensitivityCase : Terms {
    double yield;
    double macaulay;
    double modified;
    double convexity;
};

constexpr auto kSemi = coBonds::kSemiannually;
constexpr auto kAnnual = coBonds::kAnnually;
constexpr auto k30 = coBonds::kBasis30360;
constexpr auto kActual = coBonds::kBasisActual;

TEST(BondSensitivity, DurationsAndConvexityAtTheYieldToMaturity) {
    const SensitivityCase cases[] = {
        // The spreadsheet's examples: DURATION 5.993775 and MDURATION 5.73567 for 8 % at
        // 9 % over eight years from 1 January 2008; DURATION 10.9191453 for thirty years and
        // a half from 1 July 2018; DURATION 7.24649 from 17 March 1989 to 1999 at 7 % and
        // 8 %; DURATION 4.0954 from 1 January 1990 to 1995 at 10 % and 8 %.
        {Terms{"eight years", Day(2008, 1, 1), Day(2016, 1, 1), kSemi, kActual, 8}, 9,
         5.993774955545, 5.735669813919, 41.957602835835},
        {Terms{"thirty years and a half", Day(2018, 7, 1), Day(2048, 1, 1), kSemi, kActual, 8}, 9,
         10.919145281592, 10.448942853198, 187.585275705387},
        {Terms{"ten years", Day(1989, 3, 17), Day(1999, 3, 17), kSemi, kActual, 7}, 8,
         7.246493207440, 6.967781930231, 62.429708978025},
        {Terms{"five years, 30/360", Day(1990, 1, 1), Day(1995, 1, 1), kSemi, k30, 10}, 8,
         4.095449412042, 3.937932126963, 19.370500196889},
        // Between coupon dates.
        {Terms{"175 of 180 days to run", Day(2025, 1, 20), Day(2030, 7, 15), kSemi, k30, 6}, 5.5,
         4.761334239965, 4.633901936706, 25.687964668193},
        {Terms{"end of February", Day(2024, 5, 15), Day(2030, 2, 28), kSemi, k30, 6}, 5,
         4.943683930982, 4.823106274129, 28.095207432084},
        {Terms{"annual, actual days", Day(2027, 4, 5), Day(2031, 12, 15), kAnnual, kActual, 3},
         3.75, 4.407293806661, 4.247994030517, 22.876622570780},
        // One payment left, and no coupons: the Macaulay duration is the time to maturity
        // itself, 115 / 360 and 5 + 175 / 360 years.
        {Terms{"last period", Day(2030, 3, 20), Day(2030, 7, 15), kSemi, k30, 6}, 4, 115.0 / 360,
         0.313180827887, 0.251602244626},
        {Terms{"no coupon", Day(2025, 1, 20), Day(2030, 7, 15), kSemi, k30, 0}, 5.5,
         5 + 175.0 / 360, 5.339280886726, 31.106110599878},
    };
    for (const SensitivityCase& c : cases) {
        SCOPED_TRACE(c.name);
        BondEngine engine;
        const coBonds& priced = engine.PricedAt(c, c.yield);
        EXPECT_NEAR(priced.MacaulayDuration, c.macaulay, 1e-9);
        EXPECT_NEAR(priced.ModifiedDuration, c.modified, 1e-9);
        EXPECT_NEAR(priced.Convexity, c.convexity, 1e-8);

        // From the price instead: the same figures at the yield found.
        const coBonds& yielded = engine.YieldedAt(c, priced.Price);
        EXPECT_NEAR(yielded.MacaulayDuration, c.macaulay, 1e-8);
        EXPECT_NEAR(yielded.Convexity, c.convexity, 1e-7);
    }
}

TEST(BondSensitivity, MeasuredAtTheYieldToMaturityNotTheCall) {
    // Callable at 104 on its maturity date, the bond's durations are those of its own
    // payments at its yield to maturity of 5.35202999387 %, not of the call.
    BondEngine engine;
    BondInputs bond = testing::JulyBond(Day(2012, 4, 15), 5.5);
    bond.maturity = Day(2020, 10, 15);
    bond.callDate = bond.maturity;
    bond.callPrice = 104;
    bond.price = 101;
    const coBonds& solved = engine.Solve(bond);
    EXPECT_NEAR(solved.MacaulayDuration, 6.911699475514, 1e-8);
    EXPECT_NEAR(solved.ModifiedDuration, 6.731561870336, 1e-8);
    EXPECT_NEAR(solved.Convexity, 54.774750743773, 1e-7);
}

TEST(BondSensitivity, ModifiedDurationIsThePricesSlope) {
    // The modified duration is the price's relative fall for a rise in the yield, and the
    // convexity its bend: checked on the bond's own prices a basis point either side (a
    // central difference, good to a few millionths here).
    BondEngine engine;
    const BondRedemption bond{
        coBonds::kSemiannually, Day(2025, 3, 20), Day(2040, 7, 15), 6.5, 100, 100};
    const auto dirty = [&](long double yield) {
        const double clean = engine.bonds.PriceFromYield(bond, yield);
        const auto count = engine.bonds.Periods(bond.settlement, bond.date, bond.frequency);
        return clean + 6.5 * count.accrualDays / 360.0;
    };
    const double at = dirty(5.0L);
    const double up = dirty(5.01L);
    const double down = dirty(4.99L);
    const coBonds::Sensitivity sensitivity = engine.bonds.SensitivityAt(bond, 5.0L);
    EXPECT_NEAR(sensitivity.modified, (down - up) / (2 * 0.0001 * at), 1e-5);
    EXPECT_NEAR(sensitivity.convexity, (up + down - 2 * at) / (0.0001 * 0.0001 * at), 1e-2);
    EXPECT_NEAR(sensitivity.modified, sensitivity.macaulay / 1.025, 1e-12);
}

} // namespace
} // namespace quarvex::engines
