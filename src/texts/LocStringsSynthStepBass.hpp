#pragma once
// The synth basses' main and details pages.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::SynthStepBass {

const std::string& noteRangeControlLabel();
const std::string& xyPadMelodyLabel();
const std::string& xyPadOctaveLabel();
const std::string& accentsGroupLabel();
const std::string& accentsToVelocityKnobLabel();
const std::string& accentsToNoteLengthLabel();
const std::string& accentsToMidiCCLabel();
const std::string& rhythmLabel();
const std::string& octaveLabel();
const std::string& melodyLabel();
const std::string& restartLabel();
const std::string& restartChordOption();
const std::string& restart8BarsOption();
const std::string& restart4BarsOption();
const std::string& restart2BarsOption();
const std::string& restart1BarOption();
const std::string& restartHalfBarOption();
const std::string& restartQuarterBarOption();
const std::string& chordResponseLabel();
const std::string& chordResponseShiftAllOption();
const std::string& chordResponseShiftAllOptionShort();
const std::string& chordResponseShiftBassNotesOption();
const std::string& chordResponseShiftBassNotesOptionShort();
const std::string& chordResponseShiftFirstNoteInChordOption();
const std::string& chordResponseShiftFirstNoteInChordOptionShort();
const std::string& chordResponseShiftNoneOption();
const std::string& chordResponseShiftNoneOptionShort();
const std::string& chordResponseShiftOnPhraseStartOption();
const std::string& chordResponseShiftOnPhraseStartOptionShort();
const std::string& addSubdivisionsMenuLabel();
const std::string& addSubdivisionsMenuItemOff();
const std::string& addSubdivisionsMenuItem8th();
const std::string& addSubdivisionsMenuItem16th();
const std::string& phraseVariation(); // the text of LocStrings::ElectronicDrummer::phraseVariation()
const std::string& noteLength(); // the text of LocStrings::PadPlayer::noteLength()

} // namespace ZRTonewrightUI::LocStrings::SynthStepBass
