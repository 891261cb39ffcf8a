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

// Every control of the main and slides pages on a value of its own. The slide start and the MIDI
// mono mode count from 1, so their menus show the value less one; the slide mode is pitch bend.
// pumps: the sub bass character's pumping flag (none: the key is absent).
inline void storeSynthBassRegion(SampleDatasource& host, CharacterType kind, std::optional<bool> pumps = std::nullopt) {
    host.setCharacterType(kind);
    base::AnyValue::Dictionary values{{"SynthCommon.variationPatterns", editor_test::variationPatterns(1)}};
    if (pumps) values.emplace("SynthSubBass.supportsPumping", *pumps);
    host.setCharacterValues(values);
    host.declareInteger("SynthCommon.variation", 1, 4, 2);
    host.store("SynthCommon.accentsFromChords", true);
    host.declareInteger("SynthBassCommon.mComp", 0, 100, 30);
    host.declareInteger("SynthBassCommon.oComp", 0, 100, 70);
    host.declareInteger("SynthBassCommon.lowestNote", 0, 127, 28);
    host.declareInteger("SynthBassCommon.highestNote", 0, 127, 60);
    host.declareReal("SynthBassCommon.noteLength", 10, 200, 75);
    host.declareInteger("Slides.slideStart", 1, 3, 2);
    host.declareInteger("SynthBassCommon.legatoProb", 0, 100, 40);
    host.declareInteger("Slides.slidesCurve", -100, 100, 25);
    host.store("Slides.sCurve", true);
    host.store("Slides.slideAutoLength", false);
    host.declareReal("Slides.slideLength", 0, 500, 120);
    host.declareReal("Slides.slidesAmount", 0, 100, 60);
    host.declareInteger("SynthStepBass.addSubdivisions", 0, 2, 2);
    host.declareInteger("Slides.slideMode", 0, 2, 0);
    host.declareInteger("Slides.midiMonoMode", 1, 3, 2);
    host.declareInteger("Slides.pitchBendRange", 0, 24, 12);
}

inline editor_test::StoreRegion synthBassRegion(CharacterType kind, std::optional<bool> pumps = std::nullopt) {
    return [kind, pumps](SampleDatasource& host) { storeSynthBassRegion(host, kind, pumps); };
}

struct SynthBassRegion : editor_test::PlayerRegion {
    explicit SynthBassRegion(CharacterType kind = CharacterType::synthStepBass, std::optional<bool> pumps = std::nullopt)
        : PlayerRegion(synthBassRegion(kind, pumps)) {}
};

} // namespace synth_bass_test
