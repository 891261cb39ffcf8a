#pragma once
// A host with an acoustic drummer region selected, wired to a value-change dispatcher as the
// editor wires it, and the editor built the way the shell builds it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "host/SampleHost.hpp"
#include "shell/TWCharacterFactoryFactory.hpp"

namespace acoustic_test {

using namespace ZRTonewrightUI;
using sample_host::SampleDatasource;
using Calls = std::vector<std::string>;
using Property = ZRTonewrightCore::TWParameterProperty;

inline const std::string kBrushType = "AcousticDrummerV2.brushType";

// Remembers the order in which receivers were registered.
class OrderRecordingDispatcher final : public TWProductionMessageDispatcher {
public:
    void register_(const std::shared_ptr<TWMessageReceiver>& receiver) override {
        order.push_back(receiver.get());
        TWProductionMessageDispatcher::register_(receiver);
    }
    std::vector<const TWMessageReceiver*> order;
};

// Four variations of `lanes` lanes each, every one different.
inline base::AnyValue variationPatterns(std::size_t lanes) {
    base::AnyValue::List variations;
    for (std::size_t variation = 0; variation < 4; ++variation) {
        base::AnyValue::List laneSteps;
        for (std::size_t lane = 0; lane < lanes; ++lane)
            laneSteps.emplace_back(std::string(variation, '.') + "x" + std::string(lane, '.') + "x");
        variations.emplace_back(std::move(laneSteps));
    }
    return base::AnyValue(std::move(variations));
}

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

struct AcousticRegion {
    AcousticRegion() { storeAcousticDrummerRegion(*host); }
    ~AcousticRegion() { EXPECT_EQ(host->editFaults(), Calls{}) << "the host's edits do not balance"; }
    AcousticRegion(const AcousticRegion&) = delete;
    AcousticRegion& operator=(const AcousticRegion&) = delete;

    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::shared_ptr<OrderRecordingDispatcher> dispatcher = std::make_shared<OrderRecordingDispatcher>();
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> pickerViewModel = TWEditorAreaSegmentedControlViewModel::make();
    std::shared_ptr<TWCharacterFactoryFactory> factoryFactory = TWCharacterFactoryFactory::make(host, pickerViewModel, dispatcher);
};

} // namespace acoustic_test
