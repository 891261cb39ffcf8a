#include "texts/LocStringsSynthStepBass.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::SynthStepBass {

namespace {
constexpr std::string_view group = "LocStrings.SynthStepBass";
} // namespace

TW_TEXT(noteRangeControlLabel)
TW_TEXT(xyPadMelodyLabel)
TW_TEXT(xyPadOctaveLabel)
TW_TEXT(accentsGroupLabel)
TW_TEXT(accentsToVelocityKnobLabel)
TW_TEXT(accentsToNoteLengthLabel)
TW_TEXT(accentsToMidiCCLabel)
TW_TEXT(rhythmLabel)
TW_TEXT(octaveLabel)
TW_TEXT(melodyLabel)
TW_TEXT(restartLabel)
TW_TEXT(restartChordOption)
TW_TEXT(restart8BarsOption)
TW_TEXT(restart4BarsOption)
TW_TEXT(restart2BarsOption)
TW_TEXT(restart1BarOption)
TW_TEXT(restartHalfBarOption)
TW_TEXT(restartQuarterBarOption)
TW_TEXT(chordResponseLabel)
TW_TEXT(chordResponseShiftAllOption)
TW_TEXT(chordResponseShiftAllOptionShort)
TW_TEXT(chordResponseShiftBassNotesOption)
TW_TEXT(chordResponseShiftBassNotesOptionShort)
TW_TEXT(chordResponseShiftFirstNoteInChordOption)
TW_TEXT(chordResponseShiftFirstNoteInChordOptionShort)
TW_TEXT(chordResponseShiftNoneOption)
TW_TEXT(chordResponseShiftNoneOptionShort)
TW_TEXT(chordResponseShiftOnPhraseStartOption)
TW_TEXT(chordResponseShiftOnPhraseStartOptionShort)
TW_TEXT(addSubdivisionsMenuLabel)
TW_TEXT(addSubdivisionsMenuItemOff)
TW_TEXT(addSubdivisionsMenuItem8th)
TW_TEXT(addSubdivisionsMenuItem16th)
TW_TEXT(phraseVariation)
TW_TEXT(noteLength)

} // namespace ZRTonewrightUI::LocStrings::SynthStepBass
