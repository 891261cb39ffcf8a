#pragma once
// The LFO page of the synth players.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::SynthLFOPage {

const std::string& phase();
const std::string& symmetry();
const std::string& amount();
const std::string& rate();
const std::string& sync();
const std::string& syncRegion();
const std::string& syncChord();
const std::string& syncBeats();
const std::string& syncFree();
const std::string& syncRandom();

} // namespace ZRTonewrightUI::LocStrings::SynthLFOPage
