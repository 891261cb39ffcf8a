#pragma once
// Controls of the electronic drummer and percussion editors.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::ElectronicDrummer {

const std::string& phraseVariation();
const std::string& complexityRange();

} // namespace ZRTonewrightUI::LocStrings::ElectronicDrummer
