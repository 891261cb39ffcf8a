/*
 * Splits a pattern into user-perceived characters and flips one step by rebuilding the string
 * character by character.
 */
#include "manual_pattern/TWManualModePattern.hpp"

#include <algorithm>
#include <memory>

#include "base/Graphemes.hpp"
#include "binding/TWSaturatingArithmetic.hpp"

namespace ZRTonewrightUI {

std::vector<std::string_view> TWManualModePatternUtilities::characters(std::string_view pattern) {
    return base::graphemes(pattern);
}

std::vector<bool> TWManualModePatternUtilities::stepStates(std::string_view pattern) {
    std::vector<bool> states;
    for (auto character : characters(pattern)) states.push_back(character != ".");
    return states;
}

std::string TWProductionManualModePatternBitToggler::toggle(std::int64_t index, const std::string& pattern) const {
    // Offset and index both come from outside: a sum past either end saturates, and is out of bounds.
    const std::int64_t position = TWSaturatingArithmetic::add(offset_, index);
    // The limit is the length given at construction, not the string's own, so a step the string
    // does not reach yet can still be toggled.
    if (position < 0 || position >= patternLength_) {
        throw TWManualModePatternBitTogglerError::outOfBoundsError;
    }
    auto characters = TWManualModePatternUtilities::characters(pattern);
    std::string result;
    result.reserve(pattern.size() + static_cast<std::size_t>(patternLength_));
    const auto count = std::max<std::int64_t>(static_cast<std::int64_t>(characters.size()), patternLength_);
    // Running to the longer of the two lengths keeps the tail of a long pattern and pads a short
    // one: with length 4, toggling position 3 of "x." gives "x..x".
    for (std::int64_t p = 0; p < count; ++p) {
        const bool stored = p < static_cast<std::int64_t>(characters.size());
        const std::string_view character = stored ? characters[static_cast<std::size_t>(p)] : std::string_view(".");
        if (p == position) {
            // Whatever was on turns off, so "A" toggled twice comes back as "x".
            result += character == "." ? "x" : ".";
        } else {
            result += character;
        }
    }
    return result;
}

} // namespace ZRTonewrightUI
