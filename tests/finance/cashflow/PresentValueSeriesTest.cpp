// The present value of a series of periodic cash flows and its schedule.
#include "base/FinanceErrors.h"
#include "finance/cashflow/TcoBasePV.h"
#include "framework/dates/Calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace quarvex::engine {
namespace {

using dates::DMYToDayNumber;

// Payment codes and compounding codes come from separate lists, so the same value 6 means monthly
// in each. Payment codes 0 and 11 and compounding code 12 are refused as out of range.
constexpr std::uint8_t kMonthly = 6;         // payment code: period index 5 + 1
constexpr std::uint8_t kMonthlyCompound = 6; // compounding index
constexpr std::uint8_t kQuarterlyCompound = 8;
// A compounding code of 0 is also accepted; the test below expects continuous discounting from it.
constexpr std::uint8_t kSimple = 11;

TEST(TcoBasePV, TwelveMonthlyPaymentsOfHundredAtTwelvePercent) {
    TcoBasePV engine;
    // The arguments are the start date, the number of periods, the amount, the payment code, the
    // compounding code and the annual rate in percent. Here 12 % a year gives 1 % a month.
    engine.Build(DMYToDayNumber(1, 1, 2001), 12, 100, kMonthly, kMonthlyCompound, 12);
    engine.Calculate();
    const auto& rows = engine.Schedule().Records();
    ASSERT_EQ(rows.size(), 12u);
    // The first row is discounted one whole period, so payments fall at period ends.
    EXPECT_NEAR(rows[0].PV, 99.00990099009901, 1e-9); // 100 / 1.01
    // 100 × (1 − 1.01^−12) / 0.01 = 1125.5077.
    EXPECT_NEAR(engine.PV, 1125.507747348463, 1e-9);
    EXPECT_DOUBLE_EQ(engine.TotalAmount, 1200);
    // Twelve monthly periods make 1 year.
    EXPECT_DOUBLE_EQ(engine.NumYears, 1);
    // Running figures add up row by row; each row is discounted its own number of periods.
    double running = 0;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        running += rows[k].PV;
        EXPECT_NEAR(rows[k].PV, 100 / std::pow(1.01, static_cast<double>(k + 1)), 1e-9);
        EXPECT_NEAR(rows[k].RunningPV, running, 1e-9);
        EXPECT_DOUBLE_EQ(rows[k].RunningAmount, 100.0 * static_cast<double>(k + 1));
    }
}

TEST(TcoBasePV, CompoundingChosenIsApplied) {
    struct Case {
        const char* name;
        std::uint8_t compounding;
        double expected;
    };
    // Monthly flows of 100 over a year at 12 %, by an independent computation:
    // quarterly compounding discounts at 1.03^(1/3) - 1 a month; simple interest discounts flow
    // k by 1 + 0.01 k.
    const std::vector<Case> cases = {
        {"quarterly", kQuarterlyCompound, 1126.207568585617},
        {"simple", kSimple, 1127.9466104193775},
    };
    for (const Case& c : cases) {
        TcoBasePV engine;
        engine.Build(DMYToDayNumber(1, 1, 2001), 12, 100, kMonthly, c.compounding, 12);
        engine.Calculate();
        EXPECT_NEAR(engine.PV, c.expected, 1e-9) << c.name;
    }
    // One payment with compounding code 0 is expected to be discounted by e^0.01, that is 1 % a
    // month compounded continuously.
    TcoBasePV continuous;
    continuous.Build(DMYToDayNumber(1, 1, 2001), 1, 100, kMonthly, 0, 12);
    continuous.Calculate();
    EXPECT_NEAR(continuous.PV, 100 / std::pow(2.718281828, 0.01), 1e-9);
}

TEST(TcoBasePV, RowsAreDatedLabelledAndCountedByCalendarYear) {
    TcoBasePV engine;
    // Build alone fills in each row's date, label and year; Calculate is not needed for them.
    engine.Build(DMYToDayNumber(1, 1, 2001), 14, 100, kMonthly, kMonthlyCompound, 12);
    const auto& rows = engine.Schedule().Records();
    // A label is the row number, a slash and the two-digit calendar year. Row 13 falls on 1
    // January 2002, so it reads "13/02" and has Year 2.
    EXPECT_EQ(rows[0].Label, "1/01");
    EXPECT_EQ(rows[11].Label, "12/01");
    EXPECT_EQ(rows[12].Label, "13/02");
    EXPECT_EQ(rows[12].Date, DMYToDayNumber(1, 1, 2002));
    EXPECT_EQ(rows[11].Year, 1);
    EXPECT_EQ(rows[12].Year, 2);
}

