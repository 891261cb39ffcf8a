#pragma once
// A host with a pad player region selected, wired to a value-change dispatcher as the editor wires
// it, and the factory factory the shell builds the editor with.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editors/PlayerRegionTestSupport.hpp"

namespace pad_test {

using namespace ZRTonewrightUI;
using editor_test::Calls;
using editor_test::OrderRecordingDispatcher;
using editor_test::Property;
using sample_host::SampleDatasource;

// Left hand off, right hand on, the hands at C2 and C5 of a keyboard from C1 to C7; the right-hand
// voicing counts from 1, so its value 3 is the third entry; the left hand plays root and fifth,
// right-hand notes are tied; notes start a little late and are held a quarter longer.
inline void storePadPlayerRegion(SampleDatasource& host) {
    host.setCharacterType(CharacterType::padPlayer);
    host.declareParameter("lowerEnabled", {Property::Boolean{}});
    host.declareParameter("upperEnabled", {Property::Boolean{}});
    host.declareParameter("lowerPosition", {Property::Integer{24, 96, 36}}, {24.0, 96.0, std::nullopt, 36.0});
    host.declareParameter("upperPosition", {Property::Integer{24, 96, 72}}, {24.0, 96.0, std::nullopt, 72.0});
    host.declareParameter("upperVoicingStyle", {Property::Integer{1, 10, 1}}, {1.0, 10.0, std::nullopt, std::nullopt});
    host.declareParameter("lowerVoicingStyle", {Property::Integer{0, 3, 0}}, {0.0, 3.0, std::nullopt, std::nullopt});
    host.declareParameter("tieNotes", {Property::Integer{0, 3, 0}}, {0.0, 3.0, std::nullopt, std::nullopt});
    host.declareParameter("noteStartOffset", {Property::Real{-50, 50, 0, 0}}, {-50.0, 50.0, 0.0, 0.0});
    host.declareParameter("noteLengthOffset", {Property::Real{-50, 50, 0, 0}}, {-50.0, 50.0, 0.0, 0.0});
    host.store("lowerEnabled", false);
    host.store("upperEnabled", true);
    host.store("lowerPosition", std::int64_t{36});
    host.store("upperPosition", std::int64_t{72});
    host.store("upperVoicingStyle", std::int64_t{3});
    host.store("lowerVoicingStyle", std::int64_t{2});
    host.store("tieNotes", std::int64_t{1});
    host.store("noteStartOffset", 10.0);
    host.store("noteLengthOffset", 25.0);
}

struct PadRegion : editor_test::PlayerRegion {
    PadRegion() : PlayerRegion(storePadPlayerRegion) {}
};

} // namespace pad_test
