#include "specialized/leasebuy/YearlyMath.h"

#include "base/Rounding.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace quarvex::engines {

namespace {

// Amounts are settled in millionths before they are rounded to cents, far finer than any
// figure of the analysis and far coarser than a double's error on it.
constexpr long double kMillionths = 1000000.0L;
constexpr long long kMillionthsPerCent = 10000;
// Beyond this a count of millionths would not fit; such amounts round as doubles.
constexpr double kLargestSettled = 9.0e12;

} // namespace

Yearly SumRows(std::initializer_list<const Yearly*> rows) {
    Yearly sum((*rows.begin())->size(), 0.0);
    for (const Yearly* row : rows) {
        for (std::size_t year = 0; year < sum.size(); ++year) {
            sum[year] += (*row)[year];
        }
    }
    for (double& amount : sum) {
        amount = Cents(amount);
    }
    return sum;
}

double Total(const Yearly& row) {
    return Cents(std::accumulate(row.begin(), row.end(), 0.0));
}

double Cents(double amount) {
    // A product of cents and a percentage that lands on an exact half cent (4 960.65 x 30 % =
    // 1 488.195) rounds up as it does on paper, whatever side of the half its double lies.
    if (!(std::fabs(amount) < kLargestSettled)) {
        return engine::RoundTo(2, amount);
    }
    const long long millionths = std::llround(static_cast<long double>(amount) * kMillionths);
    const long long cents = (std::llabs(millionths) + kMillionthsPerCent / 2) / kMillionthsPerCent;
    return static_cast<double>(millionths < 0 ? -cents : cents) / 100.0;
}

Yearly OnlyIn(const AnalysisGrid& grid, int year, double amount) {
    Yearly row = grid.Zeros();
    row[static_cast<std::size_t>(year)] = amount;
    return row;
}

Yearly Scaled(const Yearly& row, double factor) {
    Yearly scaled(row.size());
    for (std::size_t year = 0; year < row.size(); ++year) {
        scaled[year] = Cents(row[year] * factor);
    }
    return scaled;
}

} // namespace quarvex::engines
