#include "performer/TWCharacterDemoParameters.hpp"

#include "performer/TWSynthChordStabsParameterIDs.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = TWParameterIDs;

// The synth players' own pairs come with their editors; until then their pages list the shared
// pairs only, the LFO pairs before the debug pairs where the player has an LFO.
const TWDemoParameterList& synthSharedPairs(bool withLFO) {
    static const TWDemoParameterList withoutLFOList = IDs::commonDebugDemoParameters();
    static const TWDemoParameterList withLFOList = [] {
        TWDemoParameterList list = IDs::lfoDemoParameters();
        const auto& debug = IDs::commonDebugDemoParameters();
        list.insert(list.end(), debug.begin(), debug.end());
        return list;
    }();
    return withLFO ? withLFOList : withoutLFOList;
}

} // namespace

const TWDemoParameterList& demoParameterList(TWCharacterDemoParameters player) {
    switch (player) {
    case TWCharacterDemoParameters::acousticDrummerV2: return IDs::AcousticDrummerV2::demoParameters();
    case TWCharacterDemoParameters::electronicDrummerV2: return IDs::ElectronicDrummerV2::demoParameters();
    case TWCharacterDemoParameters::percussionDrummerV2: return IDs::PercussionDrummerV2::demoParameters();
    case TWCharacterDemoParameters::acousticPianoV2: return IDs::AcousticPiano::demoParameters();
    case TWCharacterDemoParameters::padPlayerV2: return IDs::PadPlayer::demoParameters();
    case TWCharacterDemoParameters::electricBassV2: return IDs::ElectricBass::demoParameters();
    case TWCharacterDemoParameters::synthStepBass:
    case TWCharacterDemoParameters::synthSubBass: return synthSharedPairs(false);
    case TWCharacterDemoParameters::synthChordStabs: return IDs::SynthChordStabs::demoParameters();
    case TWCharacterDemoParameters::synthModulatedPad: return synthSharedPairs(true);
    }
    // A raw value outside the enumeration shows an empty page.
    static const TWDemoParameterList none;
    return none;
}

} // namespace ZRTonewrightUI
