#include "texts/LocStringsNoteRangeSlider.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::NoteRangeSlider {

namespace {
constexpr std::string_view group = "LocStrings.NoteRangeSlider";
} // namespace

std::string range(std::string_view lowNote, std::string_view highNote) {
    return twFormattedText(twTextIndex(group, "rangeFormat"), {std::string(lowNote), std::string(highNote)});
}

} // namespace ZRTonewrightUI::LocStrings::NoteRangeSlider
