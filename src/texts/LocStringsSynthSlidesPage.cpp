#include "texts/LocStringsSynthSlidesPage.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::SynthSlidesPage {

namespace {
constexpr std::string_view group = "LocStrings.SynthSlidesPage";
} // namespace

TW_TEXT(start)
TW_TEXT(startTowardsEventOption)
TW_TEXT(startTowardsEventOptionShort)
TW_TEXT(startOnEventOption)
TW_TEXT(startOnEventOptionShort)
TW_TEXT(startAutoOption)
TW_TEXT(startAutoOptionShort)
TW_TEXT(legato)
TW_TEXT(curve)
TW_TEXT(sCurve)
TW_TEXT(amount)
TW_TEXT(length)
TW_TEXT(autoLength)

} // namespace ZRTonewrightUI::LocStrings::SynthSlidesPage
