// The coupon schedule of a bond around its settlement date, and the periods and days that
// price it.
#include "engines/bonds/coBonds.h"

#include "framework/dates/DateArithmetic.h"
#include "framework/dates/MonthHelpers.h"

namespace quarvex::engines {

namespace {

int MonthsPerCoupon(std::uint8_t frequency) {
    return 12 / coBonds::CouponsPerYear(frequency);
}

// The coupon date `coupons` periods before the redemption date. Each is counted from the
// redemption date itself, keeping its day of the month where the month has it and the
// month's last day otherwise, so a schedule ending on 31 August pays on 28 (or 29) February.
dates::DayNumber CouponsBack(dates::DayNumber redemption, int coupons, int monthsPerCoupon) {
    return dates::AddMonthsClamped(redemption, -coupons * monthsPerCoupon, 0);
}

} // namespace

void coBonds::CouponDates(dates::DayNumber settlement, dates::DayNumber redemption,
                          std::uint8_t frequency) {
    const int step = MonthsPerCoupon(frequency);
    // Whole years, and for semiannual coupons a half year more when six months or more are
    // left over, step back from the redemption date to the first coupon on or after
    // settlement.
    const auto span = dates::DateDifference(settlement, redemption);
    int coupons = span ? (span->years * 12 + span->months) / step : 0;
    // Month ends can leave that count one off; the dates themselves settle it.
    while (coupons > 0 && CouponsBack(redemption, coupons, step) < settlement) {
        --coupons;
    }
    while (CouponsBack(redemption, coupons + 1, step) >= settlement) {
        ++coupons;
    }
    NextCoupon = CouponsBack(redemption, coupons, step);
    PrevCoupon = NextCoupon == settlement ? settlement : CouponsBack(redemption, coupons + 1, step);
}

coBonds::PeriodCount coBonds::Periods(dates::DayNumber settlement, dates::DayNumber redemption,
                                      std::uint8_t frequency) {
    const int perYear = CouponsPerYear(frequency);
    if (DayBasis == kBasis30360) {
        DaysInYear = 360;
    } else {
        DaysInYear = dates::IsLeapYear(dates::DayNumberToDMY(settlement).year) ? 366 : 365;
    }
    const auto span = dates::DateDifference(NextCoupon, redemption);
    const int whole = span ? (perYear == 2 ? 2 * span->years + span->months / 6 : span->years) : 0;

    PeriodCount count;
    double fraction = 0;
    if (settlement != NextCoupon) {
        if (DayBasis == kBasis30360) {
            const int periodDays = 360 / perYear;
            const int toNext = Days30360(settlement, NextCoupon);
            fraction = static_cast<double>(toNext) / periodDays;
            count.accrualDays = periodDays - toNext;
        } else {
            const int toNext = NextCoupon - settlement;
            const int periodDays = NextCoupon - PrevCoupon;
            fraction = static_cast<double>(toNext) / periodDays;
            count.accrualDays = periodDays - toNext;
        }
    }
    count.periods = whole + fraction;
    return count;
}

int coBonds::Days30360(dates::DayNumber d1, dates::DayNumber d2) {
    const int firstDay = dates::DayNumberToDMY(d1).day;
    if (firstDay == 1) {
        const auto span = dates::DateDifference(d1, d2);
        return span ? span->days + 30 * span->months : 0;
    }
    const dates::DayNumber nextMonth = dates::FirstOfNextMonth(d1);
    if (d2 >= nextMonth) {
        const auto span = dates::DateDifference(nextMonth, d2);
        return span ? (30 - firstDay) + 1 + span->days + 30 * span->months : 0;
    }
    return d2 - d1; // the same month: its actual days
}

} // namespace quarvex::engines
