/*
 * Checks the table that turns a time signature into a step grid, and the quantities derived from a
 * grid. The values of a Config are, in order, steps per bar, steps grouping, maximum bars, pages
 * per bar and the steps of four pages. A bar is measured in sixteenths and split into pages of at
 * most 16 steps, and bars are allowed as long as their pages fit into four. A signature without a
 * grid gives Config{}. Most tests ask the table directly; the last one goes through the host's
 * current signature.
 */
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

#include "ManualPatternTestSupport.hpp"

namespace manual_pattern_test {
namespace {

using Config = TWManualModeSignatureConfiguration;
constexpr auto int64Max = std::numeric_limits<std::int64_t>::max();
constexpr auto int64Min = std::numeric_limits<std::int64_t>::min();

// The page sizes cover all bars, not just the first: 5/4 has 12 and 8 steps, and with two bars
// allowed the row reads 12, 8, 12, 8. A bar of three pages leaves no room for a second one, so the
// fourth page is 0.
struct GridCase {
    std::int64_t numerator;
    std::int64_t denominator;
    Config expected;
};

// The grid for a bar that fills or exceeds the 64 steps when the denominator is 8 or less. 9/1
// would be 144 sixteenths and is cut to 64. From denominator 16 on, a bar that is too long has no
// grid instead, as 65/16 shows.
Config oneBarOf64(std::int64_t grouping) { return {64, grouping, 1, 4, 16, 16, 16, 16}; }

// At least one signature of every row family of the grid, the ends of ranges included.
const GridCase gridCases[] = {
    {1, 1, {16, 16, 4, 1, 16, 16, 16, 16}},
    {2, 1, {32, 16, 2, 2, 16, 16, 16, 16}},
    {3, 1, {48, 16, 1, 3, 16, 16, 16, 0}},
    {4, 1, oneBarOf64(16)},
    {9, 1, oneBarOf64(16)},
    {1, 2, {8, 8, 4, 1, 8, 8, 8, 8}},
    {2, 2, {16, 8, 4, 1, 16, 16, 16, 16}},
    {3, 2, {24, 8, 2, 2, 16, 8, 16, 8}},
    {4, 2, {32, 8, 2, 2, 16, 16, 16, 16}},
    {5, 2, {40, 8, 1, 3, 16, 16, 8, 0}},
    {6, 2, {48, 8, 1, 3, 16, 16, 16, 0}},
    {7, 2, {56, 8, 1, 4, 16, 16, 16, 8}},
    {8, 2, oneBarOf64(8)},
    {1, 4, {4, 4, 4, 1, 4, 4, 4, 4}},
    {3, 4, {12, 4, 4, 1, 12, 12, 12, 12}},
    {4, 4, {16, 4, 4, 1, 16, 16, 16, 16}},
    {5, 4, {20, 4, 2, 2, 12, 8, 12, 8}},
    {6, 4, {24, 4, 2, 2, 12, 12, 12, 12}},
    {7, 4, {28, 4, 2, 2, 16, 12, 16, 12}},
    {8, 4, {32, 4, 2, 2, 16, 16, 16, 16}},
    {9, 4, {36, 4, 1, 3, 12, 12, 12, 0}},
    {10, 4, {40, 4, 1, 4, 12, 12, 12, 4}},
    {12, 4, {48, 4, 1, 4, 12, 12, 12, 12}},
    {13, 4, {52, 4, 1, 4, 16, 16, 16, 4}},
    {15, 4, {60, 4, 1, 4, 16, 16, 16, 12}},
    {16, 4, oneBarOf64(4)},
    {99, 4, oneBarOf64(4)},
    {1, 8, {2, 2, 4, 1, 2, 2, 2, 2}},
    {6, 8, {12, 2, 4, 1, 12, 12, 12, 12}},
    {7, 8, {14, 2, 4, 1, 14, 14, 14, 14}},
    {8, 8, {16, 2, 4, 1, 16, 16, 16, 16}},
    {9, 8, {18, 2, 2, 2, 12, 6, 12, 6}},
    {12, 8, {24, 2, 2, 2, 12, 12, 12, 12}},
    {13, 8, {26, 2, 2, 2, 16, 10, 16, 10}},
    {16, 8, {32, 2, 2, 2, 16, 16, 16, 16}},
    {17, 8, {34, 2, 1, 3, 12, 12, 10, 0}},
    {18, 8, {36, 2, 1, 3, 12, 12, 12, 0}},
    {19, 8, {38, 2, 1, 4, 12, 12, 12, 2}},
    {24, 8, {48, 2, 1, 4, 12, 12, 12, 12}},
    {25, 8, {50, 2, 1, 4, 16, 16, 16, 2}},
    {32, 8, {64, 2, 1, 4, 16, 16, 16, 16}},
    {33, 8, oneBarOf64(2)},
    {1, 16, {1, 1, 4, 1, 1, 1, 1, 1}},
    {5, 16, {5, 1, 4, 1, 5, 5, 5, 5}},
    {16, 16, {16, 1, 4, 1, 16, 16, 16, 16}},
    {17, 16, {17, 1, 2, 2, 16, 1, 16, 1}},
    {20, 16, {20, 1, 2, 2, 16, 4, 16, 4}},
    {32, 16, {32, 1, 2, 2, 16, 16, 16, 16}},
    {33, 16, {33, 1, 1, 3, 16, 16, 1, 0}},
    {48, 16, {48, 1, 1, 3, 16, 16, 16, 0}},
    {49, 16, {49, 1, 1, 4, 16, 16, 16, 1}},
    {64, 16, {64, 1, 1, 4, 16, 16, 16, 16}},
    // Shorter notes round up to whole sixteenths.
    {3, 32, {2, 1, 4, 1, 2, 2, 2, 2}},
    {4, 32, {2, 1, 4, 1, 2, 2, 2, 2}},
    {7, 32, {4, 1, 4, 1, 4, 4, 4, 4}},
    {128, 32, {64, 1, 1, 4, 16, 16, 16, 16}},
    {9, 64, {3, 1, 4, 1, 3, 3, 3, 3}},
    {256, 64, {64, 1, 1, 4, 16, 16, 16, 16}},
    // No grid.
    {65, 16, {}},
    {129, 32, {}},
    {257, 64, {}},
    {int64Max, 32, {}},
    {int64Max, 64, {}},
    {3, 3, {}},
    {4, 0, {}},
    {4, -4, {}},
    {0, 4, {}},
    {-1, 4, {}},
    {int64Min, 16, {}},
};

// Thirty-seconds and sixty-fourths are rounded up: 7/32 is 3.5 sixteenths and becomes 4 steps,
// 9/64 is 2.25 and becomes 3. For the same reason 257/64 counts as 65 steps and has no grid. The
// int64 limits must end there too, without overflowing during the rounding.
TEST(TWManualModeSignatureConfiguration, gridOfEverySignatureFamily) {
    const TWProductionManualModeSignatureConfigurationProvider table;
    for (const auto& c : gridCases) {
        EXPECT_EQ(table.configuration(c.numerator, c.denominator), c.expected) << c.numerator << "/" << c.denominator;
    }
}

// Whatever the signature, a bar's pages hold its steps and the longest length fits 64 steps in 4 pages.
TEST(TWManualModeSignatureConfiguration, everyRowFitsTheLanePattern) {
    const TWProductionManualModeSignatureConfigurationProvider table;
    for (std::int64_t denominator : {1, 2, 4, 8, 16, 32, 64}) {
        // The range goes past 256/64, the longest bar of sixty-fourths that has a grid, so each
        // denominator is followed up to its limit and beyond.
        for (std::int64_t numerator = 1; numerator <= 300; ++numerator) {
            const auto c = table.configuration(numerator, denominator);
            // Signatures such as 65/16 have no grid, so there are no steps or pages to check.
            if (c == Config{}) continue;
            std::int64_t barSteps = 0;
            // Adds up the pages of the first bar only; for 5/4 that is 12 + 8 = 20.
            for (std::int64_t page = 0; page < c.pagesPerBar; ++page) barSteps += c.stepsPerPage(page);
            EXPECT_EQ(barSteps, c.stepsPerBar) << numerator << "/" << denominator;
            EXPECT_LE(c.maximumNumberOfPages(), 4) << numerator << "/" << denominator;
            EXPECT_LE(c.numberOfSteps(c.maximumBars), 64) << numerator << "/" << denominator;
            EXPECT_GT(c.stepsGrouping, 0) << numerator << "/" << denominator;
        }
    }
}

TEST(TWManualModeSignatureConfiguration, derivedQuantities) {
    const auto fourFour = TWProductionManualModeSignatureConfigurationProvider{}.configuration(4, 4);
    const auto fiveFour = TWProductionManualModeSignatureConfigurationProvider{}.configuration(5, 4);
    EXPECT_EQ(fiveFour.stepsPerPage(0), 12);
    EXPECT_EQ(fiveFour.stepsPerPage(1), 8);
    // A page index outside the four pages, on either side, gives 0 steps and not an error.
    EXPECT_EQ(fiveFour.stepsPerPage(4), 0);
    EXPECT_EQ(fiveFour.stepsPerPage(-1), 0);
    EXPECT_EQ(fourFour.numberOfSteps(3), 48);
    // The number of bars is limited to maximumBars: nine bars of 4/4 become four, 4 * 16 = 64. For
    // 5/4 the limit is two bars, 40 steps, and it has to apply before the multiplication, which
    // would overflow with the int64 maximum.
    EXPECT_EQ(fourFour.numberOfSteps(9), 64);
    EXPECT_EQ(fiveFour.numberOfSteps(int64Max), 40);
    // The same total is reached in two ways: four bars of one page, and two bars of two pages.
    EXPECT_EQ(fourFour.maximumNumberOfPages(), 4);
    EXPECT_EQ(fiveFour.maximumNumberOfPages(), 4);
    EXPECT_EQ(Config{}.numberOfSteps(1), 0);
}

// Nothing is refreshed between the changes, so the provider has to ask the host on each call. 6/8
// and 3/4 both have 12 steps in a bar and differ in their grouping, 2 against 4.
TEST(TWManualModeCurrentSignatureConfiguration, followsTheHostOnEveryCall) {
    ManualHost fixture;
    fixture.host->setTimeSignature(TWTimeSignature{6, 8});
    EXPECT_EQ(fixture.signatures->currentConfiguration(), (Config{12, 2, 4, 1, 12, 12, 12, 12}));
    fixture.host->setTimeSignature(TWTimeSignature{3, 4});
    EXPECT_EQ(fixture.signatures->currentConfiguration().stepsPerBar, 12);
    // A host without a time signature is treated like a signature that has no grid.
    fixture.host->setTimeSignature(std::nullopt);
    EXPECT_EQ(fixture.signatures->currentConfiguration(), Config{});
}

} // namespace
} // namespace manual_pattern_test
