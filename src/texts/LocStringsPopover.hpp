#pragma once
// Texts that popovers share: the follow menu's "Off" and the button that closes a popover.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::Popover {

const std::string& followMenuOff();
const std::string& doneButton();

} // namespace ZRTonewrightUI::LocStrings::Popover
