#pragma once
// A synth modulated pad region: every parameter of its pages declared with its range and on a value
// of its own.

#include <cstdint>
#include <string>
#include <string_view>

#include "editors/PlayerRegionTestSupport.hpp"

namespace modpad_test {

using namespace editor_test;

inline std::string pad(std::string_view member) { return "SynthModulatedPad." + std::string(member); }
inline std::string keys(std::string_view member) { return "SynthKeysCommon." + std::string(member); }

// The header at complexity 40 and envelope amount 70; left hand off, right hand on at C2 and C5, the
// right-hand voicing counting from 1; the envelope and the LFO as their own pages' tests have them;
// menus count from 1 where the host does, so an offset shows.
inline void storeModulatedPadRegion(SampleDatasource& host) {
    host.setCharacterType(CharacterType::synthModulatedPad);
    host.declareReal(keys("rComp"), 0, 100, 40);
    host.declareReal(pad("envAmount"), 0, 100, 70);
    host.declareReal(keys("intensity"), 0, 100, 55);
    host.declareReal(keys("chordRoll"), 0, 100, 15);
    host.declareInteger(keys("phraseVariation"), 0, 8, 3);
    host.declareReal(keys("humanize"), 0, 100, 20);
    host.declareReal(keys("swing"), 0, 100, 30);
    host.declareInteger("Common.halfTimeDoubleTime", 0, 2, 0);
    host.declareParameter(keys("lowerEnabled"), {Property::Boolean{}});
    host.declareParameter(keys("upperEnabled"), {Property::Boolean{}});
    host.store(keys("lowerEnabled"), false);
    host.store(keys("upperEnabled"), true);
    host.declareInteger(keys("lowerPosition"), 24, 96, 36);
    host.declareInteger(keys("upperPosition"), 24, 96, 72);
    host.declareInteger(keys("upperVoicingStyle"), 1, 16, 3);
    host.declareInteger(keys("lowerVoicingStyle"), 0, 3, 2);
    host.declareInteger(pad("tieNotes"), 0, 3, 1);
    host.declareReal(pad("noteStartOffset"), -50, 50, 10);
    host.declareReal(pad("noteLengthOffset"), -50, 50, 25);
    host.declareInteger(pad("envAttack"), 0, 100, 10);
    host.declareInteger(pad("envAttackCurve"), -100, 100, -30);
    host.declareInteger(pad("envHold"), 0, 100, 20);
    host.declareInteger(pad("envDecay"), 0, 100, 40);
    host.declareInteger(pad("envDecayCurve"), -100, 100, 60);
    host.declareReal(pad("envPhase"), -50, 50, 12);
    host.declareInteger(pad("autoAlignPhase"), 1, 2, 1);
    host.declareParameter(pad("invertShape"), {Property::Boolean{}});
    host.store(pad("invertShape"), false);
    host.declareInteger(pad("envLengthType"), 1, 4, 3);
    host.declareInteger(keys("envTarget"), 0, 127, 74);
    host.declareInteger(keys("envOffset"), -64, 64, -8);
    host.declareInteger("LFO.phase", -180, 180, 90);
    host.declareInteger("LFO.symmetry", -100, 100, 20);
    host.declareInteger("LFO.type", 1, 4, 2);
    host.declareReal("LFO.amount", 0, 100, 30);
    host.declareReal("LFO.rateBeats", 0, 10, 4);
    host.declareInteger("LFO.rateSync", 1, 5, 3);
}

} // namespace modpad_test
