#pragma once
// The slides page of the synth basses.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::SynthSlidesPage {

const std::string& start();
const std::string& startTowardsEventOption();
const std::string& startTowardsEventOptionShort();
const std::string& startOnEventOption();
const std::string& startOnEventOptionShort();
const std::string& startAutoOption();
const std::string& startAutoOptionShort();
const std::string& legato();
const std::string& curve();
const std::string& sCurve();
const std::string& amount();
const std::string& length();
const std::string& autoLength();

} // namespace ZRTonewrightUI::LocStrings::SynthSlidesPage
