#pragma once
// The style picker popover's change-patch toggle.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::StylePicker {

const std::string& changePatchToggle();

} // namespace ZRTonewrightUI::LocStrings::StylePicker
