#include "texts/LocStringsSynthSubBass.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::SynthSubBass {

namespace {
constexpr std::string_view group = "LocStrings.SynthSubBass";
} // namespace

TW_TEXT(repeatsLabel)
TW_TEXT(tripletsLabel)
TW_TEXT(pumpControlsHeadline)
TW_TEXT(pumpAmountLabel)
TW_TEXT(pumpShapeLabel)

} // namespace ZRTonewrightUI::LocStrings::SynthSubBass
