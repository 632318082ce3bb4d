#include "finance/cashflow/DiscountTerms.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <numeric>

namespace quarvex::engine::cashflow {

namespace {

// Weights below this leave no trace in a sum of money amounts whose first term has weight 1.
constexpr double kNegligibleWeight = 1e-250;

int SignOf(double value) {
    return (value > 0) - (value < 0);
}

// A sweep along the terms in one direction: the weight reached and the sums taken. Every
// weight is scaled by exp(u * t_ref), t_ref being the time of the first term of an amount for
// u >= 0 and of the last for u < 0, so that no weight exceeds 1; the weights only shrink along
// a sweep, which ends once they are negligible (before they reach the very slow subnormal
// numbers).
struct Sweep {
    double weight = 1;
    bool alive = true;
    double sum = 0;
    double moment = 0;
};

// Adds the terms first, first + step, ... up to (not including) end to the sweep, each reached
// from the one before by factorOf(k); the first one keeps the sweep's weight when `weighFirst`
// is false. The sums are kept in locals, which stay in registers.
template <class AmountOf, class FactorOf>
void Add(Sweep& sweep, std::ptrdiff_t first, std::ptrdiff_t end, std::ptrdiff_t step,
         bool weighFirst, const double* time, AmountOf amountOf, FactorOf factorOf) {
    double weight = sweep.weight;
    bool alive = sweep.alive;
    double sum = 0;
    double moment = 0;
    for (std::ptrdiff_t k = first; alive && k != end; k += step) {
        if (k != first || weighFirst) {
            weight *= factorOf(k);
            alive = weight > kNegligibleWeight;
            if (!alive) {
                break;
            }
        }
        const double value = amountOf(k) * weight;
        sum += value;
        moment += value * time[k];
    }
    sweep.weight = weight;
    sweep.alive = alive;
    sweep.sum += sum;
    sweep.moment += moment;
}

} // namespace

// Numbers the distinct gaps between terms as they come. Gaps of a whole number of ticks (days,
// periods) are looked up in a table; others are searched for.
class DiscountTerms::GapTable {
public:
    GapTable(std::vector<double>& distinct, double scale) : distinct_(distinct), scale_(scale) {
        whole_.fill(kUnseen);
    }

    std::uint8_t IndexOf(double tickGap) {
        // Schedules repeat their gaps: most often the last one again.
        if (tickGap != lastTickGap_) {
            lastTickGap_ = tickGap;
            lastIndex_ = Lookup(tickGap);
        }
        return lastIndex_;
    }

private:
    static constexpr std::size_t kWholeGaps = 400;
    static constexpr std::uint8_t kUnseen = kDirectGap - 1;
    static_assert(kMaxDistinctGaps < kUnseen);

    std::uint8_t Lookup(double tickGap) {
        // (A conversion to an integer and back, where floor may be a call.)
        const bool whole = tickGap >= 0 && tickGap < kWholeGaps &&
                           tickGap == static_cast<double>(static_cast<std::size_t>(tickGap));
        if (!whole) {
            return Find(tickGap * scale_);
        }
        std::uint8_t& index = whole_[static_cast<std::size_t>(tickGap)];
        if (index == kUnseen) {
            index = Find(tickGap * scale_);
        }
        return index;
    }

    std::uint8_t Find(double gap) {
        // The gap in ticks times the scale keeps equal gaps bit-for-bit equal.
        const auto found = std::find(distinct_.begin(), distinct_.end(), gap);
        if (found != distinct_.end()) {
            return static_cast<std::uint8_t>(found - distinct_.begin());
        }
        if (distinct_.size() < kMaxDistinctGaps) {
            distinct_.push_back(gap);
            return static_cast<std::uint8_t>(distinct_.size() - 1);
        }
        return kDirectGap;
    }

