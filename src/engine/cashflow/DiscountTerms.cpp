#include "engine/cashflow/DiscountTerms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace quarvex::engine::cashflow {

namespace {

// Weights below this leave no trace in a sum of money amounts whose first term has weight 1.
constexpr double kNegligibleWeight = 1e-250;

int SignOf(double value) {
    return (value > 0) - (value < 0);
}

} // namespace

// Numbers the distinct gaps between terms as they come. Gaps of a whole number of ticks (days,
// periods) are looked up in a table; others are searched for.
class DiscountTerms::GapTable {
public:
    GapTable(std::vector<double>& distinct, double scale) : distinct_(distinct), scale_(scale) {
        whole_.fill(kUnseen);
    }

    std::uint32_t IndexOf(double tickGap) {
        const bool whole = tickGap >= 0 && tickGap < kWholeGaps && tickGap == std::floor(tickGap);
        if (!whole) {
            return Find(tickGap * scale_);
        }
        std::uint32_t& index = whole_[static_cast<std::size_t>(tickGap)];
        if (index == kUnseen) {
            index = Find(tickGap * scale_);
        }
        return index;
    }

private:
    static constexpr std::size_t kWholeGaps = 1024;
    static constexpr std::uint32_t kUnseen = kDirectGap - 1;

    std::uint32_t Find(double gap) {
        // The gap in ticks times the scale keeps equal gaps bit-for-bit equal.
        const auto found = std::find(distinct_.begin(), distinct_.end(), gap);
        if (found != distinct_.end()) {
            return static_cast<std::uint32_t>(found - distinct_.begin());
        }
        if (distinct_.size() < kMaxDistinctGaps) {
            distinct_.push_back(gap);
            return static_cast<std::uint32_t>(distinct_.size() - 1);
        }
        return kDirectGap;
    }

    std::vector<double>& distinct_;
    double scale_;
    std::array<std::uint32_t, kWholeGaps> whole_{};
};

DiscountTerms::DiscountTerms(std::span<const double> ticks, std::span<const double> amounts,
                             double scale) {
    const std::size_t count = std::min(ticks.size(), amounts.size());
    std::vector<std::size_t> order;
    const bool sorted = std::is_sorted(ticks.begin(), ticks.begin() + count);
    if (!sorted) {
        order.resize(count);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return ticks[a] < ticks[b]; });
    }
    const auto at = [&](std::size_t position) {
        return sorted ? position : order[position];
    };

    time_.reserve(count);
    amount_.reserve(count);
    size_.reserve(count);
    gapIndex_.reserve(count);
    GapTable gaps(distinctGaps_, scale);
    double previousTick = 0;
    int previousSign = 0;
    std::size_t position = 0;
    while (position < count) {
        const double tick = ticks[at(position)];
        double merged = 0;
        while (position < count && ticks[at(position)] == tick) {
            merged += amounts[at(position)];
            ++position;
        }
        if (!std::isfinite(tick) || !std::isfinite(merged)) {
            finite_ = false;
            break;
        }
        const int sign = SignOf(merged);
        if (sign == 0) {
            continue;
        }
        if (previousSign != 0 && sign != previousSign) {
            ++signChanges_;
            if (signChanges_ == 1) {
                firstChange_ = amount_.size();
            }
        }
        previousSign = sign;

        std::uint32_t gapIndex = kDirectGap;
        if (!amount_.empty()) {
            gapIndex = gaps.IndexOf(tick - previousTick);
            uniformGaps_ = uniformGaps_ && gapIndex == 0;
        }
        time_.push_back(tick * scale);
        amount_.push_back(merged);
        size_.push_back(std::fabs(merged));
        gapIndex_.push_back(gapIndex);
        previousTick = tick;
    }
}

