#include "amortization/summary/SeriesValues.h"

#include "amortization/AmortCodes.h"
#include "amortization/schedule/Money.h"
#include "finance/cashflow/TcoBaseFV.h"
#include "finance/cashflow/TcoBasePV.h"

#include <cstdint>
#include <exception>
#include <limits>

namespace quarvex::amortization::summary {

namespace {

// The series objects hold at most this many rows.
constexpr int kLongestSeries = std::numeric_limits<std::int16_t>::max();
const char* const kSeriesTooLong = "Too many periods for the series.";
// Deposits at period ends, no taxes, no inflation, rates charged by periods.
constexpr std::uint8_t kAtPeriodEnds = 0;
constexpr std::uint8_t kByPeriods = static_cast<std::uint8_t>(InterestBasis::Ordinary);

template <class Work> SeriesFigure Guarded(Work work) {
    try {
        return {work(), {}};
    } catch (const Exception& error) {
        return {0, error.Message()};
    }
}

} // namespace

SeriesFigure ExtraPaymentsFutureValue(const std::vector<TTransRec>& rows, int n, double rate) {
    if (n <= 0 || rows.size() < 2) {
        return {};
    }
    if (n > kLongestSeries || static_cast<std::size_t>(n) >= rows.size()) {
        return {0, kSeriesTooLong};
    }
    return Guarded([&rows, n, rate] {
        const TTransRec& first = rows[1];
        engine::TcoBaseFV series;
        series.Build(static_cast<std::int16_t>(n), first.TransDate, 0, 0, kAtPeriodEnds, kByPeriods,
                     first.CmpFreq, first.PmtFreq, rate, 0, 0);
        auto& deposits = series.Schedule().Records();
        for (int k = 1; k <= n; ++k) {
            deposits[static_cast<std::size_t>(k - 1)].Deposit =
                rows[static_cast<std::size_t>(k)].ExtraPmt;
        }
        series.Recalculate(series.Schedule());
        return Cents(series.FV);
    });
}

SeriesFigure FuturePaymentsPresentValue(const std::vector<TTransRec>& rows, int n, double rate) {
    const int last = static_cast<int>(rows.size()) - 1;
    if (n < 0 || n >= last) {
        return {}; // no payment left
    }
    if (rate == 0) {
        double sum = 0;
        for (int k = n + 1; k <= last; ++k) {
            sum = CentSum(sum + rows[static_cast<std::size_t>(k)].Pmt);
        }
        return {sum, {}};
    }
    const int count = last - n;
    if (count > kLongestSeries) {
        return {0, kSeriesTooLong};
    }
    return Guarded([&rows, n, count, rate] {
        const TTransRec& first = rows[1];
        engine::TcoBasePV series;
        // The series is built on a placeholder amount: a payment of 0 (a skipped one) is a
        // row like any other once the rows carry their own amounts.
        series.Build(rows[static_cast<std::size_t>(n) + 1].TransDate,
                     static_cast<std::int16_t>(count), 1.0, first.PmtFreq, first.CmpFreq, rate);
        auto& flows = series.Schedule().Records();
        for (int k = 1; k <= count; ++k) {
            flows[static_cast<std::size_t>(k - 1)].Amount =
                rows[static_cast<std::size_t>(n + k)].Pmt;
        }
        series.Recalculate(series.Schedule());
        return Cents(series.PV);
    });
}

} // namespace quarvex::amortization::summary
