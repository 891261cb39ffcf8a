#pragma once

#include <cstdint>

namespace ZRTonewrightCore {

// The player kind as the host reports it. Any raw value may arrive; 13 and above mean the
// modulated pad.
enum class CharacterType : std::uint8_t {
    none = 0,
    v1Drummer = 1,
    v1Bass = 2,
    v1Keys = 3,
    acousticDrummer = 4,
    electronicDrummer = 5,
    electricBass = 6,
    acousticPiano = 7,
    padPlayer = 8,
    percussion = 9,
    synthStepBass = 10,
    synthSubBass = 11,
    synthChordStabs = 12,
    synthModulatedPad = 13,
};

constexpr std::uint8_t rawValue(CharacterType type) { return static_cast<std::uint8_t>(type); }
constexpr bool isV1Character(CharacterType type) { return rawValue(type) >= 1 && rawValue(type) <= 3; }

} // namespace ZRTonewrightCore
