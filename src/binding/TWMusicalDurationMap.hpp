#pragma once
// Names of musical durations by value: 1 is the longest (16 bars), 29 the shortest (a sixty-fourth
// note triplet).

#include <cstdint>
#include <optional>
#include <string>

namespace ZRTonewrightUI::TWMusicalDurationMap {

// Nothing below 1 or above 29.
std::optional<std::string> name(std::int64_t value);

} // namespace ZRTonewrightUI::TWMusicalDurationMap
