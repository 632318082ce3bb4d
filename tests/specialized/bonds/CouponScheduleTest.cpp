// The coupon dates around settlement and the periods and days that price a bond. Expected
// dates and day counts are counted by hand on the calendar (30/360: every month 30 days).
#include "specialized/bonds/BondCases.h"

#include <gtest/gtest.h>

namespace quarvex::engines {
namespace {

using testing::BondEngine;
using testing::Day;

struct ScheduleCase {
    const char* name;
    dates::DayNumber settlement;
    dates::DayNumber maturity;
    std::uint8_t frequency;
    std::uint8_t basis;
    dates::DayNumber previous;
    dates::DayNumber next;
    double periods;
    int accrualDays;
    int daysInYear;
};

TEST(CouponSchedule, DatesPeriodsAndAccrualDays) {
    constexpr auto semi = coBonds::kSemiannually;
    constexpr auto annual = coBonds::kAnnually;
    constexpr auto b30 = coBonds::kBasis30360;
    constexpr auto actual = coBonds::kBasisActual;
    const ScheduleCase cases[] = {
        // Five years before a 15 July maturity: 175 of 180 days to run, 5 accrued; then 115
        // to run and 65 accrued; on the coupon date itself nothing accrued.
        {"January 20", Day(2025, 1, 20), Day(2030, 7, 15), semi, b30, Day(2025, 1, 15),
         Day(2025, 7, 15), 10 + 175.0 / 180, 5, 360},
        {"March 20", Day(2025, 3, 20), Day(2030, 7, 15), semi, b30, Day(2025, 1, 15),
         Day(2025, 7, 15), 10 + 115.0 / 180, 65, 360},
        {"on a coupon date", Day(2025, 1, 15), Day(2030, 7, 15), semi, b30, Day(2025, 1, 15),
         Day(2025, 1, 15), 11, 0, 360},
        // The first period of a bond issued on 15 July 2020: 4 months 14 days to run.
        {"first period", Day(2020, 9, 1), Day(2030, 7, 15), semi, b30, Day(2020, 7, 15),
         Day(2021, 1, 15), 19 + 134.0 / 180, 46, 360},
        // The last period: no whole period after the next coupon.
        {"last period", Day(2030, 3, 20), Day(2030, 7, 15), semi, b30, Day(2030, 1, 15),
         Day(2030, 7, 15), 115.0 / 180, 65, 360},
        // In the month of the next coupon the days are the calendar's: 15 days to 15 July.
        {"same month", Day(2025, 6, 30), Day(2030, 7, 15), semi, b30, Day(2025, 1, 15),
         Day(2025, 7, 15), 10 + 15.0 / 180, 165, 360},
        // Actual days: 182 days from 15 November 2023 to 15 May 2024, 76 of them to run; a
        // leap year counts 366 days.
        {"actual, leap year", Day(2024, 2, 29), Day(2033, 11, 15), semi, actual, Day(2023, 11, 15),
         Day(2024, 5, 15), 19 + 76.0 / 182, 106, 366},
        {"actual, common year", Day(2033, 8, 1), Day(2033, 11, 15), semi, actual, Day(2033, 5, 15),
         Day(2033, 11, 15), 106.0 / 184, 78, 365},
        // Annual coupons on 1 June: 99 days accrued of 360.
        {"annual 30/360", Day(2026, 9, 10), Day(2029, 6, 1), annual, b30, Day(2026, 6, 1),
         Day(2027, 6, 1), 2 + 261.0 / 360, 99, 360},
        {"annual actual", Day(2027, 4, 5), Day(2031, 12, 15), annual, actual, Day(2026, 12, 15),
         Day(2027, 12, 15), 4 + 254.0 / 365, 111, 365},
        // A schedule ending on 31 August pays on the last day of February.
        {"month end", Day(2025, 3, 10), Day(2030, 8, 31), semi, actual, Day(2025, 2, 28),
         Day(2025, 8, 31), 10 + 174.0 / 184, 10, 365},
        // 30/360 around the 31st: settled on 31 July after a coupon on 30 June, 30 days have
        // accrued (the 31st counts as the 30th); settled on 30 June before a coupon on 31 July
        // (after one on 31 January), 150; settled on 31 January after a coupon on the 15th,
        // 16 (the 31st is the day before the 1st of February).
        {"31st after the 30th", Day(2025, 7, 31), Day(2030, 12, 30), semi, b30, Day(2025, 6, 30),
         Day(2025, 12, 30), 10 + 150.0 / 180, 30, 360},
        {"30th before the 31st", Day(2025, 6, 30), Day(2030, 7, 31), semi, b30, Day(2025, 1, 31),
         Day(2025, 7, 31), 10 + 30.0 / 180, 150, 360},
        {"31st after the 15th", Day(2025, 1, 31), Day(2030, 7, 15), semi, b30, Day(2025, 1, 15),
         Day(2025, 7, 15), 10 + 164.0 / 180, 16, 360},
        // A coupon on the last day of February counts as paid on the 30th: 180 days to 30
        // August, the whole period.
        {"after the end of February", Day(2025, 8, 30), Day(2030, 8, 31), semi, b30,
         Day(2025, 2, 28), Day(2025, 8, 31), 10, 180, 360},
        // Maturing on the last day of its month, the bond pays on the last day of every
        // coupon month: 29 February and 31 August 2024 around 15 May, then eleven whole
        // periods to 28 February 2030; 75 days accrued (29 February counts as the 30th).
        {"maturing at the end of February", Day(2024, 5, 15), Day(2030, 2, 28), semi, b30,
         Day(2024, 2, 29), Day(2024, 8, 31), 11 + 105.0 / 180, 75, 360},
        {"end of February, actual days", Day(2024, 5, 15), Day(2030, 2, 28), semi, actual,
         Day(2024, 2, 29), Day(2024, 8, 31), 11 + 108.0 / 184, 76, 366},
        // Maturing on 30 April, it pays on 31 October: 10 days accrued by 10 November.
        {"maturing at the end of April", Day(2025, 11, 10), Day(2030, 4, 30), semi, b30,
         Day(2025, 10, 31), Day(2026, 4, 30), 8 + 170.0 / 180, 10, 360},
        // Annual coupons on the last day of February: 29 February in a leap year.
        {"annual, end of February", Day(2027, 6, 1), Day(2030, 2, 28), annual, b30,
         Day(2027, 2, 28), Day(2028, 2, 29), 2 + 269.0 / 360, 91, 360},
    };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        BondEngine engine;
        engine.bonds.DayBasis = c.basis;
        engine.bonds.CouponDates(c.settlement, c.maturity, c.frequency);
        EXPECT_EQ(engine.bonds.PrevCoupon, c.previous);
        EXPECT_EQ(engine.bonds.NextCoupon, c.next);
        const auto count = engine.bonds.Periods(c.settlement, c.maturity, c.frequency);
        EXPECT_NEAR(count.periods, c.periods, 1e-12);
        EXPECT_EQ(count.accrualDays, c.accrualDays);
        EXPECT_EQ(engine.bonds.DaysInYear, c.daysInYear);
    }
}

TEST(CouponSchedule, ThirtyDayMonths) {
    // The 30/360 US (NASD) rule as a spreadsheet's DAYS360 documents it: a count starting on
    // the last day of a month (the 31st, or the end of February) starts on the 30th; one
    // ending on the 31st ends on the 30th when it starts on the 30th or 31st, else on the 1st
    // of the next month; from the end of February to the end of February is whole months.
    // The first two are that documentation's own examples; the rest counted by hand.
    struct Case {
        dates::DayNumber from;
        dates::DayNumber to;
        int days;
    };
    const Case cases[] = {
        {Day(2008, 12, 20), Day(2009, 3, 31), 101}, {Day(2008, 2, 27), Day(2009, 3, 31), 394},
        {Day(2025, 2, 1), Day(2025, 7, 15), 164},   {Day(2025, 1, 20), Day(2025, 7, 15), 175},
        {Day(2025, 2, 28), Day(2025, 3, 1), 1},     {Day(2025, 7, 2), Day(2025, 7, 15), 13},
        {Day(2025, 1, 31), Day(2025, 2, 1), 1},     {Day(2025, 1, 31), Day(2025, 3, 1), 31},
        {Day(2024, 12, 31), Day(2025, 1, 1), 1},    {Day(2025, 1, 15), Day(2025, 1, 31), 16},
        {Day(2025, 1, 30), Day(2025, 7, 31), 180},  {Day(2025, 1, 31), Day(2025, 7, 31), 180},
        {Day(2025, 7, 30), Day(2025, 7, 31), 0},    {Day(2025, 6, 30), Day(2025, 7, 31), 30},
        {Day(2024, 2, 29), Day(2024, 5, 15), 75},   {Day(2024, 2, 28), Day(2024, 3, 1), 3},
        {Day(2024, 2, 29), Day(2025, 2, 28), 360},  {Day(2025, 2, 28), Day(2026, 2, 28), 360},
        {Day(2025, 2, 28), Day(2025, 8, 31), 180},  {Day(2025, 1, 31), Day(2025, 2, 28), 28},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(coBonds::Days30360(c.from, c.to), c.days)
            << dates::DayNumberToDMY(c.from).day << "/" << dates::DayNumberToDMY(c.from).month
            << " to " << dates::DayNumberToDMY(c.to).day << "/"
            << dates::DayNumberToDMY(c.to).month;
    }
}

} // namespace
} // namespace quarvex::engines
