/*
 * Builds the yearly grid for lease-versus-buy: Of clamps the inputs and splits the horizon into
 * whole years and a remainder. ByYear sums per-payment amounts into those years and rounds each
 * year to cents; EveryPayment is ByYear on a constant.
 */
#include "specialized/leasebuy/AnalysisGrid.h"

#include "specialized/leasebuy/YearlyMath.h"

#include <algorithm>

namespace quarvex::engines {

AnalysisGrid AnalysisGrid::Of(int perYear, int purchasePayments, int leasePayments) {
    AnalysisGrid grid;
    // A frequency of 1 or more keeps the division and modulo below defined. For example, 12 per
    // year with 30 purchase and 36 lease payments gives horizon 30, years 2, remainder 6, and
    // LastYear 3.
    grid.perYear = std::max(perYear, 1);
    grid.horizon = std::max(std::min(purchasePayments, leasePayments), 0);
    grid.years = grid.horizon / grid.perYear;
    grid.remainder = grid.horizon % grid.perYear;
    return grid;
}

Yearly AnalysisGrid::ByYear(const std::vector<double>& perPayment) const {
    Yearly yearly = Zeros();
    // Payments beyond the horizon, or beyond the vector's end, are ignored.
    const int count = std::min(horizon, static_cast<int>(perPayment.size()));
    for (int period = 1; period <= count; ++period) {
        yearly[static_cast<std::size_t>(YearOf(period))] +=
            perPayment[static_cast<std::size_t>(period - 1)];
    }
    for (double& amount : yearly) {
        // Rounding comes after summing, so the per-payment fractions are not rounded one by one.
        amount = Cents(amount);
    }
    return yearly;
}

Yearly AnalysisGrid::EveryPayment(double amount) const {
    return ByYear(std::vector<double>(static_cast<std::size_t>(horizon), amount));
}

} // namespace quarvex::engines