namespace {

// The weights of a run of terms and the sums they give. Every weight is scaled by
// exp(u * t_ref), t_ref being the earliest time for u >= 0 and the latest for u < 0, so that no
// weight exceeds 1; the weights only shrink along a run, so a run ends once they are negligible
// (before they reach the very slow subnormal numbers).
struct Run {
    const double* amount;
    const double* time;
    double weight = 1;
    bool alive = true;
    double sum = 0;
    double moment = 0;
};

// Adds the terms k = first, first + direction, ... up to (not including) end, each reached by
// factorOf(k) from the one before; the first one is added with the run's weight as it is when
// `weighFirst` is false. The sums are kept in locals, which stay in registers.
template <class FactorOf>
void Sweep(Run& run, std::ptrdiff_t first, std::ptrdiff_t end, std::ptrdiff_t direction,
           bool weighFirst, FactorOf factorOf) {
    const double* amount = run.amount;
    const double* time = run.time;
    double weight = run.weight;
    double sum = 0;
    double moment = 0;
    bool alive = run.alive;
    for (std::ptrdiff_t k = first; alive && k != end; k += direction) {
        if (k != first || weighFirst) {
            weight *= factorOf(k);
            alive = weight > kNegligibleWeight;
            if (!alive) {
                break;
            }
        }
        const double value = amount[k] * weight;
        sum += value;
        moment += value * time[k];
    }
    run.weight = weight;
    run.alive = alive;
    run.sum += sum;
    run.moment += moment;
}

} // namespace

class DiscountTerms::Walk {
public:
    Walk(const DiscountTerms& terms, double u) : terms_(terms), decay_(-std::fabs(u)) {
        for (std::size_t j = 0; j < terms.distinctGaps_.size(); ++j) {
            factor_[j] = std::exp(decay_ * terms.distinctGaps_[j]);
        }
    }

    // Terms from..to-1 in time order (u >= 0); term 0 has weight 1.
    void Forward(std::size_t from, std::size_t to, Run& run) const {
        if (from >= to) {
            return;
        }
        const auto first = static_cast<std::ptrdiff_t>(from);
        const auto end = static_cast<std::ptrdiff_t>(to);
        if (terms_.uniformGaps_) {
            const double factor = factor_[0];
            Sweep(run, first, end, 1, from > 0, [factor](std::ptrdiff_t) { return factor; });
            return;
        }
        // The factor from term k - 1 to term k.
        Sweep(run, first, end, 1, from > 0, [this](std::ptrdiff_t k) { return Factor(k); });
    }

    // Terms to-1 down to from (u < 0); the last term has weight 1.
    void Backward(std::size_t from, std::size_t to, Run& run) const {
        if (from >= to) {
            return;
        }
        const bool last = to == terms_.amount_.size();
        // The factor from term k + 1 to term k.
        Sweep(run, static_cast<std::ptrdiff_t>(to) - 1, static_cast<std::ptrdiff_t>(from) - 1, -1,
              !last, [this](std::ptrdiff_t k) { return Factor(k + 1); });
    }

private:
    // The factor between term k - 1 and term k.
    double Factor(std::ptrdiff_t k) const {
        const std::uint32_t index = terms_.gapIndex_[k];
        return index == kDirectGap ? std::exp(decay_ * (terms_.time_[k] - terms_.time_[k - 1]))
                                   : factor_[index];
    }

    const DiscountTerms& terms_;
    double decay_;
    std::array<double, kMaxDistinctGaps> factor_{};
};

DiscountTerms::Sums DiscountTerms::At(double u, std::size_t split) const {
    Sums sums;
    if (amount_.empty()) {
        return sums;
    }
    const Walk walk(*this, u);
    Run run{amount_.data(), time_.data()};
    const auto take = [&run](double& sum, double& moment) {
        sum = run.sum;
        moment = run.moment;
        run.sum = 0;
        run.moment = 0;
    };
    if (u >= 0) {
        walk.Forward(0, split, run);
        take(sums.early, sums.earlyMoment);
        if (run.alive) {
            walk.Forward(split, amount_.size(), run);
        }
        take(sums.late, sums.lateMoment);
    } else {
        walk.Backward(split, amount_.size(), run);
        take(sums.late, sums.lateMoment);
        if (run.alive) {
            walk.Backward(0, split, run);
        }
        take(sums.early, sums.earlyMoment);
    }
    return sums;
}

double DiscountTerms::SizeAt(double u) const {
    if (amount_.empty()) {
        return 0;
    }
    const Walk walk(*this, u);
    Run run{size_.data(), time_.data()};
    if (u >= 0) {
        walk.Forward(0, size_.size(), run);
    } else {
        walk.Backward(0, size_.size(), run);
    }
    return run.sum;
}

} // namespace quarvex::engine::cashflow
