/*
 * Tables of inputs and expected results pin down clamping, floored modulo and linear mapping
 * between ranges, with the weight on reversed bounds, zero divisors, NaN and infinities. The table
 * tests loop over their rows and stream the input into the failure message, so a broken row can be
 * told from its neighbours. Results that must equal a bound or zero are compared exactly; those
 * that go through rounding arithmetic are compared within a few units in the last place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "vistaform/Numeric.hpp"

namespace {

using ZRVistaformControls::clamped;
using ZRVistaformControls::ClosedRange;
using ZRVistaformControls::convert;
using ZRVistaformControls::modulo;

// NaN compares unequal even to itself, so the tables use it as an input and not as an expected
// result.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

struct ClampCase {
    double value, lower, upper, expected;
};

// The lower bound is the smaller number, not the first one given: NaN in 4...1 gives 1, just as it
// does in 1...4.
TEST(Clamped, LimitsToTheRangeWhicheverWayItsBoundsAreGiven) {
    const ClampCase cases[] = {
        {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {0, 0, 10, 0},   {10, 0, 10, 10},
        {5, 10, 0, 5}, {-1, 10, 0, 0}, {11, 10, 0, 10}, // bounds reversed
        {3, 2, 2, 2},  {nan, 1, 4, 1}, {nan, 4, 1, 1},  {-inf, 1, 4, 1}, {inf, 1, 4, 4},
    };
    for (const auto& c : cases) {
        const double result = clamped(c.value, ClosedRange<double>{c.lower, c.upper});
        EXPECT_EQ(result, c.expected) << c.value << " in " << c.lower << "..." << c.upper;
    }
}

TEST(Clamped, WorksOnIntegersUpToTheirLimits) {
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    // With the largest integer as a bound, an implementation that computed upper + 1 or a width
    // from a negative value could overflow.
    EXPECT_EQ(clamped<std::int64_t>(0, {1, max}), 1);
    EXPECT_EQ(clamped<std::int64_t>(-7, {0, max}), 0);
    EXPECT_EQ(clamped<std::int64_t>(max, {1, max}), max);
    EXPECT_EQ(clamped<std::int64_t>(3, {8, 2}), 3);
    // Checked at compile time, so clamped must stay usable in constant expressions or the build
    // stops here.
    static_assert(clamped(12, ClosedRange<int>{0, 10}) == 10);
}

struct ModuloCase {
    double value, divisor, expected;
};

// A truncating remainder of -370 by 360 is -10; adding the divisor gives 350. For 5 by -3 the
// remainder 2 becomes -1 in the same way.
TEST(Modulo, IsFlooredSoTheResultTakesTheDivisorsSign) {
    const ModuloCase cases[] = {
        {0.25, 1, 0.25},  {1.25, 1, 0.25}, {-0.25, 1, 0.75}, {-1, 1, 0},  {1, 1, 0},
        {-370, 360, 350}, {725, 360, 5},   {-5, -3, -2},     {5, -3, -1}, {0, 360, 0},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(modulo(c.value, c.divisor), c.expected) << c.value << " mod " << c.divisor;
    }
}

// Adding 1.0 to -1e-20 rounds to exactly 1.0, so the usual sign correction alone would return the
// divisor and break the half-open range.
TEST(Modulo, StaysBelowTheDivisorForTinyNegativeValues) {
    const double result = modulo(-1e-20, 1.0);
    EXPECT_GE(result, 0.0);
    EXPECT_LT(result, 1.0);
}

// An infinite divisor counts as undefined too: std::fmod(2, inf) would return 2, while modulo must
// give 0.
TEST(Modulo, GivesZeroWhereNoRemainderIsDefined) {
    const ModuloCase cases[] = {{3, 0, 0},    {-3, -0.0, 0}, {nan, 1, 0}, {inf, 1, 0},
                                {-inf, 1, 0}, {2, nan, 0},   {2, inf, 0}};
    for (const auto& c : cases) {
        const double result = modulo(c.value, c.divisor);
        EXPECT_FALSE(std::isnan(result));
        EXPECT_EQ(result, c.expected) << c.value << " mod " << c.divisor;
    }
}

struct ConvertCase {
    double value;
    ClosedRange<double> from, to;
    double expected;
};

// The position in the source is scaled onto the target without clamping. For 3 in 4...2 it is (3 -
// 4) / (2 - 4) = 0.5; for 0.25 onto 10...0 the result is 10 - 2.5 = 7.5.
TEST(Convert, MapsLinearlyAndExtrapolatesOutsideTheSource) {
    const ConvertCase cases[] = {
        {0, {0, 1}, {0.001, 0.999}, 0.001}, {1, {0, 1}, {0.001, 0.999}, 0.999}, {0.5, {0, 1}, {0.001, 0.999}, 0.5},
        {50, {0, 100}, {-1, 1}, 0},         {2, {0, 1}, {0, 10}, 20},           {-1, {0, 1}, {0, 10}, -10},
        {0.25, {0, 1}, {10, 0}, 7.5}, // a reversed target runs backwards
        {3, {4, 2}, {0, 1}, 0.5},     // so does a reversed source
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(convert(c.value, c.from, c.to), c.expected) << c.value;
    }
}

// A source of 2...2 has no width to divide by, so even the value 2, which lies on it, gives the
// target's lower bound.
TEST(Convert, AnEmptyOrUnboundedSourceOrNaNValueGivesTheTargetsLowerBound) {
    const ConvertCase cases[] = {
        {5, {2, 2}, {10, 20}, 10},   {2, {2, 2}, {10, 20}, 10}, {5, {0, inf}, {10, 20}, 10},
        {nan, {0, 1}, {10, 20}, 10}, {inf, {0, 1}, {3, 3}, 3}, // infinity times an empty target is not a number
    };
    for (const auto& c : cases) {
        const double result = convert(c.value, c.from, c.to);
        EXPECT_FALSE(std::isnan(result)) << c.value;
        EXPECT_EQ(result, c.expected) << c.value;
    }
}

} // namespace
