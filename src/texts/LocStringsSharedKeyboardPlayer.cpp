#include "texts/LocStringsSharedKeyboardPlayer.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::SharedKeyboardPlayer {

namespace {
constexpr std::string_view group = "LocStrings.SharedKeyboardPlayer";
} // namespace

TW_TEXT(labelLeftHand)
TW_TEXT(labelRightHand)
TW_TEXT(labelLowestNote)
TW_TEXT(labelHighestNote)
TW_TEXT(voicing)
TW_TEXT(playingStyle)
TW_TEXT(melodyMovement)

} // namespace ZRTonewrightUI::LocStrings::SharedKeyboardPlayer

namespace ZRTonewrightUI::LocStrings::SharedKeyboardPlayer::LeftHandVoicing {

namespace {
constexpr std::string_view group = "LocStrings.SharedKeyboardPlayer.LeftHandVoicing";
} // namespace

TW_TEXT(optionOnly)
TW_TEXT(optionOctave)
TW_TEXT(optionFifth)
TW_TEXT(optionFifthOctave)
TW_TEXT(optionOnlyShort)
TW_TEXT(optionOctaveShort)
TW_TEXT(optionFifthShort)
TW_TEXT(optionFifthOctaveShort)
TW_TEXT(optionBroken)
TW_TEXT(optionBrokenShort)

} // namespace ZRTonewrightUI::LocStrings::SharedKeyboardPlayer::LeftHandVoicing
