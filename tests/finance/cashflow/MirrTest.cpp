// Modified internal rates of return, checked against a spreadsheet's MIRR (its documented
// example) and against the definition worked outside the program.
#include "base/FinanceErrors.h"
#include "finance/cashflow/TCalcMIRR.h"
#include "framework/dates/Calendar.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarvex::engine {
namespace {

// Every flow gets 0 in its first field, and only the amount varies from case to case.
std::vector<TPeriodicCashFlow> Periodic(const std::vector<double>& amounts) {
    std::vector<TPeriodicCashFlow> list;
    for (double amount : amounts) {
        list.push_back({0, amount});
    }
    return list;
}

// The same amounts a year of 365 days apart.
std::vector<TDatedCashFlow> Yearly(const std::vector<double>& amounts) {
    std::vector<TDatedCashFlow> list;
    for (std::size_t k = 0; k < amounts.size(); ++k) {
        // Dates step exactly 365 days from 1 January 1900, so flow k lies k years of 365 days out.
        // Each case is then checked against one expected rate in both its periodic and its dated
        // form.
        list.push_back({dates::DMYToDayNumber(1, 1, 1900) + static_cast<int>(365 * k), amounts[k]});
    }
    return list;
}

// Both rates and the expected result are written in percent. The loop divides the rates by 100
// before each call and multiplies the result by 100 before comparing.
struct MirrCase {
    const char* name;
    std::vector<double> amounts;
    double finance; // percent
    double reinvest;
    double expected; // percent
};

TEST(TCalcMIRR, Rates) {
    const std::vector<double> boat = {-120000, 39000, 30000, 21000, 37000, 46000};
    const std::vector<MirrCase> cases = {
        // The spreadsheet's documented example: 12.61 % over five years, -4.80 % over three,
        // 13.48 % reinvested at 14 %.
        {"five years", boat, 10, 12, 12.60941303659051},
        {"three years", {-120000, 39000, 30000, 21000}, 10, 12, -4.804465524998081},
        {"reinvested at 14 %", boat, 10, 14, 13.475911082831482},
        // Flows with two rates of return (10 % and 20 %) have one MIRR.
        {"two rates of return", {-100, 230, -132}, 10, 10, 10.000000000000009},
        {"manual's example",
         {-130000, 7000, -10000, 20000, 20000, 20000, 12000, -8000, 178500},
         10,
         10,
         9.523873840091369},
    };
    const TCalcMIRR mirr;
    for (const MirrCase& c : cases) {
        // The division is done in double and then widened to long double, so a finance rate of 10
        // becomes 0.1.
        const long double finance = c.finance / 100;
        const long double reinvest = c.reinvest / 100;
        // The tolerance of 1e-9 is in percentage points, because the fraction returned has already
        // been scaled by 100.
        EXPECT_NEAR(static_cast<double>(mirr.MIRR(Periodic(c.amounts), finance, reinvest) * 100),
                    c.expected, 1e-9)
            << c.name;
        EXPECT_NEAR(static_cast<double>(mirr.DatedMIRR(Yearly(c.amounts), finance, reinvest) * 100),
                    c.expected, 1e-9)
            << c.name << ", dated";
    }
}

// Each list lacks an outlay, a return or both (empty, one outlay, returns only, outlays only, all
// zeros), and both forms must refuse it with EFinError.
TEST(TCalcMIRR, ListsWithoutOutlayOrReturn) {
    const TCalcMIRR mirr;
    const std::vector<std::vector<double>> lists = {
        {}, {-100}, {100, 50, 50}, {-100, -50}, {0, 0, 0}};
    for (const auto& amounts : lists) {
        // The size only labels a failure; it is not unique, since two of the lists hold three
        // amounts.
        EXPECT_THROW(mirr.MIRR(Periodic(amounts), 0.1L, 0.1L), EFinError) << amounts.size();
        EXPECT_THROW(mirr.DatedMIRR(Yearly(amounts), 0.1L, 0.1L), EFinError) << amounts.size();
    }
    // A finance rate of -100 % must raise EFinError with this exact message, not return a value.
    try {
        mirr.MIRR(Periodic({-100, 110}), -1.0L, 0.1L);
        FAIL() << "a finance rate of -100 %";
    } catch (const EFinError& error) {
        EXPECT_STREQ(error.what(), "Sorry, can't derive MIRR.");
    }
    // The second date falls a month before the first, which raises EDateSequenceError rather than
    // EFinError.
    const std::vector<TDatedCashFlow> early = {{dates::DMYToDayNumber(1, 6, 2001), -100},
                                               {dates::DMYToDayNumber(1, 5, 2001), 110}};
    EXPECT_THROW(mirr.DatedMIRR(early, 0.1L, 0.1L), EDateSequenceError);
}

} // namespace
} // namespace quarvex::engine
