#pragma once
// Manual pattern strings: one user-perceived character per step, "." is off, anything else on.
// The editor writes "x" and ".", pads to the pattern length and leaves every other character as it is.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ZRTonewrightUI {

enum class TWManualModePatternBitTogglerError : std::uint8_t { outOfBoundsError };

class TWManualModePatternBitToggler {
public:
    virtual ~TWManualModePatternBitToggler() = default;
    // Throws TWManualModePatternBitTogglerError::outOfBoundsError for a position outside the pattern.
    virtual std::string toggle(std::int64_t index, const std::string& pattern) const = 0;
};

class TWProductionManualModePatternBitToggler : public TWManualModePatternBitToggler {
public:
    TWProductionManualModePatternBitToggler(std::int64_t offset, std::int64_t patternLength)
        : offset_(offset), patternLength_(patternLength) {}
    std::string toggle(std::int64_t index, const std::string& pattern) const override;

private:
    std::int64_t offset_;
    std::int64_t patternLength_;
};

namespace TWManualModePatternUtilities {
// One entry per character: false for ".", true for anything else.
std::vector<bool> stepStates(std::string_view pattern);
// The user-perceived characters, byte for byte; an ill-formed byte is a character of its own.
std::vector<std::string_view> characters(std::string_view pattern);
} // namespace TWManualModePatternUtilities

} // namespace ZRTonewrightUI