    std::vector<double>& distinct_;
    double scale_;
    std::array<std::uint8_t, kWholeGaps> whole_{};
    double lastTickGap_ = -1;
    std::uint8_t lastIndex_ = kDirectGap;
};

DiscountTerms::DiscountTerms(std::vector<double> ticks, std::vector<double> amounts, double scale)
    : time_(std::move(ticks)), amount_(std::move(amounts)) {
    Prepare(scale);
}

DiscountTerms::DiscountTerms(std::span<const double> ticks, std::span<const double> amounts,
                             double scale)
    : DiscountTerms(std::vector<double>(ticks.begin(), ticks.end()),
                    std::vector<double>(amounts.begin(), amounts.end()), scale) {}

void DiscountTerms::Prepare(double scale) {
    const std::size_t count = std::min(time_.size(), amount_.size());
    time_.resize(count);
    amount_.resize(count);
    const auto notAfter = [](double a, double b) {
        return !(a < b);
    };
    const bool strictlyIncreasing =
        std::adjacent_find(time_.begin(), time_.end(), notAfter) == time_.end();
    if (!strictlyIncreasing && !std::is_sorted(time_.begin(), time_.end())) {
        SortByTime();
    }
    const bool signsFound = strictlyIncreasing ? CountSigns() : CountSignsOfGroups();
    if (!signsFound) {
        time_.clear();
        amount_.clear();
        return;
    }
    NumberGaps(scale);
    if (zeroKnown_) {
        // Taken in ticks.
        zero_.earlyMoment *= scale;
        zero_.lateMoment *= scale;
    } else {
        zero_ = At(0, firstChange_);
    }
}

void DiscountTerms::SortByTime() {
    const std::size_t count = time_.size();
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return time_[a] < time_[b]; });
    std::vector<double> time(count);
    std::vector<double> amount(count);
    for (std::size_t i = 0; i < count; ++i) {
        time[i] = time_[order[i]];
        amount[i] = amount_[order[i]];
    }
    time_.swap(time);
    amount_.swap(amount);
}

// Everything is counted in locals, which stay in registers, and without branches where the
// outcome changes from flow to flow.
bool DiscountTerms::CountSigns() {
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    const double* time = time_.data();
    const double* amount = amount_.data();
    bool notFinite = false;
    int previousSign = 0;
    int signChanges = 0;
    std::size_t first = kNone;
    std::size_t last = 0;
    std::size_t firstChange = 0;
    // The sums at u = 0, where every weight is 1, split at the first change.
    bool changed = false;
    Sums zero;
    for (std::size_t i = 0; i < time_.size(); ++i) {
        const double value = amount[i];
        notFinite |= !(std::fabs(time[i]) <= DBL_MAX) | !(std::fabs(value) <= DBL_MAX);
        const int sign = SignOf(value);
        const bool change = sign * previousSign < 0;
        signChanges += change;
        if (change && signChanges == 1) {
            firstChange = i;
            changed = true;
        }
        previousSign = sign != 0 ? sign : previousSign;
        last = sign != 0 ? i : last;
        first = first == kNone && sign != 0 ? i : first;
        const double late = changed ? value : 0;
        zero.late += late;
        zero.lateMoment += late * time[i];
        zero.early += value - late;
        zero.earlyMoment += (value - late) * time[i];
    }
    finite_ = !notFinite;
    if (notFinite || first == kNone) {
        return false;
    }
    first_ = first;
    last_ = last;
    firstChange_ = firstChange;
    signChanges_ = signChanges;
    zero_ = zero;
    zeroKnown_ = true;
    return true;
}

bool DiscountTerms::CountSignsOfGroups() {
    // Flows at one time share their weight: their sign is that of their sum.
    const std::size_t count = time_.size();
    bool anyAmount = false;
    int previousSign = 0;
    for (std::size_t i = 0; i < count;) {
        const std::size_t group = i;
        const double tick = time_[i];
        double merged = 0;
        while (i < count && time_[i] == tick) {
            merged += amount_[i++];
        }
        if (!std::isfinite(tick) || !std::isfinite(merged)) {
            finite_ = false;
            return false;
        }
        const int sign = SignOf(merged);
        if (sign == 0) {
            continue;
        }
        if (!anyAmount) {
            first_ = group;
            anyAmount = true;
        }
        last_ = i - 1;
        if (previousSign != 0 && sign != previousSign && ++signChanges_ == 1) {
            firstChange_ = group;
        }
        previousSign = sign;
    }
    return anyAmount;
}

