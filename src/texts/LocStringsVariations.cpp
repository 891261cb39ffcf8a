#include "texts/LocStringsVariations.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::Variations {

namespace {
constexpr std::string_view group = "LocStrings.Variations";
} // namespace

TW_TEXT(manualPatternLabel)
TW_TEXT(followHeaderLabel)
TW_TEXT(followChordsRhythmLabel)
TW_TEXT(followTrackLabel)
TW_TEXT(followLabel)

std::string followChords() {
    return twFormattedText(twTextIndex(group, "followChordsKey"), {followLabel()});
}

std::string followChordsAndTrack(std::string_view trackName) {
    return twFormattedText(twTextIndex(group, "followChordsAndTrackKey"), {followLabel(), std::string(trackName)});
}

std::string followTrack(std::string_view trackName) {
    return twFormattedText(twTextIndex(group, "followTrackKey"), {followLabel(), std::string(trackName)});
}

} // namespace ZRTonewrightUI::LocStrings::Variations
