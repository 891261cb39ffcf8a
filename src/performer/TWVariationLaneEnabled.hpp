#pragma once
// Which dot-grid rows of a picker are drawn as enabled because the player plays that lane now, and
// the receiver that hands the states to the picker's presenter whenever a parameter they depend on
// changes. Nothing is written to the host.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "binding/TWParameterIDsReceiver.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "performer/TWVariationInstrument.hpp"

namespace ZRTonewrightUI {

class TWVariationPickerPatternLaneEnabledCallback {
public:
    virtual ~TWVariationPickerPatternLaneEnabledCallback() = default;
    virtual void laneEnabledStateDidChange(const std::vector<bool>& states) = 0;
};

namespace TWVariation {

struct PickerPatternLaneEnabledConfiguration {
    // Evaluated each time the states are needed. A missing or non-Bool parameter reads as false.
    std::function<std::vector<bool>()> laneEnabledState;
    TWParameterIDSet dependencyParameterIDs;

    // One state per parameter, in the given order.
    static PickerPatternLaneEnabledConfiguration perLane(std::vector<std::string> parameterIDs,
                                                         std::shared_ptr<TonewrightUIDatasource> datasource);
    // A single state: whether any of the parameters reads true.
    static PickerPatternLaneEnabledConfiguration anyLane(std::vector<std::string> parameterIDs,
                                                         std::shared_ptr<TonewrightUIDatasource> datasource);
    // One state per instrument the current kit lists in its mute-button setup, in list order.
    static PickerPatternLaneEnabledConfiguration instruments(std::vector<TWVariationInstrument> instruments,
                                                             std::shared_ptr<TonewrightUIDatasource> datasource);
    static PickerPatternLaneEnabledConfiguration constant(std::vector<bool> states);
};

class PickerPatternLaneEnabledInteractor final : public TWParameterIDsReceiver {
    struct Token {};

public:
    PickerPatternLaneEnabledInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                       std::shared_ptr<TWVariationPickerPatternLaneEnabledCallback> presenter,
                                       PickerPatternLaneEnabledConfiguration configuration);
    static std::shared_ptr<PickerPatternLaneEnabledInteractor> make(
        std::shared_ptr<TonewrightUIDatasource> datasource,
        std::shared_ptr<TWVariationPickerPatternLaneEnabledCallback> presenter,
        PickerPatternLaneEnabledConfiguration configuration);

    void valueDidChange(const std::string& parameterID) override;
    void allValuesDidChange() override;

private:
    void refresh();

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWVariationPickerPatternLaneEnabledCallback> presenter_;
    PickerPatternLaneEnabledConfiguration configuration_;
};

} // namespace TWVariation
} // namespace ZRTonewrightUI
