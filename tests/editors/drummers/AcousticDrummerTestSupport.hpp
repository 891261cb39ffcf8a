#pragma once
// A host with an acoustic drummer region selected, wired to a value-change dispatcher as the
// editor wires it, and the editor built the way the shell builds it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editors/PlayerRegionTestSupport.hpp"

namespace acoustic_test {

using namespace ZRTonewrightUI;
using editor_test::Calls;
using editor_test::OrderRecordingDispatcher;
using editor_test::Property;
using sample_host::SampleDatasource;
using editor_test::variationPatterns;

inline const std::string kBrushType = "AcousticDrummerV2.brushType";

// The character's pattern lists and its brush type, or none at all.
inline void setBrushType(SampleDatasource& host, std::optional<std::string> brushType) {
    base::AnyValue::Dictionary values{{"AcousticDrummerV2.systemVariationPatterns1", variationPatterns(1)},
                                      {"AcousticDrummerV2.systemVariationPatterns2", variationPatterns(1)},
                                      {"AcousticDrummerV2.systemVariationPatterns3", variationPatterns(1)},
                                      {"AcousticDrummerV2.accentVariationPatterns", variationPatterns(2)}};
    if (brushType) values.emplace(kBrushType, *brushType);
    host.setCharacterValues(values);
}

// A drummer with its right hand on the hi-hat, kick accents on, snare accents off, playing with brushes.
inline void storeAcousticDrummerRegion(SampleDatasource& host) {
    host.setCharacterType(CharacterType::acousticDrummer);
    host.declareParameter("kitpieceFocus", {Property::Integer{1, 3, 1}});
    for (const char* menu : {"snareArticulation", "percStyle", "rightHandArticulation1", "rightHandArticulation2",
                             "rightHandArticulation3"})
        host.declareParameter(menu, {Property::Integer{0, 9, 0}});
    host.declareParameter("ghostNotes", {Property::Real{0, 100, 0, 0}}, {0.0, 100.0, std::nullopt, std::nullopt});
    for (const char* variation : {"accentVariation", "systemVariation1", "systemVariation2", "systemVariation3"})
        host.declareParameter(variation, {Property::Integer{1, 4, 1}}, {1.0, 4.0, std::nullopt, std::nullopt});
    host.store("kitpieceFocus", std::int64_t{1});
    host.store("systemsEnabled", true);
    host.store("kickEnabled", true);
    host.store("snareEnabled", false);
    host.store("brushSweepEnabled", false);
    host.store("ghostNotes", 40.0);
    host.store("snareArticulation", std::int64_t{2});
    host.store("percStyle", std::int64_t{4});
    host.store("rightHandArticulation1", std::int64_t{3});
    host.store("rightHandArticulation2", std::int64_t{1});
    host.store("rightHandArticulation3", std::int64_t{5});
    host.store("accentVariation", std::int64_t{2});
    host.store("accentsFromChords", false);
    host.store("systemVariation1", std::int64_t{1});
    setBrushType(host, "Brushes");
}

struct AcousticRegion : editor_test::PlayerRegion {
    AcousticRegion() : PlayerRegion(storeAcousticDrummerRegion) {}
};

} // namespace acoustic_test
