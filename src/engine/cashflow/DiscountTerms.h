#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// A cash-flow list made ready to be discounted at many rates, for the rate-of-return solvers.
//
// Every present value the rate solvers discount is an exponential sum
//     f(u) = sum of a_k * exp(-u * t_k)
// in the continuously compounded rate u = ln(1 + periodic rate): t_k is the time of flow k in
// periods (whole periods, days / 365, or periods after a fractional first one). The terms are
// kept in time order, flows at one time merged and zero amounts dropped.
//
// Sums gives f and its moment m(u) = sum of a_k * t_k * exp(-u * t_k) (f' = -m) scaled by a
// positive factor that keeps every weight exp(-u * t_k) at most 1, so that no sum overflows at
// any rate; the factor cancels in every ratio and sign the solvers use. One exponential per
// distinct gap between the terms serves a whole sum: schedules have few distinct gaps.
namespace quarvex::engine::cashflow {

class DiscountTerms {
public:
    // Flow k lies at time ticks[k] * scale. The ticks need not be sorted; flows at equal ticks
    // count as one. The spans are read during construction only.
    DiscountTerms(std::span<const double> ticks, std::span<const double> amounts, double scale);

    // The scaled sums at u over two runs of terms: those before `split` (early) and the rest
    // (late).
    struct Sums {
        double early = 0;
        double earlyMoment = 0;
        double late = 0;
        double lateMoment = 0;

        double Value() const { return early + late; }
        double Moment() const { return earlyMoment + lateMoment; }
    };
    Sums At(double u, std::size_t split = 0) const;
    // The scaled sum of the amounts' sizes at u, against which a value counts as zero.
    double SizeAt(double u) const;

    std::size_t Size() const { return amount_.size(); }
    // Every tick and amount was a finite number.
    bool Finite() const { return finite_; }
    // Sign changes of the amounts in time order; the first term after the first change.
    int SignChanges() const { return signChanges_; }
    std::size_t FirstChange() const { return firstChange_; }
    // The time from the first term to the last (0 for fewer than two terms).
    double Span() const { return amount_.empty() ? 0 : time_.back() - time_.front(); }

private:
    class GapTable;
    class Walk;

    static constexpr std::uint32_t kDirectGap = 0xFFFFFFFFu;
    static constexpr std::size_t kMaxDistinctGaps = 64;

    std::vector<double> time_;
    std::vector<double> amount_;
    std::vector<double> size_; // |amount|
    // Gap k (k >= 1) is time_[k] - time_[k - 1]: an index into distinctGaps_, or kDirectGap for
    // a gap beyond the first few distinct ones, whose factor is computed on its own.
    std::vector<std::uint32_t> gapIndex_;
    std::vector<double> distinctGaps_;
    bool uniformGaps_ = true; // one distinct gap: the factor is the same for every step
    std::size_t firstChange_ = 0;
    int signChanges_ = 0;
    bool finite_ = true;
};

} // namespace quarvex::engine::cashflow
