#pragma once
// A host with a synth bass region selected (step bass, or sub bass with or without pumping), wired
// to a value-change dispatcher as the editor wires it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "editors/PlayerRegionTestSupport.hpp"

namespace synth_bass_test {

using namespace ZRTonewrightUI;
using editor_test::Calls;
using editor_test::Property;
using sample_host::SampleDatasource;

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

// Every control of the main and slides pages on a value of its own. The slide start and the MIDI
// mono mode count from 1, so their menus show the value less one; the slide mode is pitch bend.
// pumps: the sub bass character's pumping flag (none: the key is absent).
inline void storeSynthBassRegion(SampleDatasource& host, CharacterType kind, std::optional<bool> pumps = std::nullopt) {
    host.setCharacterType(kind);
    base::AnyValue::Dictionary values{{"SynthCommon.variationPatterns", editor_test::variationPatterns(1)}};
    if (pumps) values.emplace("SynthSubBass.supportsPumping", *pumps);
    host.setCharacterValues(values);
    declareInteger(host, "SynthCommon.variation", 1, 4, 2);
    host.store("SynthCommon.accentsFromChords", true);
    declareInteger(host, "SynthBassCommon.mComp", 0, 100, 30);
    declareInteger(host, "SynthBassCommon.oComp", 0, 100, 70);
    declareInteger(host, "SynthBassCommon.lowestNote", 0, 127, 28);
    declareInteger(host, "SynthBassCommon.highestNote", 0, 127, 60);
    declareReal(host, "SynthBassCommon.noteLength", 10, 200, 75);
    declareInteger(host, "Slides.slideStart", 1, 3, 2);
    declareInteger(host, "SynthBassCommon.legatoProb", 0, 100, 40);
    declareInteger(host, "Slides.slidesCurve", -100, 100, 25);
    host.store("Slides.sCurve", true);
    host.store("Slides.slideAutoLength", false);
    declareReal(host, "Slides.slideLength", 0, 500, 120);
    declareReal(host, "Slides.slidesAmount", 0, 100, 60);
    declareInteger(host, "SynthStepBass.addSubdivisions", 0, 2, 2);
    declareInteger(host, "Slides.slideMode", 0, 2, 0);
    declareInteger(host, "Slides.midiMonoMode", 1, 3, 2);
    declareInteger(host, "Slides.pitchBendRange", 0, 24, 12);
}

inline editor_test::StoreRegion synthBassRegion(CharacterType kind, std::optional<bool> pumps = std::nullopt) {
    return [kind, pumps](SampleDatasource& host) { storeSynthBassRegion(host, kind, pumps); };
}

struct SynthBassRegion : editor_test::PlayerRegion {
    explicit SynthBassRegion(CharacterType kind = CharacterType::synthStepBass, std::optional<bool> pumps = std::nullopt)
        : PlayerRegion(synthBassRegion(kind, pumps)) {}
};

} // namespace synth_bass_test
