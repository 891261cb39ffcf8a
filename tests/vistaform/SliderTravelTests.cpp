// Where a value lies along a control and which value a pointer position means.

#include <gtest/gtest.h>

#include <limits>

#include "vistaform/SliderTravel.hpp"

namespace {

using namespace ZRVistaformControls;

// NaN compares false with everything, so a plain lower < upper check or a clamp does not sort it
// out by itself.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(SliderTravel, RangesTheWrongWayRoundEqualOrNoNumberCollapseToTheirLowerBound) {
    struct Case {
        double lower, upper;
        ClosedRange<double> expected;
    };
    // A lower bound that is not finite becomes 0, and an upper bound that is not finite or not
    // above the lower one becomes the lower one. In the last case both bounds are finite, but
    // their difference of 2e308 overflows to infinity, so that range collapses too.
    const Case cases[] = {
        {0, 100, {0, 100}}, {100, 0, {100, 100}}, {5, 5, {5, 5}},
        {nan, 10, {0, 10}},  {3, nan, {3, 3}},     {-inf, 4, {0, 4}}, {2, inf, {2, 2}},
        {-1e308, 1e308, {-1e308, -1e308}}, // a span no double holds
    };
    for (const auto& c : cases) {
        EXPECT_EQ(usableRange(c.lower, c.upper), c.expected) << c.lower << "..." << c.upper;
    }
}

// 200 long, an 8-point handle 2 clear of the ends: 188 points of travel from 2.
const SliderTravel travel{200, 8, 2};

// The offset is that of the handle's leading edge: 2 + 188 * share. The value 60 in 40...80 is
// half way, which gives 2 + 94 = 96.
TEST(SliderTravel, AValuePutsTheHandleAtItsPlaceInTheRangeKeptToTheEnds) {
    EXPECT_DOUBLE_EQ(travel.distance(), 188);
    struct Case {
        double value;
        ClosedRange<double> range;
        double expected;
    };
    const Case cases[] = {
        {0, {0, 100}, 2},    {100, {0, 100}, 190}, {50, {0, 100}, 96}, {-10, {0, 100}, 2}, {130, {0, 100}, 190},
        {60, {40, 80}, 96},  {nan, {0, 100}, 2},   {7, {5, 5}, 2},     {5, {5, 5}, 2},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(travel.handleOffset(c.value, c.range), c.expected) << c.value;
    }
}

// The inverse of handleOffset, shifted by half the handle: position 100 is (100 - 2 - 4) / 188 =
// 0.5 of the range. Positions 6 and 194 are thus the two ends.
TEST(SliderTravel, ThePointerHoldsTheHandlesCentre) {
    struct Case {
        double position;
        ClosedRange<double> range;
        double expected;
    };
    const Case cases[] = {
        {6, {0, 100}, 0},     {194, {0, 100}, 100}, {100, {0, 100}, 50}, {0, {0, 100}, 0}, {-40, {0, 100}, 0},
        {300, {0, 100}, 100}, {nan, {0, 100}, 0},   {100, {40, 80}, 60}, {150, {5, 5}, 5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(travel.valueAt(c.position, c.range), c.expected) << c.position;
    }
    // No room to travel: every value lies at the start.
    const SliderTravel cramped{10, 8, 2};
    // 10 - 8 - 2 * 2 is -2, which is held at 0 so that nothing divides by it or runs backwards.
    EXPECT_DOUBLE_EQ(cramped.distance(), 0);
    EXPECT_DOUBLE_EQ(cramped.valueAt(9, {0, 100}), 0);
    EXPECT_DOUBLE_EQ(cramped.handleOffset(100, {0, 100}), 2);
}

} // namespace
