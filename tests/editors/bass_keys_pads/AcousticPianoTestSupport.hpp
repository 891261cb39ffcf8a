#pragma once
// A host with an acoustic piano region selected, wired to a value-change dispatcher as the editor
// wires it, and the editor built the way the shell builds it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editors/PlayerRegionTestSupport.hpp"

namespace piano_test {

using namespace ZRTonewrightUI;
using editor_test::Calls;
using editor_test::OrderRecordingDispatcher;
using editor_test::Property;
using sample_host::SampleDatasource;

inline const std::string kAdditionalMenu = "AcousticPianoV2.additionalMenu";
inline const std::string kPopoverElement = "AcousticPianoV2.additionalPopoverElement";

// The character's patterns, its additional menu and its popover element; none where not given.
inline void setPianoCharacter(SampleDatasource& host, std::optional<std::string> additionalMenu,
                              std::optional<std::string> popoverElement) {
    base::AnyValue::Dictionary values{{"AcousticPianoV2.variationPatterns", editor_test::variationPatterns(1)}};
    if (additionalMenu) values.emplace(kAdditionalMenu, *additionalMenu);
    if (popoverElement) values.emplace(kPopoverElement, *popoverElement);
    host.setCharacterValues(values);
}

// A piano with its left hand resting and its right hand playing, arpeggiating, with steady eighths
// offered. The left-hand style counts from 1, so its menu shows the value less one.
inline void storeAcousticPianoRegion(SampleDatasource& host) {
    host.setCharacterType(CharacterType::acousticPiano);
    for (const char* position : {"lowerPosition", "upperPosition"})
        host.declareParameter(position, {Property::Integer{0, 100, 0}}, {0.0, 100.0, std::nullopt, std::nullopt});
    for (const char* menu : {"mComp", "upperVoicingStyle", "lowerVoicingStyle", "phrasing", "arpDirection"})
        host.declareParameter(menu, {Property::Integer{0, 9, 0}});
    host.declareParameter("lowerPlayingStyle", {Property::Integer{1, 6, 1}});
    host.declareParameter("graceNotesAmount", {Property::Real{0, 1, 0, 0}}, {0.0, 1.0, std::nullopt, std::nullopt});
    host.declareParameter("variation", {Property::Integer{1, 4, 1}}, {1.0, 4.0, std::nullopt, std::nullopt});
    host.store("lowerEnabled", false);
    host.store("upperEnabled", true);
    host.store("lowerPosition", std::int64_t{20});
    host.store("upperPosition", std::int64_t{70});
    host.store("mComp", std::int64_t{2});
    host.store("upperVoicingStyle", std::int64_t{4});
    host.store("lowerPlayingStyle", std::int64_t{3});
    host.store("lowerVoicingStyle", std::int64_t{1});
    host.store("phrasing", std::int64_t{3});
    host.store("arpDirection", std::int64_t{5});
    host.store("graceNotesAmount", 0.29); // held as 0.28999...
    host.store("steady8th", true);
    host.store("variation", std::int64_t{2});
    host.store("accentsFromChords", false);
    setPianoCharacter(host, "ArpMode", "SteadyEights");
}

struct PianoRegion : editor_test::PlayerRegion {
    PianoRegion() : PlayerRegion(storeAcousticPianoRegion) {}
};

} // namespace piano_test