void DiscountTerms::NumberGaps(double scale) {
    const std::size_t count = time_.size();
    double* time = time_.data();
    gapIndex_.resize(count);
    std::uint8_t* gapIndex = gapIndex_.data();
    GapTable gaps(distinctGaps_, scale);
    bool uniform = true;
    gapIndex[0] = kDirectGap;
    for (std::size_t k = 1; k < count; ++k) {
        gapIndex[k] = gaps.IndexOf(time[k] - time[k - 1]);
        uniform = uniform && gapIndex[k] == 0;
        time[k - 1] *= scale;
    }
    time[count - 1] *= scale;
    uniformGaps_ = uniform;
}

class DiscountTerms::Walk {
public:
    Walk(const DiscountTerms& terms, double u) : terms_(terms), decay_(-std::fabs(u)) {
        for (std::size_t j = 0; j < terms.distinctGaps_.size(); ++j) {
            factor_[j] = std::exp(decay_ * terms.distinctGaps_[j]);
        }
    }

    // Terms from..to-1 in time order (u >= 0).
    template <class AmountOf>
    void Forward(std::size_t from, std::size_t to, Sweep& sweep, AmountOf amountOf) const {
        if (from >= to) {
            return;
        }
        const bool weighFirst = from != terms_.first_;
        const auto first = static_cast<std::ptrdiff_t>(from);
        const auto end = static_cast<std::ptrdiff_t>(to);
        const double* time = terms_.time_.data();
        if (terms_.uniformGaps_) {
            const double factor = factor_[0];
            Add(sweep, first, end, 1, weighFirst, time, amountOf,
                [factor](std::ptrdiff_t) { return factor; });
            return;
        }
        // The factor from term k - 1 to term k.
        Add(sweep, first, end, 1, weighFirst, time, amountOf,
            [this](std::ptrdiff_t k) { return Factor(k); });
    }

    // Terms to-1 down to from (u < 0).
    template <class AmountOf>
    void Backward(std::size_t from, std::size_t to, Sweep& sweep, AmountOf amountOf) const {
        if (from >= to) {
            return;
        }
        const bool weighFirst = to != terms_.last_ + 1;
        // The factor from term k + 1 to term k.
        Add(sweep, static_cast<std::ptrdiff_t>(to) - 1, static_cast<std::ptrdiff_t>(from) - 1, -1,
            weighFirst, terms_.time_.data(), amountOf,
            [this](std::ptrdiff_t k) { return Factor(k + 1); });
    }

private:
    // The factor between term k - 1 and term k.
    double Factor(std::ptrdiff_t k) const {
        const std::uint8_t index = terms_.gapIndex_[k];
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
    const std::size_t low = first_;
    const std::size_t high = last_ + 1;
    split = std::clamp(split, low, high);
    const Walk walk(*this, u);
    const double* amount = amount_.data();
    const auto amountOf = [amount](std::ptrdiff_t k) {
        return amount[k];
    };
    Sweep sweep;
    const auto take = [&sweep](double& sum, double& moment) {
        sum = sweep.sum;
        moment = sweep.moment;
        sweep.sum = 0;
        sweep.moment = 0;
    };
    if (u >= 0) {
        walk.Forward(low, split, sweep, amountOf);
        take(sums.early, sums.earlyMoment);
        walk.Forward(split, high, sweep, amountOf);
        take(sums.late, sums.lateMoment);
    } else {
        walk.Backward(split, high, sweep, amountOf);
        take(sums.late, sums.lateMoment);
        walk.Backward(low, split, sweep, amountOf);
        take(sums.early, sums.earlyMoment);
    }
    return sums;
}

double DiscountTerms::SizeAt(double u) const {
    if (amount_.empty()) {
        return 0;
    }
    const Walk walk(*this, u);
    const double* amount = amount_.data();
    const auto sizeOf = [amount](std::ptrdiff_t k) {
        return std::fabs(amount[k]);
    };
    Sweep sweep;
    if (u >= 0) {
        walk.Forward(first_, last_ + 1, sweep, sizeOf);
    } else {
        walk.Backward(first_, last_ + 1, sweep, sizeOf);
    }
    return sweep.sum;
}

} // namespace quarvex::engine::cashflow
