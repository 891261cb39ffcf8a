/*
 * The arithmetic behind a scrubber is tested without any view: a drag distance becomes a value, an
 * accessibility step becomes a value, and reals become integers. The first two return an optional,
 * empty when there is no usable result or nothing to change. Expected values are compared exactly,
 * so a change in the order of the floating-point operations can fail a row.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "vistaform/ScrubberMath.hpp"

namespace {

using namespace ZRVistaformControls;
using Range = ClosedRange<double>;
constexpr double kHuge = std::numeric_limits<double>::max();

// The value is start + distance / sensitivity * width: 30 points over 300 in 0...100 add 10. Steps
// are counted from the minimum, so in 3...103 the value 13 is 2.5 steps of 4, which rounds up to 3
// and gives 15. A reversed range is not reordered as in clamped; it collapses to its first bound.
TEST(ScrubberMath, ADragSpansTheRangeOverTheSensitivityAndStopsAtItsEnds) {
    const struct {
        const char* name;
        double start, distance;
        Range range;
        double step, sensitivity;
        bool integral;
        std::optional<double> expected;
    } cases[] = {
        {"no move", 50, 0, {0, 100}, 0, 300, false, 50},
        {"a tenth up", 0, 30, {0, 100}, 0, 300, false, 10},
        {"half up reaches the top", 50, 150, {0, 100}, 0, 300, false, 100},
        {"half down reaches the bottom", 50, -150, {0, 100}, 0, 300, false, 0},
        {"past the top", 50, 900, {0, 100}, 0, 300, false, 100},
        {"past the bottom", 50, -900, {0, 100}, 0, 300, false, 0},
        {"negative range", 0, 75, {-1, 1}, 0, 300, false, 0.5},
        {"snapped down to the step", 50, 4, {0, 100}, 5, 300, false, 50},
        {"snapped up to the step", 50, 8, {0, 100}, 5, 300, false, 55},
        {"steps count from the minimum", 3, 30, {3, 103}, 4, 300, false, 15},
        {"whole numbers round to nearest", 2, 20, {0, 5}, 0, 300, true, 2},
        {"whole numbers round half up", 2, 30, {0, 5}, 0, 300, true, 3},
        {"a reversed range is its minimum", 40, 300, {60, 20}, 0, 300, false, 60},
        {"an empty range", 7, 120, {7, 7}, 0, 300, false, 7},
        {"no sensitivity takes the default", 0, 30, {0, 100}, 0, 0, false, 10},
        {"a range too wide for reals gives nothing", 0, 30, {-kHuge, kHuge}, 0, 300, false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScrubberMath::draggedValue(c.start, c.distance, c.range, c.step, c.sensitivity, c.integral), c.expected)
            << c.name;
    }
}

TEST(ScrubberMath, AnAccessibilityStepMovesByTheStepOrATenthAndAWholeUnitAtLeast) {
    const struct {
        const char* name;
        double current;
        bool up;
        Range range;
        double step;
        bool integral;
        std::optional<double> expected;
    } cases[] = {
        {"a tenth up", 50, true, {0, 100}, 0, false, 60},
        {"a tenth down", 50, false, {0, 100}, 0, false, 40},
        {"by the step", 50, true, {0, 100}, 1, false, 51},
        {"limited at the top", 95, true, {0, 100}, 0, false, 100},
        {"nothing beyond the top", 100, true, {0, 100}, 0, false, std::nullopt},
        {"nothing below the bottom", 0, false, {0, 100}, 0, false, std::nullopt},
        {"a whole unit where a tenth truncates back", 2, true, {0, 5}, 0, true, 3},
        {"down truncates toward zero and moves", 2, false, {0, 5}, 0, true, 1},
        {"below zero a whole unit down", -2, false, {-5, 0}, 0, true, -3},
        {"whole steps stay whole", 2, true, {0, 100}, 0, true, 12},
        {"nothing beyond the whole top", 5, true, {0, 5}, 0, true, std::nullopt},
        {"a reversed range is its minimum", 40, true, {60, 20}, 0, false, 60},
        {"at the collapsed minimum", 60, true, {60, 20}, 0, false, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScrubberMath::steppedValue(c.current, c.up, c.range, c.step, c.integral), c.expected) << c.name;
    }
}

// Converting a real outside the integer's range is undefined in C++, so the limits must be tested
// before the cast. The row 9223372036854775808.0 is one above the largest long long, which itself
// rounds to that real, so a plain "greater than" test would miss it. Halves round away from zero
// and NaN gives 0.
TEST(ScrubberMath, RealsBecomeWholeNumbersWithoutOverflow) {
    constexpr auto max = std::numeric_limits<long long>::max();
    constexpr auto min = std::numeric_limits<long long>::min();
    const struct {
        double value;
        long long truncated, rounded;
    } cases[] = {
        {2.5, 2, 3},
        {-2.5, -2, -3},
        {1e30, max, max},
        {-1e30, min, min},
        {9223372036854775808.0, max, max},
        {std::numeric_limits<double>::infinity(), max, max},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScrubberMath::truncatedInteger(c.value), c.truncated) << c.value;
        EXPECT_EQ(ScrubberMath::roundedInteger(c.value), c.rounded) << c.value;
    }
}

} // namespace
