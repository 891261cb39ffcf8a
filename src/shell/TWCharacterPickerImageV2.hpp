#pragma once
// The player picker's pictures. Each raw value names an image of the library's bundle; `none`
// names none.

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/CharacterType.hpp"

namespace ZRTonewrightUI {

enum class TWCharacterPickerImageV2 : std::uint8_t {
    none,
    acousticDrummer,
    electronicDrummer,
    percussionDrummer,
    bassPlayer,
    keyboardPlayer,
    padPlayer,
    uprightBassPlayer,
    synthStepBass,
    synthSubBass,
};

std::string_view rawValue(TWCharacterPickerImageV2 image);

// Exactly the ten raw values; any other text gives nothing.
std::optional<TWCharacterPickerImageV2> makeCharacterPickerImageV2(std::string_view rawValue);

// The picture of a player kind. Kinds past the synth modulated pad are that pad, as everywhere.
TWCharacterPickerImageV2 characterPickerImage(ZRTonewrightCore::CharacterType type);

} // namespace ZRTonewrightUI
