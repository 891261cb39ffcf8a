#pragma once
// The synth basses' two tables for the shared parts of the editor: the generic page's list and the
// identifiers the common controls bind. The sub bass's tables serve the pump bass too. Each is
// built once, on first read, and kept.

#include "core/TWSynthBassParameterIDs.hpp"
#include "performer/TWCharacterCommonParameterIDs.hpp"
#include "performer/TWPlayerParameterIDs.hpp"

namespace ZRTonewrightCore::TWParameterIDs::SynthStepBass {

// The player's own 41 pairs, then the debug pairs; no LFO pairs.
const ZRTonewrightUI::TWDemoParameterList& demoParameters();
const ZRTonewrightUI::TWCharacterCommonParameterIDs& commonParameterIDs();

} // namespace ZRTonewrightCore::TWParameterIDs::SynthStepBass

namespace ZRTonewrightCore::TWParameterIDs::SynthSubBass {

// The player's own 39 pairs, then the debug pairs; no LFO pairs.
const ZRTonewrightUI::TWDemoParameterList& demoParameters();
const ZRTonewrightUI::TWCharacterCommonParameterIDs& commonParameterIDs();

} // namespace ZRTonewrightCore::TWParameterIDs::SynthSubBass
