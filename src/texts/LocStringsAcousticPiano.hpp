/*
 * Declares the getters in four namespaces: the outer one for labels, phrasing and arpeggio, the
 * inner ones for the choices of right-hand movement, right-hand voicing and left-hand style. Each
 * getter returns a reference to a kept string, so callers may hold it without copying. In the
 * inner namespaces every option has a full and a Short getter; a new option needs both to keep the
 * pairing, plus two TW_TEXT lines in the source file.
 */
#pragma once
// The acoustic piano's labels and menus, some of them reused by the synth chord stabs.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::AcousticPiano {

const std::string& menuLabelPhrasing();
const std::string& menuLabelArpeggioMode();
const std::string& graceNotes();
const std::string& toggleLabelSteady8ths();
// Short is a kind of phrasing here, beside Medium and Sustained, not the abbreviated form that the
// suffix marks in the namespaces below.
const std::string& menuPhrasingOptionShort();
const std::string& menuPhrasingOptionAccentuated();
const std::string& menuPhrasingOptionMedium();
const std::string& menuPhrasingOptionSustained();
const std::string& menuArpeggioModeOptionUp();
const std::string& menuArpeggioModeOptionDown();
const std::string& menuArpeggioModeOptionMixed();
// Up, Down and Mixed come twice, plain and with Chords, which makes six separate options rather
// than a direction and a switch.
const std::string& menuArpeggioModeOptionChordsUp();
const std::string& menuArpeggioModeOptionChordsDown();
const std::string& menuArpeggioModeOptionChordsMixed();

} // namespace ZRTonewrightUI::LocStrings::AcousticPiano

namespace ZRTonewrightUI::LocStrings::AcousticPiano::RightHandMelodicMovement {

const std::string& optionMinimalRange();
const std::string& optionSmallRange();
const std::string& optionMediumRange();
const std::string& optionLargeRange();
const std::string& optionMinimalRangeShort();
const std::string& optionSmallRangeShort();
const std::string& optionMediumRangeShort();
const std::string& optionLargeRangeShort();

} // namespace ZRTonewrightUI::LocStrings::AcousticPiano::RightHandMelodicMovement

namespace ZRTonewrightUI::LocStrings::AcousticPiano::RightHandVoicing {

// The option prefix is needed because a C++ name cannot start with a digit, as 2Voice would.
const std::string& option2Voice();
const std::string& option2VoiceFixedInterval();
const std::string& option2VoiceCommonTone();
const std::string& option3VoiceCommonTone();
const std::string& optionFullChord();
const std::string& optionFullChordFixedInversion();
const std::string& option4Voice();
const std::string& option4VoiceFixedInversion();
const std::string& option2VoiceShort();
const std::string& option2VoiceFixedIntervalShort();
const std::string& option2VoiceCommonToneShort();
const std::string& option3VoiceCommonToneShort();
const std::string& optionFullChordShort();
const std::string& optionFullChordFixedInversionShort();
const std::string& option4VoiceShort();
const std::string& option4VoiceFixedInversionShort();

} // namespace ZRTonewrightUI::LocStrings::AcousticPiano::RightHandVoicing

namespace ZRTonewrightUI::LocStrings::AcousticPiano::LeftHandPlayingStyle {

const std::string& optionSustainOnly();
const std::string& optionSimple();
const std::string& optionModerate();
const std::string& optionComplex();
const std::string& optionFollowRightHand();
const std::string& optionSteady8ths();
const std::string& optionSteady4ths();
// The seven Short names keep the order of the seven above, so optionFollowRightHandShort is fifth
// here as optionFollowRightHand is there.
const std::string& optionSustainOnlyShort();
const std::string& optionSimpleShort();
const std::string& optionModerateShort();
const std::string& optionComplexShort();
const std::string& optionFollowRightHandShort();
const std::string& optionSteady8thsShort();
const std::string& optionSteady4thsShort();

} // namespace ZRTonewrightUI::LocStrings::AcousticPiano::LeftHandPlayingStyle
