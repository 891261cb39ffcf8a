/*
 * Defines the bass editor's labels first, then the options for phrasing, octaves and melody, all
 * looked up under one `group`.
 */
#include "texts/LocStringsElectricBass.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::ElectricBass {

namespace {
constexpr std::string_view group = "LocStrings.ElectricBass";
} // namespace

// With no inner namespaces, the prefix alone ties an option to its label: phrasingShort is a
// choice under phrasingLabel, not a shortened label.
TW_TEXT(melodyLabel)
TW_TEXT(octavesLabel)
TW_TEXT(phrasingLabel)
TW_TEXT(lowestNoteLabel)
TW_TEXT(muteOffsetLabel)
TW_TEXT(dynamicMuteLabel)
TW_TEXT(deadNotesLabel)
TW_TEXT(pickupHitsLabel)
TW_TEXT(slapsLabel)
TW_TEXT(slidesLabel)
TW_TEXT(alignRootLabel)
TW_TEXT(doubleStopsLabel)
TW_TEXT(laidBackLabel)
TW_TEXT(blueNotesLabel)
TW_TEXT(buzzTrillsLabel)
TW_TEXT(phrasingShort)
TW_TEXT(phrasingMedium)
TW_TEXT(phrasingLong)
TW_TEXT(octavesNone)
TW_TEXT(octavesSome)
TW_TEXT(octavesMore)
TW_TEXT(melodyRootOnly)
TW_TEXT(melodySomeNotes)
TW_TEXT(melodyMoreNotes)
TW_TEXT(melodyMostNotes)
TW_TEXT(melodyGroove1)
TW_TEXT(melodyGroove2)
TW_TEXT(melodyGroove3)
TW_TEXT(melodyGroove4)

} // namespace ZRTonewrightUI::LocStrings::ElectricBass
