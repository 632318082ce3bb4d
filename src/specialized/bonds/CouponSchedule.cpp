// The coupon schedule of a bond around its settlement date, and the periods and days that
// price it.
#include "specialized/bonds/coBonds.h"

#include "framework/dates/DateArithmetic.h"

#include <algorithm>

namespace quarvex::engines {

namespace {

int MonthsPerCoupon(std::uint8_t frequency) {
    return 12 / coBonds::CouponsPerYear(frequency);
}

bool IsMonthEnd(const dates::CalendarDate& date) {
    return date.day == dates::DaysInMonth(date.month, date.year);
}

// The coupon date `coupons` periods before the redemption date. Each is counted from the
// redemption date itself, keeping its day of the month where the month has it and the
// month's last day otherwise. A redemption on the last day of its month pays every coupon on
// the last day of its month, as the market pays it: a bond maturing on 28 February pays on
// 31 August, and on 29 February in a leap year.
dates::DayNumber CouponsBack(dates::DayNumber redemption, int coupons, int monthsPerCoupon) {
    const dates::DayNumber date =
        dates::AddMonthsClamped(redemption, -coupons * monthsPerCoupon, 0);
    if (date == dates::kNoDate || !IsMonthEnd(dates::DayNumberToDMY(redemption))) {
        return date;
    }
    const dates::CalendarDate coupon = dates::DayNumberToDMY(date);
    return dates::DMYToDayNumber(dates::DaysInMonth(coupon.month, coupon.year), coupon.month,
                                 coupon.year);
}

// How many coupon periods run from the first coupon on or after settlement to the redemption
// date.
int CouponsAfter(dates::DayNumber settlement, dates::DayNumber redemption, int step) {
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
    return coupons;
}

} // namespace

void coBonds::CouponDates(dates::DayNumber settlement, dates::DayNumber redemption,
                          std::uint8_t frequency) {
    const int step = MonthsPerCoupon(frequency);
    const int coupons = CouponsAfter(settlement, redemption, step);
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
    // Whole periods from the next coupon on, counted on the coupon dates themselves (from 31
    // August to 28 February is a whole period though the calendar counts five months).
    const int whole = CouponsAfter(settlement, redemption, MonthsPerCoupon(frequency));

    PeriodCount count;
    double fraction = 0;
    if (settlement != NextCoupon) {
        if (DayBasis == kBasis30360) {
            // The days accrued are counted from the last coupon, as accrued interest is; the
            // rest of the period's 30-day months are still to run. (Counted from settlement
            // to the next coupon instead, a settlement on the 31st would lose a day.) Never
            // more than the period: the period is then all accrued.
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
    // The US rule: a count starting on the 31st or on the last day of February starts on the
    // 30th; one ending on the last day of February after starting on the last day of
    // February ends on the 30th, and one ending on the 31st after starting on the 30th or
    // 31st ends on the 30th. Ending on the 31st after an earlier day, it counts as the 1st of
    // the next month.
    const bool fromEndOfFebruary = from.month == 2 && IsMonthEnd(from);
    const int fromDay = fromEndOfFebruary ? 30 : std::min(from.day, 30);
    int toDay = to.day;
    if ((fromEndOfFebruary && to.month == 2 && IsMonthEnd(to)) || (to.day == 31 && fromDay == 30)) {
        toDay = 30;
    }
    return 360 * (to.year - from.year) + 30 * (to.month - from.month) + (toDay - fromDay);
}

} // namespace quarvex::engines
