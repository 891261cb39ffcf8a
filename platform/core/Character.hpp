#pragma once

#include <string>

#include "core/CharacterType.hpp"

namespace ZRTonewrightCore {

// One character (a style of a player).
struct Character {
    std::string identifier;
    std::string name;
    CharacterType characterType = CharacterType::none;
    std::string title; // shown above the name in the player picker

    friend bool operator==(const Character&, const Character&) = default;
};

} // namespace ZRTonewrightCore
