// Where a value lies along a control and which value a pointer position means.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vistaform/SliderTravel.hpp"

namespace {

using namespace ZRVistaformControls;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(SliderTravel, RangesTheWrongWayRoundEqualOrNoNumberCollapseToTheirLowerBound) {
    struct Case {
        double lower, upper;
        ClosedRange<double> expected;
    };
    const Case cases[] = {
        {0, 100, {0, 100}}, {100, 0, {100, 100}}, {5, 5, {5, 5}},
        {nan, 10, {0, 10}},  {3, nan, {3, 3}},     {-inf, 4, {0, 4}}, {2, inf, {2, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(usableRange(c.lower, c.upper), c.expected) << c.lower << "..." << c.upper;
    }
}

TEST(SliderTravel, AValuesFractionIsItsPlaceInTheRangeKeptToTheEnds) {
    struct Case {
        double value;
        ClosedRange<double> range;
        double expected;
    };
    const Case cases[] = {
        {0, {0, 100}, 0},    {100, {0, 100}, 1},  {25, {0, 100}, 0.25}, {-10, {0, 100}, 0}, {130, {0, 100}, 1},
        {60, {40, 80}, 0.5}, {nan, {0, 100}, 0}, {7, {5, 5}, 0},        {5, {5, 5}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(fractionOf(c.value, c.range), c.expected) << c.value;
    }
}

TEST(SliderTravel, ValuesSnapToTheStepGridFromTheLowerBoundAndStayInTheRange) {
    struct Case {
        double fraction;
        ClosedRange<double> range;
        double step;
        double expected;
    };
    const Case cases[] = {
        {0, {0, 100}, 1, 0},          {1, {0, 100}, 1, 100},         {0.5, {0, 100}, 1, 50},
        {0.254, {0, 100}, 1, 25},     {0.256, {0, 100}, 1, 26},      {0.26, {0, 100}, 10, 30},
        {-0.5, {0, 100}, 1, 0},       {1.5, {0, 100}, 1, 100},       {0.3, {3, 13}, 2, 7},
        // The top of a range off the grid is still the end of the travel.
        {1, {0, 10}, 4, 10},          {0.25, {0, 1}, 0, 0.25},       {0.25, {0, 1}, nan, 0.25},
        {0.25, {0, 1}, -1, 0.25},     {nan, {0, 100}, 1, 0},         {0.7, {5, 5}, 1, 5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(valueAt(c.fraction, c.range, c.step), c.expected) << c.fraction << " step " << c.step;
    }
    EXPECT_DOUBLE_EQ(snapped(nan, {2, 9}, 1), 2);
}

TEST(SliderTravel, AHandleTravelsBetweenTheInsetsAndThePointerHoldsItsCentre) {
    const SliderTravel travel{200, 8, 2};
    EXPECT_DOUBLE_EQ(travel.distance(), 188);
    EXPECT_DOUBLE_EQ(travel.handleOffset(0), 2);
    EXPECT_DOUBLE_EQ(travel.handleOffset(1), 190);
    EXPECT_DOUBLE_EQ(travel.handleOffset(0.5), 96);
    struct Case {
        double position, expected;
    };
    const Case cases[] = {{6, 0}, {194, 1}, {100, 0.5}, {0, 0}, {-40, 0}, {300, 1}, {nan, 0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(travel.fractionAt(c.position), c.expected) << c.position;
    }
    // No room to travel: the handle stays at the start.
    const SliderTravel cramped{10, 8, 2};
    EXPECT_DOUBLE_EQ(cramped.distance(), 0);
    EXPECT_DOUBLE_EQ(cramped.fractionAt(9), 0);
    EXPECT_DOUBLE_EQ(cramped.handleOffset(1), 2);
}

} // namespace
