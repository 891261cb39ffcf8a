/*
 * Checks the arithmetic behind the knob without building any view. Tables of inputs cover making a
 * range usable, turning a value into a fraction, snapping it to steps, and turning a fraction into
 * an angle and a point. Reversed, empty, infinite and NaN inputs sit beside the ordinary ones,
 * because each function has to give a finite result for them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "vistaform/KnobMath.hpp"

namespace {

using namespace ZRVistaformControls;
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(KnobMath, ARangeThatCannotBeTurnedCollapsesToItsLowerBound) {
    struct Case {
        ClosedRange<double> given;
        ClosedRange<double> usable;
    };
    // A NaN lower bound becomes 0, while a NaN or infinite upper bound collapses to the lower one.
    // In the last case both bounds are finite, but their distance of 2e308 overflows a double, so
    // that range collapses too.
    const std::vector<Case> cases{
        {{0, 1}, {0, 1}},     {{-1, 1}, {-1, 1}},   {{5, 2}, {5, 5}},       {{3, 3}, {3, 3}},
        {{0, inf}, {0, 0}},   {{nan, 4}, {0, 4}},   {{2, nan}, {2, 2}},     {{-1e308, 1e308}, {-1e308, -1e308}},
    };
    for (const auto& c : cases) {
        const auto usable = KnobMath::usableRange(c.given);
        EXPECT_EQ(usable, c.usable) << c.given.lowerBound << "..." << c.given.upperBound;
    }
}

TEST(KnobMath, AFractionStaysWithinTheRangeAndIsZeroOnAnEmptyOne) {
    struct Case {
        double value;
        ClosedRange<double> range;
        double fraction;
    };
    // For example, 60 lies 40 above the lower bound of a range 100 wide, giving 0.4. NaN counts as
    // the lower end.
    const std::vector<Case> cases{
        {0, {0, 1}, 0},      {1, {0, 1}, 1},     {0.5, {0, 1}, 0.5},  {0, {-1, 1}, 0.5},  {-3, {0, 1}, 0},
        {7, {0, 1}, 1},      {nan, {0, 1}, 0},   {4, {5, 2}, 0},      {3, {3, 3}, 0},     {60, {20, 120}, 0.4},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(KnobMath::fraction(c.value, c.range), c.fraction) << c.value << " in " << c.range.lowerBound << "..."
                                                                           << c.range.upperBound;
    }
}

TEST(KnobMath, SnappingCountsWholeStepsFromTheLowerBound) {
    struct Case {
        double value;
        ClosedRange<double> range;
        double step;
        double snapped;
    };
    // Steps start at the lower bound, not at zero: 3.4 in 1...10 by 2 is 1.2 steps up, rounds to
    // one and gives 3. The upper bound stays reachable although 10 is no whole number of steps
    // from 1. A step that is zero, negative or NaN leaves the value unsnapped.
    const std::vector<Case> cases{
        {0.26, {0, 1}, 0.25, 0.25}, {0.38, {0, 1}, 0.25, 0.5},  {1.4, {0, 1}, 0.25, 1},   {-2, {0, 1}, 0.25, 0},
        {3.4, {1, 10}, 2, 3},       {9.9, {1, 10}, 2, 9},       {10, {1, 10}, 2, 10},     {0.123, {0, 1}, 0, 0.123},
        {0.123, {0, 1}, -1, 0.123}, {0.123, {0, 1}, nan, 0.123}, {nan, {2, 4}, 1, 2},     {8, {5, 2}, 1, 5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(KnobMath::snapped(c.value, c.range, c.step), c.snapped)
            << c.value << " in " << c.range.lowerBound << "..." << c.range.upperBound << " by " << c.step;
    }
}

TEST(KnobMath, TheIndicatorSweepsFromTheMinimumToTheMaximumAngle) {
    const auto minimum = ui::Angle::degrees(32);
    const auto maximum = ui::Angle::degrees(328);
    struct Case {
        double fraction;
        double degrees;
    };
    // The sweep is 296 degrees, so one half gives 32 + 148 = 180. Fractions outside 0...1 stop at
    // the ends, and NaN rests at the minimum.
    for (const auto& c : std::vector<Case>{{0, 32}, {0.5, 180}, {1, 328}, {-0.5, 32}, {1.5, 328}, {nan, 32}}) {
        EXPECT_NEAR(KnobMath::angle(c.fraction, minimum, maximum).degrees(), c.degrees, 1e-9) << c.fraction;
    }
}

TEST(KnobMath, AnglesRunClockwiseFromStraightDown) {
    struct Case {
        double degrees;
        ui::Point point;
    };
    // With y growing downwards, 0 degrees is below the centre and 90 is to its left.
    for (const auto& c : std::vector<Case>{{0, {10, 20}}, {90, {0, 10}}, {180, {10, 0}}, {270, {20, 10}}}) {
        const auto point = KnobMath::pointAt({10, 10}, 10, ui::Angle::degrees(c.degrees));
        EXPECT_NEAR(point.x, c.point.x, 1e-9) << c.degrees;
        EXPECT_NEAR(point.y, c.point.y, 1e-9) << c.degrees;
    }
}

} // namespace
