#pragma once
// The player picker: the category menu label and the picker button's accessibility label.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::CharacterPicker {

const std::string& bandlingTypeLabel();
const std::string& bandlingLabel();

} // namespace ZRTonewrightUI::LocStrings::CharacterPicker
