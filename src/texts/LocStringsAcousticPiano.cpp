/*
 * Defines the acoustic piano's texts in four sets, one for each namespace. TW_TEXT is given only a
 * getter's name, so the rest of the key comes from the nearest `group`. The three inner namespaces
 * sit inside AcousticPiano, where the first `group` is visible too, so each declares its own to
 * hide it.
 */
#include "texts/LocStringsAcousticPiano.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::AcousticPiano {

namespace {
constexpr std::string_view group = "LocStrings.AcousticPiano";
} // namespace

TW_TEXT(menuLabelPhrasing)
TW_TEXT(menuLabelArpeggioMode)
TW_TEXT(graceNotes)
TW_TEXT(toggleLabelSteady8ths)
TW_TEXT(menuPhrasingOptionShort)
TW_TEXT(menuPhrasingOptionAccentuated)
TW_TEXT(menuPhrasingOptionMedium)
TW_TEXT(menuPhrasingOptionSustained)
TW_TEXT(menuArpeggioModeOptionUp)
TW_TEXT(menuArpeggioModeOptionDown)
TW_TEXT(menuArpeggioModeOptionMixed)
TW_TEXT(menuArpeggioModeOptionChordsUp)
TW_TEXT(menuArpeggioModeOptionChordsDown)
TW_TEXT(menuArpeggioModeOptionChordsMixed)

} // namespace ZRTonewrightUI::LocStrings::AcousticPiano

namespace ZRTonewrightUI::LocStrings::AcousticPiano::RightHandMelodicMovement {

namespace {
// Without this line the names below would be looked up under "LocStrings.AcousticPiano", and the
// compiler would not complain.
constexpr std::string_view group = "LocStrings.AcousticPiano.RightHandMelodicMovement";
} // namespace

TW_TEXT(optionMinimalRange)
TW_TEXT(optionSmallRange)
TW_TEXT(optionMediumRange)
TW_TEXT(optionLargeRange)
TW_TEXT(optionMinimalRangeShort)
TW_TEXT(optionSmallRangeShort)
TW_TEXT(optionMediumRangeShort)
TW_TEXT(optionLargeRangeShort)

} // namespace ZRTonewrightUI::LocStrings::AcousticPiano::RightHandMelodicMovement

namespace ZRTonewrightUI::LocStrings::AcousticPiano::RightHandVoicing {

namespace {
constexpr std::string_view group = "LocStrings.AcousticPiano.RightHandVoicing";
} // namespace

// The first eight names return in the second eight with Short added, as option4Voice and
// option4VoiceShort. They are separate entries; neither text is cut from the other.
TW_TEXT(option2Voice)
TW_TEXT(option2VoiceFixedInterval)
TW_TEXT(option2VoiceCommonTone)
TW_TEXT(option3VoiceCommonTone)
TW_TEXT(optionFullChord)
TW_TEXT(optionFullChordFixedInversion)
TW_TEXT(option4Voice)
TW_TEXT(option4VoiceFixedInversion)
TW_TEXT(option2VoiceShort)
TW_TEXT(option2VoiceFixedIntervalShort)
TW_TEXT(option2VoiceCommonToneShort)
TW_TEXT(option3VoiceCommonToneShort)
TW_TEXT(optionFullChordShort)
TW_TEXT(optionFullChordFixedInversionShort)
TW_TEXT(option4VoiceShort)
TW_TEXT(option4VoiceFixedInversionShort)

} // namespace ZRTonewrightUI::LocStrings::AcousticPiano::RightHandVoicing

namespace ZRTonewrightUI::LocStrings::AcousticPiano::LeftHandPlayingStyle {

namespace {
constexpr std::string_view group = "LocStrings.AcousticPiano.LeftHandPlayingStyle";
} // namespace

// optionSteady8ths has its own entry, apart from toggleLabelSteady8ths in the outer group, so a
// change of wording may have to be made in both.
TW_TEXT(optionSustainOnly)
TW_TEXT(optionSimple)
TW_TEXT(optionModerate)
TW_TEXT(optionComplex)
TW_TEXT(optionFollowRightHand)
TW_TEXT(optionSteady8ths)
TW_TEXT(optionSteady4ths)
TW_TEXT(optionSustainOnlyShort)
TW_TEXT(optionSimpleShort)
TW_TEXT(optionModerateShort)
TW_TEXT(optionComplexShort)
TW_TEXT(optionFollowRightHandShort)
TW_TEXT(optionSteady8thsShort)
TW_TEXT(optionSteady4thsShort)

} // namespace ZRTonewrightUI::LocStrings::AcousticPiano::LeftHandPlayingStyle
