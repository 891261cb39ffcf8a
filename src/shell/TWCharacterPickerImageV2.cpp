/*
 * Maps pictures to asset names and back, and player kinds to pictures, through two constant
 * tables. Both tables are read by position, so their order has to follow the numbering of the
 * enums they serve.
 */
#include "shell/TWCharacterPickerImageV2.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace ZRTonewrightUI {

namespace {

using Image = TWCharacterPickerImageV2;

// Keep the rows in the enum's declaration order: the forward lookup uses the enumerator as an
// index, and only the reverse lookup compares the stored key text.
constexpr std::array<std::pair<Image, std::string_view>, 10> rawValues{{
    {Image::none, ""},
    {Image::acousticDrummer, "TWEditor_Picker_AcousticDrumsV2"},
    {Image::electronicDrummer, "TWEditor_Picker_ElectronicDrumsV2"},
    {Image::percussionDrummer, "TWEditor_Picker_PercussionV2"},
    {Image::bassPlayer, "TWEditor_Picker_BassPlayerV2"},
    {Image::keyboardPlayer, "TWEditor_Picker_KeyboardPlayerV2"},
    {Image::padPlayer, "TWEditor_Picker_PadPlayerV2"},
    {Image::uprightBassPlayer, "TWEditor_Picker_UprightBassV2"},
    {Image::synthStepBass, "TWEditor_Picker_StepBass"},
    {Image::synthSubBass, "TWEditor_Picker_SubBass"},
}};

// Indexed by the kind's raw value, 0 to 13.
constexpr std::array<Image, 14> kindTable{
    Image::none,           Image::none,           Image::none,           Image::none,
    Image::acousticDrummer, Image::electronicDrummer, Image::bassPlayer, Image::keyboardPlayer,
    Image::padPlayer,      Image::percussionDrummer, Image::synthStepBass, Image::synthSubBass,
    Image::padPlayer,      Image::padPlayer,
};

} // namespace

// The index is not checked, so the argument must be a declared enumerator.
std::string_view rawValue(TWCharacterPickerImageV2 image) { return rawValues[static_cast<std::size_t>(image)].second; }

std::optional<TWCharacterPickerImageV2> makeCharacterPickerImageV2(std::string_view rawValue) {
    const auto found = std::ranges::find(rawValues, rawValue, &std::pair<Image, std::string_view>::second);
    if (found == rawValues.end()) return std::nullopt;
    return found->first;
}

// Raw values past the table are clamped to its last entry: 20 becomes 13, which gives padPlayer.
// No kind maps to uprightBassPlayer.
TWCharacterPickerImageV2 characterPickerImage(ZRTonewrightCore::CharacterType type) {
    const std::size_t raw = ZRTonewrightCore::rawValue(type);
    return kindTable[std::min(raw, kindTable.size() - 1)];
}

} // namespace ZRTonewrightUI
