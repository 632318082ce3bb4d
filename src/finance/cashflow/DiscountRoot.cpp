#include "finance/cashflow/DiscountRoot.h"

#include "finance/EngineTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace quarvex::engine::cashflow {

namespace {

// Newton stops when its step is below this many units of u (a continuously compounded rate);
// the rates shown carry at most a few decimals of a percent.
constexpr double kRelativeTolerance = 1e-13;
constexpr double kNewtonFinish = 1e-8;
// Newton stops when the error its step leaves is estimated below this many units of u.
constexpr double kEstimatedError = 1e-12;

// What an end of the range says of the root.
enum class End { Holds, IsRoot, RootBeyond };

} // namespace

DiscountRoot::DiscountRoot(std::span<const double> ticks, std::span<const double> amounts,
                           double scale)
    : terms_(ticks, amounts, scale) {}

DiscountRoot::DiscountRoot(DiscountTerms terms) : terms_(std::move(terms)) {}

void DiscountRoot::Evaluate(double u, double& psi, double& slope) const {
    PsiOf(terms_.At(u, terms_.FirstChange()), psi, slope);
}

void DiscountRoot::PsiOf(const DiscountTerms::Sums& sums, double& psi, double& slope) {
    // With one sign change each group's sum has one sign: their sizes are the groups' values.
    const double early = std::fabs(sums.early);
    const double late = std::fabs(sums.late);
    if (early == 0 || late == 0) {
        psi = late == 0 ? -std::numeric_limits<double>::infinity()
                        : std::numeric_limits<double>::infinity();
        slope = std::numeric_limits<double>::quiet_NaN();
        return;
    }
    psi = std::log(late) - std::log(early);
    slope = sums.earlyMoment / sums.early - sums.lateMoment / sums.late;
}

std::optional<double> DiscountRoot::Solve(double uGuess, double uMin, double uMax) const {
    if (!terms_.Finite() || terms_.SignChanges() != 1 || !(uMin < uMax)) {
        return std::nullopt;
    }
    const double start =
        std::isfinite(uGuess) ? std::clamp(uGuess, uMin, uMax) : 0.5 * (uMin + uMax);
    return Search(start, uMin, uMax);
}

std::optional<double> DiscountRoot::Solve(double uMin, double uMax) const {
    if (!terms_.Finite() || terms_.SignChanges() != 1 || !(uMin < uMax)) {
        return std::nullopt;
    }
    double psi = 0;
    double slope = 0;
    PsiOf(terms_.AtZero(), psi, slope);
    const double start = -psi / slope;
    return Search(std::isfinite(start) ? std::clamp(start, uMin, uMax) : 0, uMin, uMax);
}

std::optional<double> DiscountRoot::Search(double u, double uMin, double uMax) const {
    // psi > 0 below the root, psi < 0 above it. The bracket [low, high] holds the root; an end
    // not yet known to is an end of the range, looked at when the search needs it.
    double low = uMin;
    double high = uMax;
    bool lowKnown = false;
    bool highKnown = false;
    const auto lookAtEnd = [&](bool lowEnd) {
        double psi = 0;
        double slope = 0;
        Evaluate(lowEnd ? uMin : uMax, psi, slope);
        if (psi == 0) {
            return End::IsRoot;
        }
        if (std::isnan(psi) || (lowEnd ? psi < 0 : psi > 0)) {
            return End::RootBeyond;
        }
        (lowEnd ? lowKnown : highKnown) = true;
        return End::Holds;
    };
    // Makes sure of the ends asked for; false when the root is at one (`root`) or beyond.
    std::optional<double> root;
    const auto endsHold = [&](bool lowEnd, bool highEnd) {
        for (const bool atLow : {true, false}) {
            if (!(atLow ? lowEnd && !lowKnown : highEnd && !highKnown)) {
                continue;
            }
            const End end = lookAtEnd(atLow);
            if (end != End::Holds) {
                if (end == End::IsRoot) {
                    root = atLow ? uMin : uMax;
                }
                return false;
            }
        }
        return true;
    };

    double psi = 0;
    double slope = 0;
    double step = uMax - uMin;
    double previousStep = step;
    // The point evaluated before, for the curvature of psi.
    double previousU = std::numeric_limits<double>::quiet_NaN();
    double previousSlope = 0;
    Evaluate(u, psi, slope);
    for (int tries = 0; tries < MaxTries; ++tries) {
        if (std::isnan(psi)) {
            return std::nullopt;
        }
        if (psi == 0) {
            return u;
        }
        if (psi > 0) {
            low = u;
            lowKnown = true;
        } else {
            high = u;
            highKnown = true;
        }
        double next = u - psi / slope;
        const bool newtonUsable = std::isfinite(next) && next > low && next < high &&
                                  std::fabs(2 * psi) <= std::fabs(previousStep * slope);
        if (!newtonUsable) {
            // Halving needs both ends.
            if (!endsHold(true, true)) {
                return root;
            }
            next = 0.5 * (low + high);
        }
        previousStep = step;
        step = next - u;
        const double scale = std::max(1.0, std::fabs(next));
        // Newton converges quadratically and psi is nearly straight: after a Newton step this
        // small, the next one would be far below the tolerance.
        const double finish = newtonUsable ? kNewtonFinish * scale : kRelativeTolerance * scale;
        // Newton's error after a step s is about |psi'' / (2 psi')| s^2, psi'' taken from the
        // slopes of the last two points (and the estimate taken four times, to be safe).
        const double curvature = std::fabs((slope - previousSlope) / (u - previousU));
        const bool closeEnough = newtonUsable && 2 * curvature * step * step <=
                                                     kEstimatedError * scale * std::fabs(slope);
        previousU = u;
        previousSlope = slope;
        if (std::fabs(step) <= finish || closeEnough || high - low <= kRelativeTolerance * scale) {
            // A root found at an end of the range may lie beyond it.
            if (!endsHold(next - uMin <= finish, uMax - next <= finish)) {
                return root;
            }
            return next;
        }
        u = next;
        Evaluate(u, psi, slope);
    }
    return std::nullopt;
}

} // namespace quarvex::engine::cashflow
