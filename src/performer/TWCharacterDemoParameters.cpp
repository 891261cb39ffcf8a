/*
 * Selects a player's parameter list with a single switch and hands it out by reference, so the
 * page's order and labels are decided where the lists are defined.
 */
#include "performer/TWCharacterDemoParameters.hpp"

#include "performer/TWSynthBassParameterIDs.hpp"
#include "performer/TWSynthChordStabsParameterIDs.hpp"
#include "performer/TWSynthModulatedPadParameterIDs.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = TWParameterIDs;

} // namespace

const TWDemoParameterList& demoParameterList(TWCharacterDemoParameters player) {
    // There is no default label, which lets a compiler warn when a new player lacks a case. Each
    // case returns, so only an unlisted value gets past the switch.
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
    case TWCharacterDemoParameters::synthModulatedPad: return IDs::SynthModulatedPad::demoParameters();
    }
    // A raw value outside the enumeration shows an empty page.
    static const TWDemoParameterList none;
    // Being static, the empty list outlives the call, as the returned reference requires.
    return none;
}

} // namespace ZRTonewrightUI
