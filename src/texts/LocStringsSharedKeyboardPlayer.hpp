#pragma once
// Labels and left-hand voicing options that the keyboard-like players share.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::SharedKeyboardPlayer {

const std::string& labelLeftHand();
const std::string& labelRightHand();
const std::string& labelLowestNote();
const std::string& labelHighestNote();
const std::string& voicing();
const std::string& playingStyle();
const std::string& melodyMovement();

} // namespace ZRTonewrightUI::LocStrings::SharedKeyboardPlayer

namespace ZRTonewrightUI::LocStrings::SharedKeyboardPlayer::LeftHandVoicing {

const std::string& optionOnly();
const std::string& optionOctave();
const std::string& optionFifth();
const std::string& optionFifthOctave();
const std::string& optionOnlyShort();
const std::string& optionOctaveShort();
const std::string& optionFifthShort();
const std::string& optionFifthOctaveShort();
const std::string& optionBroken();
const std::string& optionBrokenShort();

} // namespace ZRTonewrightUI::LocStrings::SharedKeyboardPlayer::LeftHandVoicing
