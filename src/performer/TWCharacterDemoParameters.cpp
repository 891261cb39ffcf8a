#include "performer/TWCharacterDemoParameters.hpp"

#include "performer/TWSynthBassParameterIDs.hpp"
#include "performer/TWSynthChordStabsParameterIDs.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = TWParameterIDs;

// The modulated pad's own pairs come with its editor; until then its page lists the LFO pairs
// and the debug pairs only.
const TWDemoParameterList& synthModulatedPadSharedPairs() {
    static const TWDemoParameterList list = [] {
        TWDemoParameterList made = IDs::lfoDemoParameters();
        const auto& debug = IDs::commonDebugDemoParameters();
        made.insert(made.end(), debug.begin(), debug.end());
        return made;
    }();
    return list;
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
    case TWCharacterDemoParameters::synthStepBass: return IDs::SynthStepBass::demoParameters();
    case TWCharacterDemoParameters::synthSubBass: return IDs::SynthSubBass::demoParameters();
    case TWCharacterDemoParameters::synthChordStabs: return IDs::SynthChordStabs::demoParameters();
    case TWCharacterDemoParameters::synthModulatedPad: return synthModulatedPadSharedPairs();
    }
    // A raw value outside the enumeration shows an empty page.
    static const TWDemoParameterList none;
    return none;
}

} // namespace ZRTonewrightUI
