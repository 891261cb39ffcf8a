#pragma once
// The sub bass and pump bass details pages.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::SynthSubBass {

const std::string& repeatsLabel();
const std::string& tripletsLabel();
const std::string& pumpControlsHeadline();
const std::string& pumpAmountLabel();
const std::string& pumpShapeLabel();

} // namespace ZRTonewrightUI::LocStrings::SynthSubBass
