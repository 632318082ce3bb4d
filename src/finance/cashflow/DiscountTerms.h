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
// kept in time order.
//
// At gives f and its moment m(u) = sum of a_k * t_k * exp(-u * t_k) (f' = -m) scaled by a
// positive factor that keeps every weight at most 1, so that no sum overflows at any rate; the
// factor cancels in every ratio and sign the solvers use. One exponential per distinct gap
// between the terms serves a whole sum: schedules have few distinct gaps.
namespace quarvex::engine::cashflow {

class DiscountTerms {
public:
    // Flow k lies at time ticks[k] * scale. The ticks need not be sorted; flows at equal ticks
    // count as one.
    DiscountTerms(std::vector<double> ticks, std::vector<double> amounts, double scale);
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
    // At(0, FirstChange()), taken as the terms are prepared.
    const Sums& AtZero() const { return zero_; }
    // The scaled sum of the amounts' sizes at u, against which a value counts as zero.
    double SizeAt(double u) const;

    // The terms' count; none when no amount is other than zero.
    std::size_t Size() const { return amount_.size(); }
    // Every tick and amount was a finite number.
    bool Finite() const { return finite_; }
    // Sign changes of the amounts in time order (zeros skipped, flows at one time taken
    // together), and the first term after the first change.
    int SignChanges() const { return signChanges_; }
    std::size_t FirstChange() const { return firstChange_; }
    // The time from the first flow of an amount to the last.
    double Span() const { return Size() == 0 ? 0 : time_[last_] - time_[first_]; }

private:
    class GapTable;
    class Walk;

    // Sorts the flows by time, counts the sign changes and numbers the gaps.
    void Prepare(double scale);
    void SortByTime();
    // The sign changes, the first and last terms of an amount and whether every number is
    // finite; false when there is no term to discount. CountSigns takes flows whose times
    // strictly increase; CountSignsOfGroups takes flows at one time together.
    bool CountSigns();
    bool CountSignsOfGroups();
    // The gaps' indexes, and the times scaled.
    void NumberGaps(double scale);

    static constexpr std::uint8_t kDirectGap = 0xFF;
    static constexpr std::size_t kMaxDistinctGaps = 64;

    std::vector<double> time_;
    std::vector<double> amount_;
    // Gap k (k >= 1) is time_[k] - time_[k - 1]: an index into distinctGaps_, or kDirectGap for
    // a gap beyond the first few distinct ones, whose factor is computed on its own.
    std::vector<std::uint8_t> gapIndex_;
    std::vector<double> distinctGaps_;
    bool uniformGaps_ = true; // one distinct gap: the factor is the same for every step
    Sums zero_;
    bool zeroKnown_ = false;
    // The first and last terms of an amount other than zero: the weights are scaled to 1 there.
    std::size_t first_ = 0;
    std::size_t last_ = 0;
    std::size_t firstChange_ = 0;
    int signChanges_ = 0;
    bool finite_ = true;
};

} // namespace quarvex::engine::cashflow
