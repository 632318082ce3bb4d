/*
 * Checks coPreValAmt against spreadsheet figures and by compounding each result back to the
 * amount. Init is given a future amount, a period count, a compounding count per year and an
 * annual percentage rate, and Calculate fills PVA and NumYears. The tests also check which errors
 * Init raises for unusable counts and which Calculate raises for rates that wipe out the amount.
 */
#include "ExpectError.h"
#include "base/FinanceErrors.h"
#include "finance/formulas/coPreValAmt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quarvex::engine {
namespace {

using testing::ExpectError;

struct PreValCase {
    double fv;
    std::int16_t n;
    std::uint16_t cmpPyr;
    double rate;
    double pva; // a spreadsheet's PV(r / c, n, 0, -FV)
    // Expected NumYears, the period count over the compounding count: 120 / 12 gives 10 and 8 / 4
    // gives 2.
    float years;
};

// The negative amount shows that the sign carries through, giving a negative present value.
const PreValCase kCases[] = {
    {10000, 10, 1, 5, 6139.132535, 10},  {10000, 120, 12, 6, 5496.327334, 10},
    {5000, 8, 4, 9.5, 4143.989880, 2},   {250000, 30, 1, 3.25, 95771.921045, 30},
    {-1000, 24, 12, 12, -787.566127, 2},
};

TEST(coPreValAmt, MatchesTheSpreadsheetFigures) {
    for (const auto& c : kCases) {
        coPreValAmt pv;
        pv.Init(c.fv, c.n, c.cmpPyr, c.rate);
        pv.Calculate();
        SCOPED_TRACE(::testing::Message()
                     << "FV " << c.fv << " n " << c.n << " c " << c.cmpPyr << " rate " << c.rate);
        EXPECT_NEAR(pv.PVA, c.pva, 1e-6);
        EXPECT_EQ(pv.NumYears, c.years);
        // Compounding the present value forward period by period gives the amount back.
        double amount = pv.PVA;
        // At 6% compounded 12 times a year each step multiplies by 1.005, so 5496.327334 grows
        // over 120 steps back to 10000.
        for (int k = 0; k < c.n; ++k) {
            amount *= 1 + c.rate / (100.0 * c.cmpPyr);
        }
        EXPECT_NEAR(amount, c.fv, 1e-6);
    }
}

TEST(coPreValAmt, TheReferenceAmountToCents) {
    coPreValAmt pv;
    pv.Init(10000, 10, 1, 5);
    pv.Calculate();
    // 6139.132535 times 100 is 613913.2535, which rounds to 613913 and divides back to exactly the
    // double nearest 6139.13.
    EXPECT_EQ(std::round(pv.PVA * 100) / 100, 6139.13);
}

TEST(coPreValAmt, AZeroRateLeavesTheAmountAsItIs) {
    coPreValAmt pv;
    pv.Init(10000, 120, 12, 0);
    pv.Calculate();
    // With no rate there is nothing to discount, so the amount comes back unchanged.
    EXPECT_EQ(pv.PVA, 10000);
    EXPECT_EQ(pv.NumYears, 10.0f);
}

TEST(coPreValAmt, RefusesACountItCannotUse) {
    const std::pair<std::int16_t, const char*> terms[] = {{0, testing::kTermZero},
                                                          {-5, testing::kTermNegative}};
    for (const auto& [n, text] : terms) {
        coPreValAmt pv;
        // The init-capture copies the structured binding n into the lambda.
        ExpectError<EFinance>([&, n = n] { pv.Init(10000, n, 12, 6); }, text);
    }
    coPreValAmt pv;
    // A zero compounding count is reported as EInternalError, not as EFinance.
    ExpectError<EInternalError>([&] { pv.Init(10000, 12, 0, 6); }, testing::kZeroCompounding);
}

TEST(coPreValAmt, ARateThatLosesEverythingIsOutOfRange) {
    for (const double rate : {-1200.0, -2400.0}) {
        coPreValAmt pv;
        // -1200% a year over 12 compoundings is -100% a period, so each period's growth factor is
        // 0; -2400% gives -1. Init accepts both rates, and only Calculate refuses them, with PVA
        // left at 0.
        pv.Init(10000, 12, 12, rate);
        ExpectError<EFinance>([&] { pv.Calculate(); }, testing::kOutOfRange);
        EXPECT_EQ(pv.PVA, 0) << rate;
    }
    // Nearly everything lost each period: the present value overflows rather than shows inf.
    coPreValAmt pv;
    // Each period keeps 0.0001 of the amount, so 1e300 divided by 0.0001 to the 32767th power, the
    // largest int16 count, exceeds any double.
    pv.Init(1e300, 32767, 1, -99.99);
    ExpectError<EFinance>([&] { pv.Calculate(); }, testing::kOutOfRange);
}

} // namespace
} // namespace quarvex::engine
