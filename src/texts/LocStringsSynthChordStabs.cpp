#include "texts/LocStringsSynthChordStabs.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::SynthChordStabs {

namespace {
constexpr std::string_view group = "LocStrings.SynthChordStabs";
} // namespace

TW_TEXT(menuLabelPhrasing)
TW_TEXT(menuPhrasingOptionShort)
TW_TEXT(menuPhrasingOptionShortShort)
TW_TEXT(menuPhrasingOptionAccentuated1)
TW_TEXT(menuPhrasingOptionAccentuated1Short)
TW_TEXT(menuPhrasingOptionAccentuated2)
TW_TEXT(menuPhrasingOptionAccentuated2Short)
TW_TEXT(menuPhrasingOptionAccentuated3)
TW_TEXT(menuPhrasingOptionAccentuated3Short)
TW_TEXT(menuPhrasingOptionAccentuated4)
TW_TEXT(menuPhrasingOptionAccentuated4Short)
TW_TEXT(menuPhrasingOptionMedium)
TW_TEXT(menuPhrasingOptionMediumShort)
TW_TEXT(menuPhrasingOptionLong)
TW_TEXT(menuPhrasingOptionLongShort)
TW_TEXT(menuLabelFills)
TW_TEXT(menuLabelRhythm)
TW_TEXT(noteLength)
TW_TEXT(strum)

} // namespace ZRTonewrightUI::LocStrings::SynthChordStabs
