/*
 * Defines the notice in four parts, an explanation, a question and two button labels, each looked
 * up on its own.
 */
#include "texts/LocStringsLegacyCompatibility.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::LegacyCompatibility {

namespace {
constexpr std::string_view group = "LocStrings.LegacyCompatibility";
} // namespace

TW_TEXT(promptTextExplanation)
TW_TEXT(promptTextQuestion)
TW_TEXT(buttonConvertToMIDILabel)
TW_TEXT(buttonUpdateRegionLabel)

} // namespace ZRTonewrightUI::LocStrings::LegacyCompatibility
