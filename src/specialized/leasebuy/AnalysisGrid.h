#pragma once

#include <cstddef>
#include <vector>

namespace quarvex::engines {

// Amounts by year of the analysis: index 0 is the start, 1 to LastYear() the years.
using Yearly = std::vector<double>;

// The periods of the lease-versus-buy analysis: the horizon is the shorter of the purchase
// and the lease in payments of their common frequency; it splits into whole years and a
// partial year of the remaining payments.
struct AnalysisGrid {
    int perYear = 12;
    int horizon = 0;   // payments
    int years = 0;     // whole years
    int remainder = 0; // payments of the partial year

    static AnalysisGrid Of(int perYear, int purchasePayments, int leasePayments);

    // The year the horizon ends in: the partial year when there is one.
    int LastYear() const { return years + (remainder > 0 ? 1 : 0); }
    // The part of a yearly amount (a tax, an annual expense) that `year` carries: all of it in
    // a whole year, the share of its payments in the partial one.
    double ShareOf(int year) const {
        return year > years ? static_cast<double>(remainder) / perYear : 1.0;
    }
    // The year of payment `period` (1 to horizon).
    int YearOf(int period) const { return (period - 1) / perYear + 1; }
    // A zero for the start and each year.
    Yearly Zeros() const { return Yearly(static_cast<std::size_t>(LastYear()) + 1, 0.0); }
    // Sums per-payment amounts (index 0 is payment 1) into their years, to the cent.
    Yearly ByYear(const std::vector<double>& perPayment) const;
    // The same amount at every payment of the horizon, summed into years.
    Yearly EveryPayment(double amount) const;
};

} // namespace quarvex::engines
