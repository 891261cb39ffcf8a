/*
 * Defines two control texts; phraseVariation also exists under LockSettings, where it is a
 * separate entry.
 */
#include "texts/LocStringsElectronicDrummer.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::ElectronicDrummer {

namespace {
constexpr std::string_view group = "LocStrings.ElectronicDrummer";
} // namespace

TW_TEXT(phraseVariation)
TW_TEXT(complexityRange)

} // namespace ZRTonewrightUI::LocStrings::ElectronicDrummer
