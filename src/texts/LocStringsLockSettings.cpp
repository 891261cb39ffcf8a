/*
 * Defines the lock settings' title, item names and two footers; title and phraseVariation also
 * occur in other groups, so `group` tells them apart.
 */
#include "texts/LocStringsLockSettings.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::LockSettings {

namespace {
constexpr std::string_view group = "LocStrings.LockSettings";
} // namespace

TW_TEXT(title)
TW_TEXT(fills)
TW_TEXT(swing)
TW_TEXT(humanize)
TW_TEXT(phraseVariation)
TW_TEXT(settings)
TW_TEXT(drumKit)
TW_TEXT(parametersSectionFooter)
TW_TEXT(generalSectionFooter)

} // namespace ZRTonewrightUI::LocStrings::LockSettings
