#include "specialized/bonds/coBonds.h"

#include <cmath>

namespace quarvex::engines {

double coBonds::PriceFromYield(const BondRedemption& bond, long double yield) {
    if (!(yield > 0) || bond.settlement > bond.date) {
        return 0;
    }
    CouponDates(bond.settlement, bond.date, bond.frequency);
    const double periods = Periods(bond.settlement, bond.date, bond.frequency).periods;
    const double whole = std::floor(periods);
    const long double fraction = periods - whole; // of the current period, still to run
    const int later = static_cast<int>(whole);    // coupon periods after the next coupon
    const int perYear = CouponsPerYear(bond.frequency);
    const long double v = 1 + yield * 0.01L / perYear;
    const long double coupon =
        static_cast<long double>(bond.par) * bond.couponRate * 0.01L / perYear;

    // What the bond is worth on the next coupon date: that coupon, the later ones and the
    // redemption paid with the last of them (in the last period, with the next coupon).
    long double discount = 1;
    long double laterCoupons = 0;
    for (int k = 1; k <= later; ++k) {
        discount /= v;
        laterCoupons += coupon * discount;
    }
    const long double onNextCoupon = coupon + laterCoupons + bond.value * discount;
    // Brought back to settlement, less the part of the next coupon already accrued.
    return static_cast<double>(onNextCoupon / std::pow(v, fraction) - (1 - fraction) * coupon);
}

} // namespace quarvex::engines
