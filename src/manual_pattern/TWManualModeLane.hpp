/*
 * Binds a pattern parameter to a view model that views can watch. A parameter change reaches the
 * step interactor through its receiver base class and leads to a full refresh of the steps; taps
 * come in through a small action interface and go out to the datasource. A factory, asked by page
 * index, returns lanes that bundle both interactors with the view model they share.
 */
#pragma once
// One lane of one page: the steps of a pattern parameter from the page's offset on, and whether
// the lane's voice is switched on.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "binding/TWParameterIDsReceiver.hpp"
#include "manual_pattern/TWManualModeDatasource.hpp"
#include "manual_pattern/TWManualModeDisplayConfiguration.hpp"
#include "manual_pattern/TWManualModePattern.hpp"
#include "rx/Published.hpp"

namespace ZRTonewrightUI {

class TonewrightUIDatasource;

class TWManualModeLaneViewModel : public rx::ObservableObject {
public:
    TWManualModeLaneViewModel(std::int64_t stride, std::vector<bool> steps, bool isEnabled)
        : stride(this, stride), steps(this, std::move(steps)), isEnabled(this, isEnabled) {}

    rx::Published<std::int64_t> stride;
    // One flag for each step on this page, with the page's first step at index 0. The interactor
    // keeps the length given at construction.
    rx::Published<std::vector<bool>> steps;
    // Views use this to dim the cells and disable their toggles; it does not stop toggleStep on
    // the interactor itself.
    rx::Published<bool> isEnabled;
    // Absent until the first refresh.
    rx::Published<std::optional<std::int64_t>> stepsCount{this, std::nullopt};
};

// What a step cell needs from its lane, so a view can send taps without knowing the interactor's
// class.
class TWManualModeInteractorActions {
public:
    virtual ~TWManualModeInteractorActions() = default;
    virtual void toggleStep(std::int64_t index) = 0;
};

// Must be owned by a shared_ptr: toggleStep calls shared_from_this(), which throws
// std::bad_weak_ptr otherwise. make() sees to that.
class TWManualModeLaneInteractor : public TWParameterIDsReceiver,
                                   public TWManualModeInteractorActions,
                                   public std::enable_shared_from_this<TWManualModeLaneInteractor> {
    // Private, so outside code cannot name it, while the constructor that takes it stays public as
    // std::make_shared requires.
    struct Token {};

public:
    TWManualModeLaneInteractor(Token, std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
                               std::shared_ptr<TWManualModeLaneViewModel> viewModel, std::string manualModeParameterID,
                               std::shared_ptr<const TWManualModePatternBitToggler> bitToggler,
                               std::int64_t numberOfSteps, std::int64_t offset);
    static std::shared_ptr<TWManualModeLaneInteractor> make(
        std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
        std::shared_ptr<TWManualModeLaneViewModel> viewModel, std::string manualModeParameterID,
        std::shared_ptr<const TWManualModePatternBitToggler> bitToggler, std::int64_t numberOfSteps,
        std::int64_t offset);

    // The ID is ignored because the receiver was registered with this lane's pattern parameter
    // alone.
    void valueDidChange(const std::string&) override { refresh(); }
    void allValuesDidChange() override { refresh(); }
    virtual void refresh();
    virtual void updateSteps();
    // The new state shows once the host announces the pattern.
    void toggleStep(std::int64_t index) override;

private:
    std::shared_ptr<TWManualModeDatasource> manualModeDatasource_;
    std::shared_ptr<TWManualModeLaneViewModel> viewModel_;
    std::string manualModeParameterID_;
    std::shared_ptr<const TWManualModePatternBitToggler> bitToggler_;
    // Place in the whole pattern of this page's first step; with offset 16, cell 0 shows state 16.
    std::int64_t offset_;
    std::int64_t numberOfSteps_;
};

// The lane interactor writes steps and stepsCount of laneViewModel; the enabled interactor writes
// isEnabled, or is a null object when the lane has no enable parameter.
struct TWManualModeLane {
    std::shared_ptr<TWManualModeLaneInteractor> laneInteractor;
    std::shared_ptr<TWMessageReceiver> laneEnabledInteractor;
    std::shared_ptr<TWManualModeLaneViewModel> laneViewModel;
};

class TWManualModeLaneFactory {
public:
    virtual ~TWManualModeLaneFactory() = default;
    virtual std::vector<TWManualModeLane> makeLanes(std::int64_t pageIndex) const = 0;
};

// Keeps nothing of what it builds.
class TWProductionManualModeLaneFactory : public TWManualModeLaneFactory {
public:
    TWProductionManualModeLaneFactory(std::shared_ptr<TonewrightUIDatasource> datasource,
                                      std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
                                      std::vector<std::string> laneParameterIDs,
                                      std::vector<std::string> isEnabledParameterIDs,
                                      std::shared_ptr<const TWManualModeDisplayConfigurationProvider> displayConfigurationProvider);

    virtual TWManualModeDisplayConfiguration displayConfiguration() const;
    // No lanes for a page the display configuration does not have.
    std::vector<TWManualModeLane> makeLanes(std::int64_t pageIndex) const override;
    virtual TWManualModeLane makeLane(const std::string& parameterID,
                                      const std::optional<std::string>& isEnabledParameterID,
                                      std::int64_t numberOfSteps, std::int64_t bitPatternOffset) const;

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWManualModeDatasource> manualModeDatasource_;
    std::vector<std::string> laneParameterIDs_;
    // Matched to laneParameterIDs_ by index; may be shorter or empty.
    std::vector<std::string> isEnabledParameterIDs_;
    std::shared_ptr<const TWManualModeDisplayConfigurationProvider> displayConfigurationProvider_;
};

} // namespace ZRTonewrightUI
