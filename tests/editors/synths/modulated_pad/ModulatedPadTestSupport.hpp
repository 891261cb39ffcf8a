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

inline void declareInteger(SampleDatasource& host, const std::string& parameterID, std::int64_t minimum, std::int64_t maximum,
                           std::int64_t value) {
    host.declareParameter(parameterID, {Property::Integer{minimum, maximum, minimum}},
                          {static_cast<double>(minimum), static_cast<double>(maximum), std::nullopt, std::nullopt});
    host.store(parameterID, value);
}

inline void declareReal(SampleDatasource& host, const std::string& parameterID, double minimum, double maximum, double value) {
    host.declareParameter(parameterID, {Property::Real{minimum, maximum, minimum, minimum}}, {minimum, maximum, std::nullopt, std::nullopt});
    host.store(parameterID, value);
}

// The header at complexity 40 and envelope amount 70; left hand off, right hand on at C2 and C5, the
// right-hand voicing counting from 1; the envelope and the LFO as their own pages' tests have them;
// menus count from 1 where the host does, so an offset shows.
inline void storeModulatedPadRegion(SampleDatasource& host) {
    host.setCharacterType(CharacterType::synthModulatedPad);
    declareReal(host, keys("rComp"), 0, 100, 40);
    declareReal(host, pad("envAmount"), 0, 100, 70);
    declareReal(host, keys("intensity"), 0, 100, 55);
    declareReal(host, keys("chordRoll"), 0, 100, 15);
    declareInteger(host, keys("phraseVariation"), 0, 8, 3);
    declareReal(host, keys("humanize"), 0, 100, 20);
    declareReal(host, keys("swing"), 0, 100, 30);
    declareInteger(host, "Common.halfTimeDoubleTime", 0, 2, 0);
    host.declareParameter(keys("lowerEnabled"), {Property::Boolean{}});
    host.declareParameter(keys("upperEnabled"), {Property::Boolean{}});
    host.store(keys("lowerEnabled"), false);
    host.store(keys("upperEnabled"), true);
    declareInteger(host, keys("lowerPosition"), 24, 96, 36);
    declareInteger(host, keys("upperPosition"), 24, 96, 72);
    declareInteger(host, keys("upperVoicingStyle"), 1, 16, 3);
    declareInteger(host, keys("lowerVoicingStyle"), 0, 3, 2);
    declareInteger(host, pad("tieNotes"), 0, 3, 1);
    declareReal(host, pad("noteStartOffset"), -50, 50, 10);
    declareReal(host, pad("noteLengthOffset"), -50, 50, 25);
    declareInteger(host, pad("envAttack"), 0, 100, 10);
    declareInteger(host, pad("envAttackCurve"), -100, 100, -30);
    declareInteger(host, pad("envHold"), 0, 100, 20);
    declareInteger(host, pad("envDecay"), 0, 100, 40);
    declareInteger(host, pad("envDecayCurve"), -100, 100, 60);
    declareReal(host, pad("envPhase"), -50, 50, 12);
    declareInteger(host, pad("autoAlignPhase"), 1, 2, 1);
    host.declareParameter(pad("invertShape"), {Property::Boolean{}});
    host.store(pad("invertShape"), false);
    declareInteger(host, pad("envLengthType"), 1, 4, 3);
    declareInteger(host, keys("envTarget"), 0, 127, 74);
    declareInteger(host, keys("envOffset"), -64, 64, -8);
    declareInteger(host, "LFO.phase", -180, 180, 90);
    declareInteger(host, "LFO.symmetry", -100, 100, 20);
    declareInteger(host, "LFO.type", 1, 4, 2);
    declareReal(host, "LFO.amount", 0, 100, 30);
    declareReal(host, "LFO.rateBeats", 0, 10, 4);
    declareInteger(host, "LFO.rateSync", 1, 5, 3);
}

} // namespace modpad_test
