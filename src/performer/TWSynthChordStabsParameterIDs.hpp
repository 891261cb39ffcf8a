#pragma once
// The synth chord stabs' two tables for the shared parts of the editor: the generic page's list and
// the identifiers the common controls bind. Both name the core's constants; each is built once, on
// first read, and kept.

#include "core/TWSynthKeysParameterIDs.hpp"
#include "performer/TWCharacterCommonParameterIDs.hpp"
#include "performer/TWPlayerParameterIDs.hpp"

namespace ZRTonewrightCore::TWParameterIDs::SynthChordStabs {

// The player's own pairs with the LFO pairs after "intensity", then the debug pairs; 57 in all.
const ZRTonewrightUI::TWDemoParameterList& demoParameters();
const ZRTonewrightUI::TWCharacterCommonParameterIDs& commonParameterIDs();

} // namespace ZRTonewrightCore::TWParameterIDs::SynthChordStabs
