#pragma once
// A host with a synth modulated pad region selected, every parameter of its pages declared with
// its range, wired to a value-change dispatcher as the editor wires it, and the factory factory
// the shell builds the editor with.

#include <cstdint>
#include <memory>
#include <string>

#include "../SynthTestSupport.hpp"
#include "shell/TWCharacterFactoryFactory.hpp"

namespace modpad_test {

using namespace synth_test;

inline std::string pad(std::string_view member) { return "SynthModulatedPad." + std::string(member); }
inline std::string keys(std::string_view member) { return "SynthKeysCommon." + std::string(member); }

// The header at complexity 40 and envelope amount 70; left hand off, right hand on at C2 and C5, the
// right-hand voicing counting from 1; the envelope and the LFO as their own pages' hosts have them;
// menus count from 1 where the host does, so an offset shows.
struct ModulatedPadRegion : HostedSynth {
    ModulatedPadRegion() {
        host->setCharacterType(CharacterType::synthModulatedPad);
        declareReal(keys("rComp"), 0, 100, 40);
        declareReal(pad("envAmount"), 0, 100, 70);
        declareReal(keys("intensity"), 0, 100, 55);
        declareReal(keys("chordRoll"), 0, 100, 15);
        declareInteger(keys("phraseVariation"), 0, 8, 3);
        declareReal(keys("humanize"), 0, 100, 20);
        declareReal(keys("swing"), 0, 100, 30);
        declareInteger("Common.halfTimeDoubleTime", 0, 2, 0);
        host->declareParameter(keys("lowerEnabled"), {Property::Boolean{}});
        host->declareParameter(keys("upperEnabled"), {Property::Boolean{}});
        host->store(keys("lowerEnabled"), false);
        host->store(keys("upperEnabled"), true);
        declareInteger(keys("lowerPosition"), 24, 96, 36);
        declareInteger(keys("upperPosition"), 24, 96, 72);
        declareInteger(keys("upperVoicingStyle"), 1, 10, 3);
        declareInteger(keys("lowerVoicingStyle"), 0, 3, 2);
        declareInteger(pad("tieNotes"), 0, 3, 1);
        declareReal(pad("noteStartOffset"), -50, 50, 10);
        declareReal(pad("noteLengthOffset"), -50, 50, 25);
        declareInteger(pad("envAttack"), 0, 100, 10);
        declareInteger(pad("envAttackCurve"), -100, 100, -30);
        declareInteger(pad("envHold"), 0, 100, 20);
        declareInteger(pad("envDecay"), 0, 100, 40);
        declareInteger(pad("envDecayCurve"), -100, 100, 60);
        declareReal(pad("envPhase"), -50, 50, 12);
        declareInteger(pad("autoAlignPhase"), 1, 2, 1);
        host->declareParameter(pad("invertShape"), {Property::Boolean{}});
        host->store(pad("invertShape"), false);
        declareInteger(pad("envLengthType"), 1, 4, 3);
        declareInteger(keys("envTarget"), 0, 127, 74);
        declareInteger(keys("envOffset"), -64, 64, -8);
        declareInteger("LFO.phase", -180, 180, 90);
        declareInteger("LFO.symmetry", -100, 100, 20);
        declareInteger("LFO.type", 1, 4, 2);
        declareReal("LFO.amount", 0, 100, 30);
        declareReal("LFO.rateBeats", 0, 10, 4);
        declareInteger("LFO.rateSync", 1, 5, 3);
    }

    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> pickerViewModel = TWEditorAreaSegmentedControlViewModel::make();
    std::shared_ptr<TWCharacterFactoryFactory> factoryFactory = TWCharacterFactoryFactory::make(host, pickerViewModel, dispatcher);
};

} // namespace modpad_test
