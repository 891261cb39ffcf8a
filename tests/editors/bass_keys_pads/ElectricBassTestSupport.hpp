/*
 * Sets up the host side of a bass editor test in two parts: parameters with declared ranges and
 * stored values, and a separate dictionary of character values. storeElectricBassRegion fills
 * both, ending with the default BassCharacter. Another character can then be put on the same host
 * by passing a bassCharacter result to setBassCharacter, which leaves the parameters as they are.
 */
#pragma once
// A host with an electric bass region selected, wired to a value-change dispatcher as the editor
// wires it, and the shell's builder of the bass editor.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editors/PlayerRegionTestSupport.hpp"

namespace bass_test {

using namespace ZRTonewrightUI;
using editor_test::Calls;
using editor_test::OrderRecordingDispatcher;
using editor_test::Property;
using sample_host::SampleDatasource;

// What a bass character offers; a field left empty is missing from the character's values.
struct BassCharacter {
    std::optional<base::AnyValue> melodyOptions = base::AnyValue(base::AnyValue::List{
        base::AnyValue("RootOnly"), base::AnyValue("SomeNotes"), base::AnyValue("Groove1"), base::AnyValue("Groove2")});
    // The one field with no default, so the usual character's dictionary lacks this key altogether
    // instead of holding false.
    std::optional<base::AnyValue> mutingDisabled;
    std::optional<base::AnyValue> pickupHitsType = base::AnyValue("Slaps");
    std::optional<base::AnyValue> additionalControl1 = base::AnyValue("DoubleStops");
    std::optional<base::AnyValue> additionalControl2 = base::AnyValue("LayBackSyncopes");
};

// Four variations of one lane each, every one different.
inline base::AnyValue bassVariationPatterns() {
    base::AnyValue::List variations;
    // The number of leading dots is the variation's index, giving "x", ".x", "..x" and "...x"; the
    // inner list is the single lane.
    for (std::size_t variation = 0; variation < 4; ++variation)
        variations.emplace_back(base::AnyValue::List{base::AnyValue(std::string(variation, '.') + "x")});
    return base::AnyValue(std::move(variations));
}

// The usual character with one change.
inline BassCharacter bassCharacter(const std::function<void(BassCharacter&)>& change) {
    // Each call starts from a fresh default, so a change cannot leak into the next character. An
    // empty function would throw when called.
    BassCharacter character;
    change(character);
    return character;
}

inline void setBassCharacter(SampleDatasource& host, const BassCharacter& character) {
    base::AnyValue::Dictionary values{{"ElectricBassV2.variationPatterns", bassVariationPatterns()}};
    // An empty optional adds no key at all, not a null value, which is how a test gets a character
    // that lacks an option. The patterns above are not optional and are present for every
    // character.
    const auto put = [&](const char* key, const std::optional<base::AnyValue>& value) {
        if (value) values.emplace(key, *value);
    };
    put("ElectricBassV2.melodyOptions", character.melodyOptions);
    put("ElectricBassV2.mutingDisabled", character.mutingDisabled);
    put("ElectricBassV2.pickupHitsType", character.pickupHitsType);
    put("ElectricBassV2.additionalControl1", character.additionalControl1);
    put("ElectricBassV2.additionalControl2", character.additionalControl2);
    host.setCharacterValues(values);
}

// A bass on its second melody option, one octave up, long phrasing, lowest note E1, with muting.
inline void storeElectricBassRegion(SampleDatasource& host) {
    host.setCharacterType(CharacterType::electricBass);
    host.declareParameter("mComp", {Property::Integer{0, 7, 0}}, {0.0, 7.0, std::nullopt, std::nullopt});
    for (const char* menu : {"oRange", "phrasing"})
        host.declareParameter(menu, {Property::Integer{0, 2, 0}}, {0.0, 2.0, std::nullopt, std::nullopt});
    host.declareParameter("lowestNote", {Property::Real{20, 60, 28, 28}}, {20.0, 60.0, std::nullopt, std::nullopt});
    for (const char* knob : {"deadNotes", "slidesAmount"})
        host.declareParameter(knob, {Property::Real{0, 100, 0, 0}}, {0.0, 100.0, std::nullopt, std::nullopt});
    // The default character names two of these, doubleStops and layBackSyncopes, as its additional
    // controls; the others are given values as well.
    for (const char* scrubber : {"muteGradeOffset", "doubleStops", "buzzTrills", "bluesyness", "layBackSyncopes"})
        host.declareParameter(scrubber, {Property::Integer{0, 10, 0}}, {0.0, 10.0, std::nullopt, std::nullopt});
    // Counts from 1, unlike mComp, which starts at 0.
    host.declareParameter("variation", {Property::Integer{1, 4, 1}}, {1.0, 4.0, std::nullopt, std::nullopt});
    // Integer parameters are stored as int64_t and real ones as double, matching their
    // declarations.
    host.store("mComp", std::int64_t{1});
    host.store("oRange", std::int64_t{1});
    host.store("phrasing", std::int64_t{2});
    host.store("lowestNote", 28.0);
    host.store("deadNotes", 30.0);
    host.store("slidesAmount", 60.0);
    host.store("muteGradeOffset", std::int64_t{3});
    host.store("doubleStops", std::int64_t{4});
    host.store("layBackSyncopes", std::int64_t{7});
    host.store("buzzTrills", std::int64_t{2});
    host.store("bluesyness", std::int64_t{5});
    // The on/off values are stored without a declaration, so this function gives them no range.
    host.store("dynamicMute", true);
    host.store("pickupHits", false);
    host.store("autoRoot", true);
    host.store("variation", std::int64_t{3});
    host.store("accentsFromChords", false);
    setBassCharacter(host, BassCharacter{});
}

// The base creates the host before running the store function, and its destructor checks that
// edits balanced.
struct BassRegion : editor_test::PlayerRegion {
    BassRegion() : PlayerRegion(storeElectricBassRegion) {}
};

} // namespace bass_test
