/*
 * Supplies fixed lists of menu entries for the two hands, built from localized texts: the right
 * hand's come from the pad player, the left hand's from the shared keyboard player. Each row gives
 * the full label, the short label and a help identifier, which may be empty.
 */
#include "editors/synths/chord_stabs/TWSynthSharedMenuPickerItems.hpp"

#include "texts/LocStringsPadPlayer.hpp"
#include "texts/LocStringsSharedKeyboardPlayer.hpp"

namespace ZRTonewrightUI::TWSynthSharedMenuPickerItems {

// Every row leaves the help identifier empty. The order runs from one voice through fuller chords
// and shapes to the root voicings.
std::vector<TWMenuPickerItem> rightHandVoicingItems() {
    namespace V = LocStrings::PadPlayer::RightHandVoicing;
    return {
        {V::option1Voice(), V::option1VoiceShort(), ""},
        {V::option2Voice(), V::option2VoiceShort(), ""},
        {V::option2VoiceFixedInterval(), V::option2VoiceFixedIntervalShort(), ""},
        {V::option2VoiceCommonTone(), V::option2VoiceCommonToneShort(), ""},
        {V::option3VoiceCommonTone(), V::option3VoiceCommonToneShort(), ""},
        {V::option3VoiceWide(), V::option3VoiceWideShort(), ""},
        {V::optionFullChord(), V::optionFullChordShort(), ""},
        {V::optionFullChordFixedInversion(), V::optionFullChordFixedInversionShort(), ""},
        {V::optionStacked(), V::optionStackedShort(), ""},
        {V::optionStackedFixedInversion(), V::optionStackedFixedInversionShort(), ""},
        {V::optionShape1(), V::optionShape1Short(), ""},
        {V::optionShape2(), V::optionShape2Short(), ""},
        {V::optionShape3(), V::optionShape3Short(), ""},
        {V::optionRootOnly(), V::optionRootOnlyShort(), ""},
        {V::optionRootAndFifth(), V::optionRootAndFifthShort(), ""},
        {V::optionRootFifthAndOctave(), V::optionRootFifthAndOctaveShort(), ""},
    };
}

// Label and help identifier belong together only by sharing a row, as their names do not always
// match: optionFifthOctave carries the identifier ending in "Triad". "Broken" has none, so its
// third field is empty.
std::vector<TWMenuPickerItem> leftHandVoicingItems() {
    namespace V = LocStrings::SharedKeyboardPlayer::LeftHandVoicing;
    return {
        {V::optionOnly(), V::optionOnlyShort(), "BDE_060_LeftHandVoicingBasic"},
        {V::optionOctave(), V::optionOctaveShort(), "BDE_061_LeftHandVoicingOctave"},
        {V::optionFifth(), V::optionFifthShort(), "BDE_062_LeftHandVoicingFifth"},
        {V::optionFifthOctave(), V::optionFifthOctaveShort(), "BDE_063_LeftHandVoicingTriad"},
        {V::optionBroken(), V::optionBrokenShort(), ""},
    };
}

} // namespace ZRTonewrightUI::TWSynthSharedMenuPickerItems
