#pragma once
// The two lock parameters of the first-generation bass and keys players, which the core does not name.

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
