// How a bond's price answers its yield: the durations and the convexity, from the present
// values of its coupons and redemption at the yield, each weighted by when it is paid.
#include "specialized/bonds/coBonds.h"

#include <cmath>

namespace quarvex::engines {

coBonds::Sensitivity coBonds::SensitivityAt(const BondRedemption& bond, long double yield) {
    if (!(yield > 0) || bond.settlement >= bond.date) {
        return {};
    }
    CouponDates(bond.settlement, bond.date, bond.frequency);
    const double periods = Periods(bond.settlement, bond.date, bond.frequency).periods;
    const int perYear = CouponsPerYear(bond.frequency);
    const long double v = 1 + yield * 0.01L / perYear;
    const long double coupon =
        static_cast<long double>(bond.par) * bond.couponRate * 0.01L / perYear;

    // The payments still to come, in coupon periods from settlement: the next coupon after
    // the fraction of the current period still to run, then one a period. Settled on a
    // coupon date, that day's coupon belongs to the seller, and the first comes a period on.
    const double whole = std::floor(periods);
    const bool onCoupon = bond.settlement == NextCoupon;
    const long double first = onCoupon ? 1 : periods - whole;
    const int payments = static_cast<int>(whole) + (onCoupon ? 0 : 1);

    long double value = 0;    // the price with the interest accrued
    long double weighted = 0; // each payment's present value times its time
    long double curved = 0;   // and times t (t + 1), discounted two periods more
    for (int k = 0; k < payments; ++k) {
        const long double t = first + k;
        const long double amount = coupon + (k == payments - 1 ? bond.value : 0);
        const long double present = amount / std::pow(v, t);
        value += present;
        weighted += t * present;
        curved += t * (t + 1) * present / (v * v);
    }
    if (!(value > 0)) {
        return {};
    }
    Sensitivity sensitivity;
    sensitivity.macaulay = static_cast<double>(weighted / value / perYear);
    sensitivity.modified = static_cast<double>(weighted / value / perYear / v);
    sensitivity.convexity = static_cast<double>(curved / value / (perYear * perYear));
    return sensitivity;
}

} // namespace quarvex::engines
