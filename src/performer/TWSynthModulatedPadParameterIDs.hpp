#pragma once
// The synth modulated pad's two tables for the shared parts of the editor: the generic page's list
// and the identifiers the common controls bind. Both name the core's constants; each is built
// once, on first read, and kept.

#include "core/TWSynthKeysParameterIDs.hpp"
#include "performer/TWCharacterCommonParameterIDs.hpp"
#include "performer/TWPlayerParameterIDs.hpp"

namespace ZRTonewrightCore::TWParameterIDs::SynthModulatedPad {

// The player's own 35 pairs, then the LFO pairs and the debug pairs.
const ZRTonewrightUI::TWDemoParameterList& demoParameters();
// No fill amount, fill complexity or feel: those stay empty.
const ZRTonewrightUI::TWCharacterCommonParameterIDs& commonParameterIDs();

} // namespace ZRTonewrightCore::TWParameterIDs::SynthModulatedPad
