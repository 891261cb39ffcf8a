#pragma once
// A host with a synth chord stabs region selected, wired to a value-change dispatcher as the
// editor wires it.

#include "editors/PlayerRegionTestSupport.hpp"

namespace chord_stabs_test {

using namespace ZRTonewrightUI;
using editor_test::Calls;
using editor_test::Property;
using sample_host::SampleDatasource;

// Both hands playing at 30…80, each menu on an item of its own; the left-hand style counts from 1,
// so its menu shows the value less one. The details page's controls have ranges of their own.
inline void storeChordStabsRegion(SampleDatasource& host) {
    host.setCharacterType(CharacterType::synthChordStabs);
    host.setCharacterValues(base::AnyValue::Dictionary{{"AcousticPianoV2.variationPatterns", editor_test::variationPatterns(1)}});
    for (const char* position : {"lowerPosition", "upperPosition"})
        host.declareParameter(position, {Property::Integer{0, 100, 0}}, {0.0, 100.0, std::nullopt, std::nullopt});
    for (const char* menu : {"mComp", "upperVoicingStyle", "lowerVoicingStyle", "SynthChordStabs.phrasing"})
        host.declareParameter(menu, {Property::Integer{0, 15, 0}});
    host.declareParameter("lowerPlayingStyle", {Property::Integer{1, 7, 1}});
    host.declareParameter("variation", {Property::Integer{1, 4, 1}}, {1.0, 4.0, std::nullopt, std::nullopt});
    for (const char* scrubber : {"SynthKeysCommon.fillVariation", "SynthKeysCommon.phraseVariation"})
        host.declareParameter(scrubber, {Property::Integer{0, 8, 0}}, {0.0, 8.0, std::nullopt, std::nullopt});
    host.declareParameter("SynthChordStabs.noteLengthScale", {Property::Real{0.25, 4, 1, 0}},
                          {0.25, 4.0, std::nullopt, std::nullopt});
    host.declareParameter("SynthKeysCommon.chordRoll", {Property::Real{0, 1, 0, 0}}, {0.0, 1.0, std::nullopt, std::nullopt});
    host.store("lowerEnabled", true);
    host.store("upperEnabled", false);
    host.store("lowerPosition", std::int64_t{30});
    host.store("upperPosition", std::int64_t{80});
    host.store("mComp", std::int64_t{0});
    host.store("upperVoicingStyle", std::int64_t{14});
    host.store("lowerPlayingStyle", std::int64_t{4});
    host.store("lowerVoicingStyle", std::int64_t{4});
    host.store("variation", std::int64_t{3});
    host.store("accentsFromChords", true);
    host.store("SynthChordStabs.phrasing", std::int64_t{2});
    host.store("SynthKeysCommon.fillVariation", std::int64_t{5});
    host.store("SynthKeysCommon.phraseVariation", std::int64_t{1});
    host.store("SynthChordStabs.noteLengthScale", 2.5);
    host.store("SynthKeysCommon.chordRoll", 0.75);
}

struct ChordStabsRegion : editor_test::PlayerRegion {
    ChordStabsRegion() : PlayerRegion(storeChordStabsRegion) {}
};

} // namespace chord_stabs_test
