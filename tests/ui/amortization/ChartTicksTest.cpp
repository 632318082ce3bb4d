// The ticks of the schedule chart's axes, worked out by hand: steps of 1, 2 or 5 times a power
// of ten that cover the values, never more than asked for.
#include "ui/amortization/ChartTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace quarvex::ui {
namespace {

bool Reads(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step)));
    const double mantissa = step / power;
    return std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 ||
           std::fabs(mantissa - 5) < 1e-9;
}

TEST(ChartTicksTest, StepsReadAndCoverTheValues) {
    const struct {
        const char* what;
        double low, high;
        int most;
        bool whole;
        AxisTicks expected;
    } cases[] = {
        {"the last year of a monthly loan", 349, 360, 8, true, {348, 2, 7}},
        {"a year of one or two payments", 359, 360, 8, true, {359, 1, 2}},
        {"a single payment", 360, 360, 8, true, {360, 1, 2}},
        {"a 30-year loan's payments", 0, 360, 8, true, {0, 100, 5}},
        {"a daily schedule's payments", 1, 14600, 8, true, {0, 5000, 4}},
        {"a balance of 200 000", 0, 200000, 6, true, {0, 50000, 5}},
        {"a balance of 1 264.14", 0, 1264.14, 6, true, {0, 500, 4}},
        {"amounts below one unit", 0, 0.7, 6, false, {0, 0.2, 5}},
        {"in either order", 200000, 0, 6, true, {0, 50000, 5}},
    };
    for (const auto& c : cases) {
        const AxisTicks ticks = NiceTicks(c.low, c.high, c.most, c.whole);
        EXPECT_DOUBLE_EQ(ticks.first, c.expected.first) << c.what;
        EXPECT_DOUBLE_EQ(ticks.step, c.expected.step) << c.what;
        EXPECT_EQ(ticks.count, c.expected.count) << c.what;

        EXPECT_LE(ticks.count, c.most) << c.what;
        EXPECT_LE(ticks.first, std::min(c.low, c.high)) << c.what;
        EXPECT_GE(ticks.Last(), std::max(c.low, c.high)) << c.what;
        EXPECT_TRUE(Reads(ticks.step)) << c.what << ": " << ticks.step;
        if (c.whole) {
            // Whole numbers, each once: never "359 359 359 359 360".
            std::set<long long> labels;
            for (const double value : ticks.Values()) {
                EXPECT_EQ(value, std::round(value)) << c.what;
                labels.insert(std::llround(value));
            }
            EXPECT_EQ(labels.size(), static_cast<std::size_t>(ticks.count)) << c.what;
        }
    }
}

// Forty years under a chart 500 pixels wide, labels 30 wide: every 5th year ("24", "29", ...)
// keeps clear of the next, where all forty would run together.
TEST(ChartTicksTest, YearLabelsThatWouldRunTogetherAreThinned) {
    EXPECT_EQ(CategoryLabelStep(10, 30, 500), 1);
    EXPECT_EQ(CategoryLabelStep(16, 30, 500), 1);
    EXPECT_EQ(CategoryLabelStep(17, 30, 500), 2);
    EXPECT_EQ(CategoryLabelStep(40, 30, 500), 5);
    EXPECT_EQ(CategoryLabelStep(400, 30, 500), 50);
    EXPECT_EQ(CategoryLabelStep(0, 30, 500), 1);
    for (const int years : {5, 17, 31, 41, 51}) {
        const int every = CategoryLabelStep(years, 30, 500);
        EXPECT_GE(500.0 / years * every, 30) << years << " years, every " << every;
    }
}

} // namespace
} // namespace quarvex::ui
