/*
 * Picks axis tick spacings of 1, 2 or 5 times a power of ten, both for a chart's value axes and
 * for thinning category labels. NiceTicks starts from the smallest such step that spreads the
 * range over at most `most` ticks. It then widens that step until the rounded-out range fits.
 * CategoryLabelStep applies the same step rule to how many categories one label needs.
 */
#include "ui/amortization/ChartTicks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quarvex::ui {

namespace {

// The steps that read, within one power of ten.
constexpr std::array<double, 3> kMantissas = {1, 2, 5};

// The smallest step of 1, 2 or 5 times a power of ten that is at least `least`.
double StepAtLeast(double least) {
    // Example: least 19.4 gives power 10; 10 is too small, so the result is 20.
    double power = std::pow(10.0, std::floor(std::log10(least)));
    for (;;) {
        for (const double mantissa : kMantissas) {
            // The tolerance keeps a least that floating error pushed a hair above a nice step,
            // such as 2.0000000000001, on that step.
            if (mantissa * power >= least * (1 - 1e-12)) {
                return mantissa * power;
            }
        }
        power *= 10;
    }
}

} // namespace

std::vector<double> AxisTicks::Values() const {
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(first + step * i);
    }
    return values;
}

AxisTicks NiceTicks(double low, double high, int most, bool whole) {
    if (low > high) {
        std::swap(low, high);
    }
    most = std::max(most, 2);
    if (!std::isfinite(low) || !std::isfinite(high)) {
        // A non-finite bound yields the two ticks 0 and 1.
        return {0, 1, 2};
    }
    double span = high - low;
    if (span <= 0) {
        // A zero span still needs a step: 1 for whole numbers, else the size of the value, so 500
        // to 500 with most 5 gets ticks 400 and 600.
        span = whole ? 1 : std::max(std::fabs(high), 1.0);
    }
    double step = StepAtLeast(span / (most - 1));
    if (whole) {
        // Rounding can take a fractional step to 0, hence the floor of 1.
        step = std::max(1.0, std::round(step));
    }
    for (;;) {
        const double first = std::floor(low / step) * step;
        const double last = std::ceil(high / step) * step;
        // Example: 0 to 97 with most 6 gives step 20, first 0, last 100 and count 6, which fits.
        const int count = static_cast<int>(std::lround((last - first) / step)) + 1;
        if (count <= most || count < 2) {
            return {first, step, std::max(count, 2)};
        }
        // From 20 this gives 50, and from 50 it gives 100.
        step = StepAtLeast(step * 1.5); // the next step that reads
    }
}

int CategoryLabelStep(int count, double width, double room) {
    if (count <= 1 || width <= 0 || room <= 0) {
        return 1;
    }
    const double perCategory = room / count;
    // Example: 30 labels 40 wide on 600 pixels leave 20 per category, so least is 2 and every 2nd
    // label shows.
    const double least = width / perCategory;
    return least <= 1 ? 1 : static_cast<int>(StepAtLeast(least));
}

} // namespace quarvex::ui
