/*
 * Assembles the pad player's configuration as plain data: three menu lists made from localized
 * texts and nine parameter IDs copied from the core's constants. padPlayer() builds a new value on
 * each call, which the factory then keeps for its menus and bindings.
 */
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorFactoryMainConfiguration.hpp"

#include "performer/TWPlayerParameterIDs.hpp"
#include "texts/LocStringsPadPlayer.hpp"
#include "texts/LocStringsSharedKeyboardPlayer.hpp"

namespace ZRTonewrightUI {

namespace {

// An entry has texts and a help ID but no parameter value, so its place in the list is all that
// sets its position. Check what the parameter expects before inserting or reordering entries. The
// help IDs are empty here.
std::vector<TWMenuPickerItem> rightHandVoicings() {
    namespace Voicing = LocStrings::PadPlayer::RightHandVoicing;
    return {
        {Voicing::option1Voice(), Voicing::option1VoiceShort(), ""},
        {Voicing::option2Voice(), Voicing::option2VoiceShort(), ""},
        {Voicing::option2VoiceFixedInterval(), Voicing::option2VoiceFixedIntervalShort(), ""},
        {Voicing::option2VoiceCommonTone(), Voicing::option2VoiceCommonToneShort(), ""},
        {Voicing::option3VoiceCommonTone(), Voicing::option3VoiceCommonToneShort(), ""},
        {Voicing::option3VoiceWide(), Voicing::option3VoiceWideShort(), ""},
        {Voicing::optionFullChord(), Voicing::optionFullChordShort(), ""},
        {Voicing::optionFullChordFixedInversion(), Voicing::optionFullChordFixedInversionShort(), ""},
        {Voicing::optionStacked(), Voicing::optionStackedShort(), ""},
        {Voicing::optionStackedFixedInversion(), Voicing::optionStackedFixedInversionShort(), ""},
    };
}

// Each of these four entries has its own help ID. The IDs do not follow the option names
// throughout: optionOnly goes with Basic, and optionFifthOctave with Triad.
std::vector<TWMenuPickerItem> leftHandVoicings() {
    namespace Voicing = LocStrings::SharedKeyboardPlayer::LeftHandVoicing;
    return {
        {Voicing::optionOnly(), Voicing::optionOnlyShort(), "BDE_060_LeftHandVoicingBasic"},
        {Voicing::optionOctave(), Voicing::optionOctaveShort(), "BDE_061_LeftHandVoicingOctave"},
        {Voicing::optionFifth(), Voicing::optionFifthShort(), "BDE_062_LeftHandVoicingFifth"},
        {Voicing::optionFifthOctave(), Voicing::optionFifthOctaveShort(), "BDE_063_LeftHandVoicingTriad"},
    };
}

std::vector<TWMenuPickerItem> tieNotesChoices() {
    namespace Texts = LocStrings::PadPlayer;
    // std::nullopt means that there is no short text at all, which is not the same as an empty
    // one.
    return {
        {Texts::tieNotesOptionOff(), std::nullopt, ""},
        {Texts::tieNotesOptionRightHand(), std::nullopt, ""},
        {Texts::tieNotesOptionLeftHand(), std::nullopt, ""},
        {Texts::tieNotesOptionRightAndLeftHand(), std::nullopt, ""},
    };
}

} // namespace

TWPadPlayerEditorFactoryMainConfiguration TWPadPlayerEditorFactoryMainConfiguration::padPlayer() {
    namespace IDs = ZRTonewrightCore::TWParameterIDs::PadPlayer;
    // Designated initializers have to follow the order in which the members are declared, so
    // reordering the struct means reordering this list. The IDs become owned strings, independent
    // of the constants they come from.
    return {
        .rightHandVoicingMenuPickerItems = rightHandVoicings(),
        .leftHandVoicingMenuPickerItems = leftHandVoicings(),
        .tieNotesMenuPickerItems = tieNotesChoices(),
        .parameterIDs =
            {
                .lowerEnabled = std::string(IDs::lowerEnabled),
                .upperEnabled = std::string(IDs::upperEnabled),
                .lowerPosition = std::string(IDs::lowerPosition),
                .upperPosition = std::string(IDs::upperPosition),
                .upperVoicingStyle = std::string(IDs::upperVoicingStyle),
                .lowerVoicingStyle = std::string(IDs::lowerVoicingStyle),
                .tieNotes = std::string(IDs::tieNotes),
                .noteStartOffset = std::string(IDs::noteStartOffset),
                .noteLengthOffset = std::string(IDs::noteLengthOffset),
            },
    };
}

} // namespace ZRTonewrightUI
