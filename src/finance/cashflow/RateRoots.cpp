#include "finance/cashflow/RateRoots.h"

#include "finance/EngineTypes.h"

#include <algorithm>
#include <cmath>

namespace quarvex::engine::cashflow {

namespace {

// A present value at most this part of the sum of the flows' discounted sizes is zero.
constexpr double kZeroValue = 1e-9;
// Roots are refined until Newton's step is below this (relative to u, at least absolute).
constexpr double kRootTolerance = 1e-14;
constexpr int kRefineSteps = 60;
// Roots closer than this, in u times the list's span, are one.
constexpr double kSameRoot = 1e-7;

// The scan's grid, in z = u times the list's span (the present value changes on the scale of
// one unit of z): steps of kFineStep up to kFineEnd on either side of zero, then steps of
// kGrowth times the distance from zero.
constexpr double kFineStep = 0.01;
constexpr double kFineEnd = 0.5;
constexpr double kGrowth = 0.02;
// Halvings that place a turn of the present value within its grid step.
constexpr int kTurnHalvings = 40;

int SignOf(double value) {
    return (value > 0) - (value < 0);
}

double Tolerance(double u) {
    return kRootTolerance * std::max(1.0, std::fabs(u));
}

bool IsZeroAt(const DiscountTerms& terms, double u, double value) {
    return std::fabs(value) <= kZeroValue * terms.SizeAt(u);
}

// Newton's steps in u from a point near a root, to full precision; the root only when the
// present value is zero there.
std::optional<double> Refine(const DiscountTerms& terms, double u) {
    for (int step = 0; step < kRefineSteps; ++step) {
        const DiscountTerms::Sums sums = terms.At(u);
        if (sums.Value() == 0) {
            return u;
        }
        // f' = -moment
        const double change = sums.Value() / sums.Moment();
        if (!std::isfinite(change)) {
            break;
        }
        u += change;
        if (std::fabs(change) <= Tolerance(u)) {
            break;
        }
    }
    if (!std::isfinite(u) || !IsZeroAt(terms, u, terms.At(u).Value())) {
        return std::nullopt;
    }
    return u;
}

// The root between a and b, the present value having the sign `signAtA` at a and the other at
// b: Newton's steps kept inside the bracket, which is halved when a step would leave it.
double SolveBracket(const DiscountTerms& terms, double a, double b, int signAtA) {
    double low = a;
    double high = b;
    double u = 0.5 * (a + b);
    for (int tries = 0; tries < MaxTries; ++tries) {
        const DiscountTerms::Sums sums = terms.At(u);
        const double value = sums.Value();
        if (value == 0) {
            return u;
        }
        (SignOf(value) == signAtA ? low : high) = u;
        double next = u + value / sums.Moment();
        if (!(next > low && next < high)) {
            next = 0.5 * (low + high);
        }
        if (std::fabs(next - u) <= Tolerance(next) || high - low <= Tolerance(next)) {
            return next;
        }
        u = next;
    }
    return 0.5 * (low + high);
}

// Where the present value turns between a and b: its moment (minus its slope) has the sign
// `signAtA` at a and the other at b.
double TurningPoint(const DiscountTerms& terms, double a, double b, int signAtA) {
    for (int halving = 0; halving < kTurnHalvings; ++halving) {
        const double middle = 0.5 * (a + b);
        (SignOf(terms.At(middle).Moment()) == signAtA ? a : b) = middle;
    }
    return 0.5 * (a + b);
}

std::vector<double> GridPoints(double span, double uMin, double uMax) {
    std::vector<double> distances;
    for (double z = kFineStep; z < kFineEnd; z += kFineStep) {
        distances.push_back(z);
    }
    const double farthest = std::max(-uMin, uMax) * span;
    for (double z = kFineEnd; z < farthest; z *= 1 + kGrowth) {
        distances.push_back(z);
    }
    std::vector<double> points = {uMin};
    for (auto d = distances.rbegin(); d != distances.rend(); ++d) {
        if (-*d / span > uMin) {
            points.push_back(-*d / span);
        }
    }
    if (uMin < 0 && uMax > 0) {
        points.push_back(0);
    }
    for (const double d : distances) {
        if (d / span < uMax) {
            points.push_back(d / span);
        }
    }
    points.push_back(uMax);
    return points;
}

} // namespace

std::optional<double> NewtonRoot(const DiscountTerms& terms, double start, double floor,
                                 double tolerance) {
    if (!terms.Finite() || terms.Size() == 0) {
        return std::nullopt;
    }
    double x = start;
    double x0 = x;
    int passes = 0;
    do {
        x0 = x <= -1 ? floor : x;
        const DiscountTerms::Sums sums = terms.At(std::log1p(x0));
        if (sums.Moment() == 0) {
            return std::nullopt; // a flat present value
        }
        // F(x) = sum a_k (1 + x)^-t_k, F'(x) = -moment / (1 + x)
        x = x0 + (1 + x0) * sums.Value() / sums.Moment();
        if (!std::isfinite(x)) {
            return std::nullopt;
        }
        ++passes;
    } while (std::fabs(x - x0) >= tolerance && passes <= MaxTries);
    if (passes > MaxTries) {
        return std::nullopt;
    }
    return Refine(terms, std::log1p(x <= -1 ? floor : x));
}

std::vector<double> AllRoots(const DiscountTerms& terms, double uMin, double uMax) {
    std::vector<double> roots;
    const double span = terms.Span();
    if (!terms.Finite() || terms.SignChanges() == 0 || !(span > 0) || !(uMin < uMax)) {
        return roots;
    }
    const std::vector<double> points = GridPoints(span, uMin, uMax);
    std::vector<DiscountTerms::Sums> sums;
    sums.reserve(points.size());
    for (const double u : points) {
        sums.push_back(terms.At(u));
    }
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double a = points[i];
        const double b = points[i + 1];
        const int signA = SignOf(sums[i].Value());
        const int signB = SignOf(sums[i + 1].Value());
        if (signA == 0) {
            roots.push_back(a);
            continue;
        }
        if (signB == -signA) {
            roots.push_back(SolveBracket(terms, a, b, signA));
            continue;
        }
        const int turnA = SignOf(sums[i].Moment());
        if (signB == 0 || turnA == 0 || SignOf(sums[i + 1].Moment()) != -turnA) {
            continue;
        }
        // The value turns back between a and b: two roots when it crosses zero meanwhile, one
        // when it only touches it.
        const double turn = TurningPoint(terms, a, b, turnA);
        const double valueAtTurn = terms.At(turn).Value();
        if (SignOf(valueAtTurn) == -signA) {
            roots.push_back(SolveBracket(terms, a, turn, signA));
            roots.push_back(SolveBracket(terms, turn, b, -signA));
        } else if (IsZeroAt(terms, turn, valueAtTurn)) {
            roots.push_back(turn);
        }
    }
    if (sums.back().Value() == 0) {
        roots.push_back(points.back());
    }
    return roots;
}

bool SameRoot(const DiscountTerms& terms, double u1, double u2) {
    return std::fabs(u1 - u2) * std::max(terms.Span(), 1.0) <= kSameRoot;
}

} // namespace quarvex::engine::cashflow
