#pragma once

#include <vector>

namespace quarvex::ui {

// The ticks of a chart's axis that a reader takes in at a glance: a step of 1, 2 or 5 times a
// power of ten, never more than `most` ticks, every tick a different whole number where the
// axis counts (payment numbers, years).
struct AxisTicks {
    double first = 0; // the first tick, at or below the lowest value
    double step = 1;
    int count = 0; // ticks from `first`, the last at or above the highest value

    double Last() const { return first + step * (count - 1); }
    std::vector<double> Values() const;
};

// The ticks over the values from `low` to `high` (in either order). `whole`: the step is a
// whole number, 1 at least.
AxisTicks NiceTicks(double low, double high, int most, bool whole);

// Which of `count` categories (the years under a bar chart) carry their label, so that labels
// `width` wide never run into each other on an axis `room` wide: every one when they fit, else
// every 2nd, 5th, 10th, ... from the first.
int CategoryLabelStep(int count, double width, double room);

} // namespace quarvex::ui
