#pragma once
// The players that have a generic parameter page, and the list of parameters each one shows.

#include <cstdint>

#include "performer/TWPlayerParameterIDs.hpp"

namespace ZRTonewrightUI {

enum class TWCharacterDemoParameters : std::uint8_t {
    acousticDrummerV2,
    electronicDrummerV2,
    percussionDrummerV2,
    acousticPianoV2,
    padPlayerV2,
    electricBassV2,
    synthStepBass,
    synthSubBass,
    synthChordStabs,
    synthModulatedPad,
};

// Pairs of parameter identifier and display name, in display order.
const TWDemoParameterList& demoParameterList(TWCharacterDemoParameters player);

} // namespace ZRTonewrightUI
