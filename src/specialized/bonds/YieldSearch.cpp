// The yield of a bond from its price: a quick estimate brackets the yield on a coarse grid of
// periodic rates, then halving the bracket with the full price finds it.
#include "specialized/bonds/coBonds.h"

#include <algorithm>
#include <cmath>

namespace quarvex::engines {

namespace {

// A price within this of par is taken as par.
constexpr double kParTolerance = 0.000001;
// The search ends when the price at its rate agrees to this share of the price (or par, or
// 100): far enough for the eleven decimals the yield is shown with.
constexpr double kSearchTolerance = 1e-13;
// The grid of periodic rates the bracket is sought on, and its ends.
constexpr double kBracketStep = 0.01;
constexpr double kLowestRate = 0.001;
constexpr double kHighestRate = 1;
// How far an end moves out when halving has closed the bracket on it.
constexpr double kWidening = 0.0005;

} // namespace

long double coBonds::YieldFromPrice(const BondRedemption& bond, double price) {
    if (bond.settlement >= bond.date) {
        return 0; // nothing left to yield anything
    }
    const int perYear = CouponsPerYear(bond.frequency);
    const double g = bond.couponRate * 0.01 / perYear; // periodic coupon rate
    CouponDates(bond.settlement, bond.date, bond.frequency);
    const double periods = Periods(bond.settlement, bond.date, bond.frequency).periods;
    const double coupon = bond.par * g;
    const bool repaidAtPar = std::fabs(bond.value - bond.par) <= kParTolerance;
    if (repaidAtPar && std::fabs(price - bond.value) <= kParTolerance) {
        return bond.couponRate; // at par the yield is the coupon rate
    }
    // The estimate: level coupons over the periods left, without the fraction of the current
    // period or the interest accrued in it.
    const auto estimate = [&](double r) {
        const double discount = std::pow(1 + r, -periods);
        return coupon * (1 - discount) / r + bond.value * discount;
    };
    // The estimate at the coupon rate: a price above it yields less than the coupon, one below
    // it more. Repaid at par that is par itself; repaid above or below par (a call price), it
    // is not.
    const double atCouponRate = g > 0 && !repaidAtPar ? estimate(g) : bond.value;
    const auto annual = [perYear](double r) {
        return static_cast<long double>(perYear) * r * 100;
    };
    const double tolerance =
        kSearchTolerance * std::max({100.0, std::fabs(price), std::fabs(bond.value)});

    // The yield lies between lo and hi once `bracketed`; `rate` is the last rate estimated.
    double lo = g;
    double hi = g;
    double rate = g;
    double estimated = price;
    bool bracketed = false;
    if (price > atCouponRate && g != 0) {
        // A premium: the yield is below the coupon rate. Step down from it to the floor.
        for (;; rate = std::max(rate - kBracketStep, kLowestRate)) {
            estimated = estimate(rate);
            if (!(price > estimated)) {
                lo = rate;
                bracketed = true;
                break;
            }
            if (rate <= kLowestRate) {
                break;
            }
        }
    } else if (price < atCouponRate) {
        // A discount: the yield is above the coupon rate. Step up from it to the ceiling.
        if (g == 0) {
            lo = hi = rate = kLowestRate;
        }
        for (; rate <= kHighestRate; rate += kBracketStep) {
            estimated = estimate(rate);
            if (!(price < estimated)) {
                hi = rate;
                bracketed = true;
                break;
            }
        }
    }
    if (!bracketed) {
        ReportRateOutOfRange();
        return 0;
    }
    // The estimate met the price on the grid: that rate is the yield when the full price
    // agrees (on a coupon date the two are the same).
    if (std::fabs(estimated - price) < tolerance &&
        std::fabs(PriceFromYield(bond, annual(rate)) - price) < tolerance) {
        return annual(rate);
    }

    double r = 0;
    for (int step = 1; step <= kMaxBisections; ++step) {
        r = (lo + hi) * 0.5;
        const double full = PriceFromYield(bond, annual(r));
        if (std::fabs(full - price) < tolerance) {
            return annual(r);
        }
        if (price > full) {
            hi = r;
            if (hi == lo) {
                lo -= kWidening;
            }
        } else {
            lo = r;
            if (hi == lo) {
                hi += kWidening;
            }
        }
    }
    ReportRateOutOfRange();
    return annual(r);
}

} // namespace quarvex::engines
