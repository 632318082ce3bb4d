// The coupon schedule of a bond around its settlement date, and the periods and days that
// price it.
#include "engines/bonds/coBonds.h"

#include "framework/dates/DateArithmetic.h"

#include <algorithm>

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
            // The days accrued are counted from the last coupon, as accrued interest is; the
            // rest of the period's 30-day months are still to run. (Counted from settlement
            // to the next coupon instead, a settlement on the 31st would lose a day.) A coupon
            // on the last day of February can count a day or two more than the period has:
            // the period is then all accrued.
            const int periodDays = 360 / perYear;
            const int accrued = std::clamp(Days30360(PrevCoupon, settlement), 0, periodDays);
            fraction = static_cast<double>(periodDays - accrued) / periodDays;
            count.accrualDays = accrued;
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
    const dates::CalendarDate from = dates::DayNumberToDMY(d1);
    const dates::CalendarDate to = dates::DayNumberToDMY(d2);
    // The 31st counts as the 30th when the count starts on it, and when it ends on it after
    // starting on the 30th or 31st; ending on the 31st after an earlier day, it counts as
    // the 1st of the next month.
    const int fromDay = std::min(from.day, 30);
    const int toDay = to.day == 31 && fromDay == 30 ? 30 : to.day;
    return 360 * (to.year - from.year) + 30 * (to.month - from.month) + (toDay - fromDay);
}

} // namespace quarvex::engines
