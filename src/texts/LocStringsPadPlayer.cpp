#include "texts/LocStringsPadPlayer.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::PadPlayer {

namespace {
constexpr std::string_view group = "LocStrings.PadPlayer";
} // namespace

TW_TEXT(tieNotes)
TW_TEXT(noteStart)
TW_TEXT(noteLength)
TW_TEXT(tieNotesOptionOff)
TW_TEXT(tieNotesOptionRightHand)
TW_TEXT(tieNotesOptionLeftHand)
TW_TEXT(tieNotesOptionRightAndLeftHand)

} // namespace ZRTonewrightUI::LocStrings::PadPlayer

namespace ZRTonewrightUI::LocStrings::PadPlayer::RightHandVoicing {

namespace {
constexpr std::string_view group = "LocStrings.PadPlayer.RightHandVoicing";
} // namespace

TW_TEXT(option1Voice)
TW_TEXT(option1VoiceShort)
TW_TEXT(option2Voice)
TW_TEXT(option2VoiceShort)
TW_TEXT(option2VoiceFixedInterval)
TW_TEXT(option2VoiceFixedIntervalShort)
TW_TEXT(option2VoiceCommonTone)
TW_TEXT(option2VoiceCommonToneShort)
TW_TEXT(option3VoiceCommonTone)
TW_TEXT(option3VoiceCommonToneShort)
TW_TEXT(option3VoiceWide)
TW_TEXT(option3VoiceWideShort)
TW_TEXT(optionFullChord)
TW_TEXT(optionFullChordShort)
TW_TEXT(optionFullChordFixedInversion)
TW_TEXT(optionFullChordFixedInversionShort)
TW_TEXT(optionStacked)
TW_TEXT(optionStackedShort)
TW_TEXT(optionStackedFixedInversion)
TW_TEXT(optionStackedFixedInversionShort)
TW_TEXT(optionShape1)
TW_TEXT(optionShape1Short)
TW_TEXT(optionShape2)
TW_TEXT(optionShape2Short)
TW_TEXT(optionShape3)
TW_TEXT(optionShape3Short)
TW_TEXT(optionRootOnly)
TW_TEXT(optionRootOnlyShort)
TW_TEXT(optionRootAndFifth)
TW_TEXT(optionRootAndFifthShort)
TW_TEXT(optionRootFifthAndOctave)
TW_TEXT(optionRootFifthAndOctaveShort)

} // namespace ZRTonewrightUI::LocStrings::PadPlayer::RightHandVoicing
