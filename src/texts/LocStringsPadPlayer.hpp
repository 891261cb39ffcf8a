#pragma once
// The pad player's main page and the right-hand voicing options the synth editors share.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::PadPlayer {

const std::string& tieNotes();
const std::string& noteStart();
const std::string& noteLength();
const std::string& tieNotesOptionOff();
const std::string& tieNotesOptionRightHand();
const std::string& tieNotesOptionLeftHand();
const std::string& tieNotesOptionRightAndLeftHand();

} // namespace ZRTonewrightUI::LocStrings::PadPlayer

namespace ZRTonewrightUI::LocStrings::PadPlayer::RightHandVoicing {

const std::string& option1Voice();
const std::string& option1VoiceShort();
const std::string& option2Voice();
const std::string& option2VoiceShort();
const std::string& option2VoiceFixedInterval();
const std::string& option2VoiceFixedIntervalShort();
const std::string& option2VoiceCommonTone();
const std::string& option2VoiceCommonToneShort();
const std::string& option3VoiceCommonTone();
const std::string& option3VoiceCommonToneShort();
const std::string& option3VoiceWide();
const std::string& option3VoiceWideShort();
const std::string& optionFullChord();
const std::string& optionFullChordShort();
const std::string& optionFullChordFixedInversion();
const std::string& optionFullChordFixedInversionShort();
const std::string& optionStacked();
const std::string& optionStackedShort();
const std::string& optionStackedFixedInversion();
const std::string& optionStackedFixedInversionShort();
const std::string& optionShape1();
const std::string& optionShape1Short();
const std::string& optionShape2();
const std::string& optionShape2Short();
const std::string& optionShape3();
const std::string& optionShape3Short();
const std::string& optionRootOnly();
const std::string& optionRootOnlyShort();
const std::string& optionRootAndFifth();
const std::string& optionRootAndFifthShort();
const std::string& optionRootFifthAndOctave();
const std::string& optionRootFifthAndOctaveShort();

} // namespace ZRTonewrightUI::LocStrings::PadPlayer::RightHandVoicing
