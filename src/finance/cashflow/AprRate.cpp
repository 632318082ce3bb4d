#include "finance/cashflow/AprRate.h"

#include "finance/EngineTypes.h"

#include <algorithm>
#include <cmath>

namespace quarvex::engine {

namespace {

// The search never looks at or below a rate of -99.99 % a period, as the rate iterations never
// have; a rate of 10^6 a period lies beyond anything a loan can carry.
constexpr long double kLowestRate = -0.9999L;
constexpr long double kHighestRate = 1e6L;

// Newton's steps end once they move the rate by less than this share of it (of 1 at least):
// far below the four decimals of a percent an APR is shown with.
constexpr long double kFinish = 1e-15L;
// Each halving of the bracket gains a bit; Newton's steps take a handful near the root.
constexpr int kMaxBracketedSteps = 200;
constexpr int kMaxRefiningSteps = 20;

int SignOf(long double value) {
    return (value > 0) - (value < 0);
}

bool Finished(long double step, long double rate) {
    return std::fabs(step) <= kFinish * std::max(1.0L, std::fabs(rate));
}

// A root at an end of the bracket is where the search stopped, not a rate of the flows.
bool Within(long double rate) {
    return !Finished(rate - kLowestRate, rate) && !Finished(kHighestRate - rate, rate);
}

// Flows that change sign once: the value moves one way across the whole range of rates, so
// the bracket's ends have opposite signs and its one root is found from any start.
std::optional<long double> BracketedRoot(const AprEquation& equation, long double guess) {
    // The discount factors overflow only far below 0, where the latest flow decides the sign.
    const auto signOf = [&](const AprEquation::Point& p) {
        return std::isfinite(p.value) ? SignOf(p.value) : equation.SignNearMinusOne();
    };
    // The value has one sign near -100 % and the other at rates without bound; a root beyond
    // the rates searched draws the steps to an end of the bracket.
    long double low = kLowestRate;
    long double high = kHighestRate;
    const int lowSign = equation.SignNearMinusOne();
    long double x = std::clamp(guess, low, high);
    long double step = high - low;
    long double previousStep = step;
    for (int tries = 0; tries < kMaxBracketedSteps; ++tries) {
        const AprEquation::Point p = equation.At(x);
        const int sign = signOf(p);
        if (sign == 0) {
            return x;
        }
        (sign == lowSign ? low : high) = x;
        long double next = x - p.value / p.slope;
        // Newton's step, unless it leaves the bracket or shrinks it too slowly.
        const bool newton = std::isfinite(next) && next > low && next < high &&
                            std::fabs(2 * p.value) <= std::fabs(previousStep * p.slope);
        if (!newton) {
            next = low + (high - low) / 2;
        }
        previousStep = step;
        step = next - x;
        if ((newton && Finished(step, next)) || Finished(high - low, next)) {
            return Within(next) ? std::optional<long double>(next) : std::nullopt;
        }
        x = next;
    }
    return std::nullopt;
}

// Newton's steps with the exact derivative from a point near a root, to full precision.
std::optional<long double> Refined(const AprEquation& equation, long double x) {
    for (int tries = 0; tries < kMaxRefiningSteps; ++tries) {
        const AprEquation::Point p = equation.At(x);
        if (!std::isfinite(p.value) || !std::isfinite(p.slope)) {
            return std::nullopt;
        }
        if (p.value == 0) {
            return x;
        }
        const long double next = x - p.value / p.slope;
        if (!std::isfinite(next) || next <= -1) {
            return std::nullopt;
        }
        if (Finished(next - x, next)) {
            return next;
        }
        x = next;
    }
    return x; // the last steps only stir the rounding of the sums
}

// Flows that change sign more than once: Newton's iteration of the rate solvers, from the
// guess, with a numerical derivative; the root it settles on is then refined.
std::optional<long double> NewtonFromGuess(const AprEquation& equation, long double guess) {
    long double x = guess;
    long double x0 = x;
    int tries = 0;
    do {
        x0 = x <= -1 ? kLowestRate : x;
        const long double value = equation.At(x0).value;
        const long double difference = equation.At(x0 + IrrProbe).value - value;
        if (!std::isfinite(value) || !std::isfinite(difference)) {
            return std::nullopt;
        }
        if (difference == 0) {
            tries = MaxTries; // a flat present value: no step leads anywhere
        } else {
            x = x0 - IrrProbe * value / difference;
        }
        ++tries;
    } while (std::fabs(x - x0) >= ZeroTolerance && tries <= MaxTries);
    if (tries > MaxTries || !std::isfinite(x)) {
        return std::nullopt;
    }
    return Refined(equation, x <= -1 ? kLowestRate : x);
}

} // namespace

AprEquation::AprEquation(std::span<const TOffsetCashFlow> flows, double offset) : flows_(flows) {
    whole_ = std::floor(static_cast<long double>(offset));
    fraction_ = static_cast<long double>(offset) - whole_;
    if (flows.empty()) {
        return;
    }
    // In time order; a first payment at the advance is at the same time as flow 0.
    long double first = flows[0].Amount;
    std::size_t k = 1;
    if (offset == 0 && flows.size() > 1) {
        first += flows[1].Amount;
        k = 2;
    }
    int previous = SignOf(first);
    signHigh_ = previous;
    signLow_ = previous;
    // The amounts and their moments in time before and after the first sign change. Four
    // accumulators of their own, not arrays indexed by the side: an extended value stored to
    // memory and read back at once stalls each step of a loan's hundreds of flows.
    long double sumBefore = std::fabs(first);
    long double momentBefore = 0;
    long double sumAfter = 0;
    long double momentAfter = 0;
    for (; k < flows.size(); ++k) {
        const int sign = SignOf(flows[k].Amount);
        if (sign == 0) {
            continue;
        }
        if (previous != 0 && sign != previous) {
            ++signChanges_;
        }
        if (signHigh_ == 0) {
            signHigh_ = sign;
        }
        previous = sign;
        signLow_ = sign;
        const long double time = static_cast<long double>(offset) + static_cast<long double>(k - 1);
        const long double amount = std::fabs(flows[k].Amount);
        if (signChanges_ == 0) {
            sumBefore += amount;
            momentBefore += amount * time;
        } else {
            sumAfter += amount;
            momentAfter += amount * time;
        }
    }
    if (signChanges_ == 1 && sumBefore > 0 && sumAfter > 0) {
        const long double span = momentAfter / sumAfter - momentBefore / sumBefore;
        const long double rate = (sumAfter / sumBefore - 1) / span;
        simpleRate_ = std::isfinite(rate) && rate > kLowestRate ? rate : 0;
    }
}

AprEquation::Point AprEquation::At(long double i) const {
    Point p;
    if (flows_.empty()) {
        return p;
    }
    // Payment k is discounted over t + k - 1 whole periods and the fraction.
    const long double base = 1 + i;
    const long double step = 1 / base;
    long double weight = std::pow(base, -whole_);
    long double time = whole_;
    long double sum = 0;
    long double moment = 0;
    for (std::size_t k = 1; k < flows_.size(); ++k) {
        const long double term = flows_[k].Amount * weight;
        sum += term;
        moment += term * time;
        weight *= step;
        time += 1;
    }
    const long double simple = 1 + fraction_ * i;
    p.value = flows_[0].Amount + sum / simple;
    p.slope = -sum * fraction_ / (simple * simple) - moment / (base * simple);
    return p;
}

std::optional<long double> AprPeriodicRate(std::span<const TOffsetCashFlow> flows, double offset,
                                           long double guess) {
    if (flows.size() < 2 || !std::isfinite(offset) || offset < 0) {
        return std::nullopt;
    }
    const long double start = guess == 0 || !std::isfinite(guess) ? IrrStart : guess;
    const AprEquation equation(flows, offset);
    switch (equation.SignChanges()) {
    case 0:
        return std::nullopt;
    case 1:
        // One root, whatever the start: the simple-interest rate lies near it.
        return BracketedRoot(
            equation, equation.SimpleInterestRate() != 0 ? equation.SimpleInterestRate() : start);
    default:
        return NewtonFromGuess(equation, start);
    }
}

} // namespace quarvex::engine
