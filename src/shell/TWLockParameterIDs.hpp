#pragma once
// The two lock parameters the lock popover shows for player kinds 2 and 3, which the core does not name.

#include <string_view>

#include "core/TWParameterIDs.hpp"

namespace ZRTonewrightCore::TWParameterIDs {

namespace acoustic {
inline constexpr std::string_view humanizeLock = "HumanizeLock";
} // namespace acoustic

namespace electronic {
inline constexpr std::string_view evolutionLock = "EvolutionLock";
} // namespace electronic

} // namespace ZRTonewrightCore::TWParameterIDs
