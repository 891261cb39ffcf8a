/*
 * Checks how widths and heights map to size classes, and that the classes compare and hash by
 * value. The tables put numbers on, just above and far beyond each limit, including negative sizes
 * and NaN, so a shifted limit or a changed comparison shows up at once. The layout code relies on
 * this order when it compares a class with a threshold.
 */
#include <gtest/gtest.h>

#include <limits>
#include <unordered_set>

#include "controls/layout/TWSizeClass.hpp"

namespace {

using ZRTonewrightUI::TWHorizontalSizeClass;
using ZRTonewrightUI::TWVerticalSizeClass;

// NaN compares false with every limit, so it must end in the last band of either axis.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct WidthCase {
    double width;
    TWHorizontalSizeClass expected;
};

// The limits are 322, 444, 786 and 1015, each belonging to the lower class. There are no gaps for
// fractions: 322 is xsmall and 322.5 is already small. Zero and negative widths count as xsmall.
TEST(TWHorizontalSizeClass, EachBandIncludesItsUpperLimit) {
    const WidthCase cases[] = {
        {-50, TWHorizontalSizeClass::xsmall},  {0, TWHorizontalSizeClass::xsmall},
        {322, TWHorizontalSizeClass::xsmall},  {322.5, TWHorizontalSizeClass::small},
        {323, TWHorizontalSizeClass::small},   {444, TWHorizontalSizeClass::small},
        {444.5, TWHorizontalSizeClass::medium}, {445, TWHorizontalSizeClass::medium},
        {786, TWHorizontalSizeClass::medium},  {786.5, TWHorizontalSizeClass::large},
        {787, TWHorizontalSizeClass::large},   {1015, TWHorizontalSizeClass::large},
        {1015.5, TWHorizontalSizeClass::xlarge}, {1e9, TWHorizontalSizeClass::xlarge},
        {nan, TWHorizontalSizeClass::xlarge},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TWHorizontalSizeClass(c.width), c.expected) << c.width;
    }
}

struct HeightCase {
    double height;
    TWVerticalSizeClass expected;
};

// The same rule with the limits 172 and 227: 227 is compact, 227.5 regular.
TEST(TWVerticalSizeClass, EachBandIncludesItsUpperLimit) {
    const HeightCase cases[] = {
        {-1, TWVerticalSizeClass::minimal},    {0, TWVerticalSizeClass::minimal},
        {172, TWVerticalSizeClass::minimal},   {172.5, TWVerticalSizeClass::compact},
        {227, TWVerticalSizeClass::compact},   {227.5, TWVerticalSizeClass::regular},
        {5000, TWVerticalSizeClass::regular},  {nan, TWVerticalSizeClass::regular},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TWVerticalSizeClass(c.height), c.expected) << c.height;
    }
}

// Each array lists its classes in ascending order, so the index is the expected raw value. The
// loops compare every pair, also each class with itself, which is what tells a strict comparison
// from one that includes equality.
TEST(SizeClasses, AreOrderedByTheirRawValues) {
    const TWHorizontalSizeClass horizontal[] = {TWHorizontalSizeClass::xsmall, TWHorizontalSizeClass::small,
                                                TWHorizontalSizeClass::medium, TWHorizontalSizeClass::large,
                                                TWHorizontalSizeClass::xlarge};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(horizontal[i].rawValue(), i);
        for (int j = 0; j < 5; ++j) {
            EXPECT_EQ(horizontal[i] < horizontal[j], i < j);
            EXPECT_EQ(horizontal[i] >= horizontal[j], i >= j);
        }
    }
    const TWVerticalSizeClass vertical[] = {TWVerticalSizeClass::minimal, TWVerticalSizeClass::compact,
                                            TWVerticalSizeClass::regular};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(vertical[i].rawValue(), i);
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(vertical[i] <= vertical[j], i <= j);
            EXPECT_EQ(vertical[i] > vertical[j], i > j);
        }
    }
}

// Widths 100 and 200 are both xsmall and collapse into one entry, and 900 adds large, which makes
// two. A height of 300 equals the regular constant, so one entry remains.
TEST(SizeClasses, HashByValue) {
    std::unordered_set<TWHorizontalSizeClass> horizontal{TWHorizontalSizeClass(100), TWHorizontalSizeClass(200),
                                                         TWHorizontalSizeClass(900)};
    EXPECT_EQ(horizontal.size(), 2u);
    std::unordered_set<TWVerticalSizeClass> vertical{TWVerticalSizeClass(300), TWVerticalSizeClass::regular};
    EXPECT_EQ(vertical.size(), 1u);
}

} // namespace
