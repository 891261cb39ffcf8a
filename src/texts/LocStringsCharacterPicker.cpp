/*
 * Defines the two picker texts, which TW_TEXT finds by getter name under the `group` declared
 * here.
 */
#include "texts/LocStringsCharacterPicker.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::CharacterPicker {

namespace {
constexpr std::string_view group = "LocStrings.CharacterPicker";
} // namespace

TW_TEXT(bandlingTypeLabel)
TW_TEXT(bandlingLabel)

} // namespace ZRTonewrightUI::LocStrings::CharacterPicker
