#include "texts/LocStringsSynthLFOPage.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::SynthLFOPage {

namespace {
constexpr std::string_view group = "LocStrings.SynthLFOPage";
} // namespace

TW_TEXT(phase)
TW_TEXT(symmetry)
TW_TEXT(amount)
TW_TEXT(rate)
TW_TEXT(sync)
TW_TEXT(syncRegion)
TW_TEXT(syncChord)
TW_TEXT(syncBeats)
TW_TEXT(syncFree)
TW_TEXT(syncRandom)

} // namespace ZRTonewrightUI::LocStrings::SynthLFOPage
