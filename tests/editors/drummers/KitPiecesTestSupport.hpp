#pragma once
// A host with an electronic drummer or percussion region selected, wired to a value-change
// dispatcher as the editor wires it: nine kit pieces with enabled and range parameters, a
// mute-button setup of the test's choosing, and the three pickers' patterns.

#include <memory>
#include <string>
#include <vector>

#include "editors/PlayerRegionTestSupport.hpp"

namespace kit_test {

using namespace ZRTonewrightUI;
using editor_test::Calls;
using editor_test::OrderRecordingDispatcher;
using editor_test::Property;
using sample_host::SampleDatasource;
using editor_test::variationPatterns;

inline const char* const kLanes[] = {"a1", "a2", "a3", "b1", "b2", "b3", "c1", "c2", "c3"};
inline const std::string kSetupKey = "Common.muteButtonSetup";

// Kick, snare, claps; closed and open hi-hat, shaker; congas, cowbell, tambourine.
inline base::AnyValue::Dictionary fullSetup() {
    return {{"0", std::string("kick01")}, {"1", std::string("snare01")},   {"2", std::string("claps")},
            {"3", std::string("hihatclosed")}, {"4", std::string("hihatopen")}, {"5", std::string("shaker")},
            {"6", std::string("congas")},  {"7", std::string("cowbell")},   {"8", std::string("tambourine")}};
}

// The pickers' patterns of both players, and the setup (none: no setup entry at all).
inline void setSetup(SampleDatasource& host, std::optional<base::AnyValue> setup) {
    base::AnyValue::Dictionary values{{"ElectronicDrummerV2.systemVariationPatterns", variationPatterns(3)},
                                      {"ElectronicDrummerV2.percVariationPatterns", variationPatterns(3)},
                                      {"ElectronicDrummerV2.accentVariationPatterns", variationPatterns(3)},
                                      {"PercussionV2.variationPatterns1", variationPatterns(3)},
                                      {"PercussionV2.variationPatterns2", variationPatterns(3)},
                                      {"PercussionV2.variationPatterns3", variationPatterns(3)}};
    if (setup) values.emplace(kSetupKey, *setup);
    host.setCharacterValues(values);
}

// Every kit piece on but B2 (the open hi-hat), its range 0.5 to 0.75, A1's 0.25 to 0.75; the
// three pickers on their second variation.
inline void storeKitRegion(SampleDatasource& host, CharacterType kind) {
    host.setCharacterType(kind);
    for (const char* lane : kLanes) {
        const std::string name(lane);
        host.store(name + "Enabled", name != "b2");
        host.declareParameter(name + "CompEditorMin", {Property::Real{0, 1, 0, 0}}, {0.0, 1.0, std::nullopt, std::nullopt});
        host.declareParameter(name + "CompEditorMax", {Property::Real{0, 1, 0, 0}}, {0.0, 1.0, std::nullopt, std::nullopt});
        host.store(name + "CompEditorMin", name == "a1" ? 0.25 : 0.5);
        host.store(name + "CompEditorMax", 0.75);
    }
    for (const char* variation : {"systemVariation", "percVariation", "accentVariation", "groupVariationSlider_1",
                                  "groupVariationSlider_2", "groupVariationSlider_3"}) {
        host.declareParameter(variation, {Property::Integer{1, 4, 1}}, {1.0, 4.0, std::nullopt, std::nullopt});
        host.store(variation, std::int64_t{2});
    }
    host.store("accentsFromChords", false);
    host.declareParameter("phraseVariation", {Property::Real{0, 100, 0, 0}}, {0.0, 100.0, std::nullopt, std::nullopt});
    host.store("phraseVariation", 30.0);
    host.declareParameter("rComp", {Property::Real{0, 100, 0, 0}}, {0.0, 100.0, std::nullopt, std::nullopt});
    host.store("rComp", 50.0);
    setSetup(host, base::AnyValue(fullSetup()));
}

struct KitRegion : editor_test::PlayerRegion {
    explicit KitRegion(CharacterType kind = CharacterType::electronicDrummer)
        : PlayerRegion([kind](SampleDatasource& host) { storeKitRegion(host, kind); }) {}
};

} // namespace kit_test