TEST(TcoBasePV, RecalculateKeepsEditedAmountsAndCalculateResetsThem) {
    TcoBasePV engine;
    engine.Build(DMYToDayNumber(1, 1, 2001), 12, 100, kMonthly, kMonthlyCompound, 12);
    engine.Calculate();

    // The calculator edits a copy of the rows, then hands it back.
    TPVSchedule edited;
    // The engine's rows are copied into the record list of a separate schedule.
    engine.Schedule().CopySchedule(&edited.Records());
    // Rows 5 to 7, counted from 1, start at 100 and grow 10 % each row. The total becomes 1200 −
    // 300 + 331 = 1231.
    edited.SetAmounts(5, 7, 10, 100); // 100, 110, 121
    engine.Recalculate(edited);
    const auto& rows = engine.Schedule().Records();
    EXPECT_DOUBLE_EQ(rows[4].Amount, 100);
    EXPECT_NEAR(rows[5].Amount, 110, 1e-9);
    EXPECT_NEAR(rows[6].Amount, 121, 1e-9);
    // The seventh row is discounted seven periods.
    EXPECT_NEAR(rows[6].PV, 121 / std::pow(1.01, 7), 1e-9);
    EXPECT_NEAR(engine.TotalAmount, 1231, 1e-9);

    // Calculate rebuilds the amounts from the Build inputs, so the edits are discarded and the
    // total returns to 1200.
    engine.Calculate();
    EXPECT_DOUBLE_EQ(engine.TotalAmount, 1200);
}

TEST(TcoBasePV, RecalculateOverItsOwnSchedule) {
    TcoBasePV engine;
    engine.Build(DMYToDayNumber(1, 1, 2001), 3, 100, kMonthly, kMonthlyCompound, 12);
    // Rows 1 to 3 are set to 50 with no growth. Recalculate is then given the engine's own
    // schedule as its source, without any Calculate beforehand.
    engine.Schedule().SetAmounts(1, 3, 0, 50);
    engine.Recalculate(engine.Schedule());
    EXPECT_DOUBLE_EQ(engine.TotalAmount, 150);
}

TEST(TcoBasePV, ZeroTermRateOrAmountIsRefused) {
    struct Case {
        std::int16_t periods;
        double amount;
        long double rate;
    };
    // Zero or negative terms, a zero amount, a zero rate and an amount of 0.00005 all fail with
    // the same message.
    for (const Case& c : {Case{0, 100, 12}, Case{-3, 100, 12}, Case{12, 0, 12}, Case{12, 100, 0},
                          Case{12, 0.00005, 12}}) {
        TcoBasePV engine;
        try {
            engine.Build(DMYToDayNumber(1, 1, 2001), c.periods, c.amount, kMonthly,
                         kMonthlyCompound, c.rate);
            // ADD_FAILURE is used so the loop goes on to check the remaining cases.
            ADD_FAILURE() << "periods " << c.periods << " amount " << c.amount;
        } catch (const EFinance& error) {
            EXPECT_STREQ(error.what(), "Too many unknowns.");
        }
    }
}

TEST(TcoBasePV, CodesOutsideTheListsAreAProgrammingError) {
    TcoBasePV engine;
    EXPECT_THROW(engine.Build(DMYToDayNumber(1, 1, 2001), 12, 100, 0, 6, 12), EInternalError);
    EXPECT_THROW(engine.Build(DMYToDayNumber(1, 1, 2001), 12, 100, 11, 6, 12), EInternalError);
    EXPECT_THROW(engine.Build(DMYToDayNumber(1, 1, 2001), 12, 100, 6, 12, 12), EInternalError);
}

TEST(TcoBasePV, CalculateWithoutRowsIsRefused) {
    TcoBasePV engine;
    // Calculate before any Build has no rows to work on and throws EFinance. Recalculate from an
    // empty schedule does the same.
    EXPECT_THROW(engine.Calculate(), EFinance);
    TPVSchedule empty;
    EXPECT_THROW(engine.Recalculate(empty), EFinance);
}

} // namespace
} // namespace quarvex::engine
