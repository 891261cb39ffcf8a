/*
 * Checks how a stored pattern string is read as steps and how a single step is flipped. One
 * character as the user sees it is one step, '.' is off and anything else is on, so positions
 * count characters and not bytes. The toggler adds its offset to the index, pads the pattern to
 * the given length of 64 and replaces that one character, leaving the others as stored. A position
 * outside this length throws.
 */
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "manual_pattern/TWManualModePattern.hpp"

namespace manual_pattern_test {
namespace {

using namespace ZRTonewrightUI;

std::string dots(std::size_t n) { return std::string(n, '.'); }

// Precomposed, combining, modified emoji, flag, ill-formed byte, off step, truncated sequence (two bytes).
const std::string mixed = "\xC3\xA9" "e\xCC\x81" "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "\xFF" "." "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA" "\xE2\x82";

// An accent, a skin tone and the second half of a flag join the character before them, while
// ill-formed bytes stand alone. The truncated sequence therefore gives two steps, which makes
// eight in all.
TEST(TWManualModePatternUtilities, charactersAreWhatTheUserSees) {
    const std::vector<std::string_view> expected = {"\xC3\xA9", "e\xCC\x81", "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", "\xFF",
                                                    ".", "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA", "\xE2", "\x82"};
    EXPECT_EQ(TWManualModePatternUtilities::characters(mixed), expected);
    EXPECT_EQ(TWManualModePatternUtilities::stepStates(mixed),
              (std::vector<bool>{true, true, true, true, false, true, true, true}));
    EXPECT_EQ(TWManualModePatternUtilities::stepStates("x.a.Z"), (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(TWManualModePatternUtilities::stepStates(""), std::vector<bool>{});
}

struct ToggleCase {
    const char* name;
    std::int64_t offset;
    std::int64_t index;
    std::string pattern;
    std::string expected;
};

// The position is offset + index: 16 + 2 changes step 18, and 16 - 16 changes step 0, so a
// negative index is fine while the sum is in range. Turning a step on writes 'x', turning it off
// writes '.', whatever character was there. Padding counts characters too: the eight of the mixed
// pattern get 56 dots, although they take up more than eight bytes.
const ToggleCase toggleCases[] = {
    {"first step of an absent pattern", 0, 0, "", "x" + dots(63)},
    {"offset and index add", 16, 2, "", dots(18) + "x" + dots(45)},
    {"back off again", 16, 2, dots(18) + "x" + dots(45), dots(64)},
    {"a stored 'a' turns off", 0, 2, "..a", dots(64)},
    {"an off step turns on as 'x'", 0, 2, dots(64), "..x" + dots(61)},
    {"other characters stay", 0, 1, "aZ.y", "a..y" + dots(60)},
    {"a longer pattern keeps its length", 0, 5, "x" + dots(68) + "a", "x....x" + dots(63) + "a"},
    {"the last step", 48, 15, dots(64), dots(63) + "x"},
    {"a negative index inside the pattern", 16, -16, "", "x" + dots(63)},
    {"multi-byte: an off step among others", 0, 4, mixed,
     "\xC3\xA9" "e\xCC\x81" "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "\xFF" "x" "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA" "\xE2\x82" + dots(56)},
    {"multi-byte: a modified emoji turns off", 0, 2, mixed,
     "\xC3\xA9" "e\xCC\x81" "." "\xFF" "." "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA" "\xE2\x82" + dots(56)},
    {"multi-byte: one byte of a truncated sequence", 0, 7, mixed,
     "\xC3\xA9" "e\xCC\x81" "\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD" "\xFF" "." "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA" "\xE2" "." + dots(56)},
};

TEST(TWProductionManualModePatternBitToggler, changesOnlyTheToggledStep) {
    for (const auto& c : toggleCases) {
        const TWProductionManualModePatternBitToggler toggler(c.offset, 64);
        EXPECT_EQ(toggler.toggle(c.index, c.pattern), c.expected) << c.name;
    }
}

// Two toggles restore the text only because the on steps here are already 'x'; an 'a' would come
// back as 'x'. The patterns are at most three characters long, so 64 - size() cannot wrap around.
TEST(TWProductionManualModePatternBitToggler, twiceGivesBackTheStepPadded) {
    const TWProductionManualModePatternBitToggler toggler(0, 64);
    for (const std::string pattern : {"x.x", "...", "x"}) {
        for (std::int64_t index = 0; index < 3; ++index) {
            auto padded = pattern + dots(64 - pattern.size());
            EXPECT_EQ(toggler.toggle(index, toggler.toggle(index, pattern)), padded) << pattern << " " << index;
        }
    }
}

struct OutOfBoundsCase {
    std::int64_t offset;
    std::int64_t index;
};

// 48 + 21 = 69 would still be inside the 70 stored characters, yet it must throw, because the
// limit is the toggler's length of 64. The pairs with the int64 limits have sums that do not fit
// the type, or lie at its very end, and must be refused without relying on a wrapped sum.
const OutOfBoundsCase outOfBoundsCases[] = {
    {0, 64}, {48, 21}, {0, -1}, {16, -17}, {0, std::numeric_limits<std::int64_t>::max()},
    {1, std::numeric_limits<std::int64_t>::max()}, {-1, std::numeric_limits<std::int64_t>::min()},
    {std::numeric_limits<std::int64_t>::max(), 1},
};

TEST(TWProductionManualModePatternBitToggler, positionsOutsideThePatternThrow) {
    const std::string longPattern = dots(70);
    for (const auto& c : outOfBoundsCases) {
        const TWProductionManualModePatternBitToggler toggler(c.offset, 64);
        EXPECT_THROW((void)toggler.toggle(c.index, longPattern), TWManualModePatternBitTogglerError)
            << c.offset << " + " << c.index;
    }
}

} // namespace
} // namespace manual_pattern_test
