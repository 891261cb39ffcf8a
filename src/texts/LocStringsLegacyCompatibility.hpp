#pragma once
// The notice shown for a drummer region made by an earlier version of the host.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::LegacyCompatibility {

const std::string& promptTextExplanation();
const std::string& promptTextQuestion();
const std::string& buttonConvertToMIDILabel();
const std::string& buttonUpdateRegionLabel();

} // namespace ZRTonewrightUI::LocStrings::LegacyCompatibility
