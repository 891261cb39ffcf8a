/*
 * Shows one page's slice of a stored pattern as step flags in a view model, and turns a tap into a
 * changed pattern written back to the datasource. A tap leaves the view model alone: the flags
 * change when a later refresh reads the pattern again. The production factory gives a lane's
 * interactors one shared view model, and passes the same page offset to the step interactor for
 * reading and to the toggler for writing. Fresh lanes show their steps as off until the first
 * refresh.
 */
#include "manual_pattern/TWManualModeLane.hpp"

#include <algorithm>
#include <iostream>
#include <utility>

#include "binding/TWGenericValueUpdateInteractor.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "vistaform/SafeSubscript.hpp"

namespace ZRTonewrightUI {

// The base class is built before the members, so it gets its copy of the ID while the string is
// still intact; the move into manualModeParameterID_ comes after.
TWManualModeLaneInteractor::TWManualModeLaneInteractor(Token, std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
                                                       std::shared_ptr<TWManualModeLaneViewModel> viewModel,
                                                       std::string manualModeParameterID,
                                                       std::shared_ptr<const TWManualModePatternBitToggler> bitToggler,
                                                       std::int64_t numberOfSteps, std::int64_t offset)
    : TWParameterIDsReceiver({manualModeParameterID}), manualModeDatasource_(std::move(manualModeDatasource)),
      viewModel_(std::move(viewModel)), manualModeParameterID_(std::move(manualModeParameterID)),
      bitToggler_(std::move(bitToggler)), offset_(offset), numberOfSteps_(numberOfSteps) {}

std::shared_ptr<TWManualModeLaneInteractor> TWManualModeLaneInteractor::make(
    std::shared_ptr<TWManualModeDatasource> manualModeDatasource, std::shared_ptr<TWManualModeLaneViewModel> viewModel,
    std::string manualModeParameterID, std::shared_ptr<const TWManualModePatternBitToggler> bitToggler,
    std::int64_t numberOfSteps, std::int64_t offset) {
    return std::make_shared<TWManualModeLaneInteractor>(Token{}, std::move(manualModeDatasource), std::move(viewModel),
                                                        std::move(manualModeParameterID), std::move(bitToggler),
                                                        numberOfSteps, offset);
}

void TWManualModeLaneInteractor::refresh() {
    updateSteps();
    viewModel_->stepsCount.set(numberOfSteps_);
}

void TWManualModeLaneInteractor::updateSteps() {
    const auto states = TWManualModePatternUtilities::stepStates(manualModeDatasource_->pattern(manualModeParameterID_));
    // The slice takes its length from the vector already in the view model, so the size set at
    // creation is kept from one refresh to the next.
    const auto shown = viewModel_->steps.get().size();
    std::vector<bool> slice;
    slice.reserve(shown);
    // An offset that is negative or past the end copies nothing, and the check keeps states.size()
    // - begin from wrapping below zero. For 16 shown steps at offset 16 in a 24-state pattern,
    // begin is 16 and end is 16 + min(16, 8) = 24, so eight states are copied.
    if (offset_ >= 0 && static_cast<std::uint64_t>(offset_) < states.size()) {
        const auto begin = static_cast<std::size_t>(offset_);
        const auto end = begin + std::min(shown, states.size() - begin);
        slice.assign(states.begin() + static_cast<std::ptrdiff_t>(begin), states.begin() + static_cast<std::ptrdiff_t>(end));
    }
    // Pads what the pattern did not cover with off steps; in that example eight false values
    // follow the eight copied ones.
    slice.resize(shown, false);
    viewModel_->steps.set(std::move(slice));
}

void TWManualModeLaneInteractor::toggleStep(std::int64_t index) {
    // The write may make the host rebuild the page and release this lane; finish the tap regardless.
    auto keepAlive = shared_from_this();
    auto datasource = manualModeDatasource_;
    std::string toggled;
    try {
        // index counts from the first step of this page; the toggler was made with the page's
        // offset. If it throws, the return below comes before setPattern, so the stored pattern is
        // untouched.
        toggled = bitToggler_->toggle(index, datasource->pattern(manualModeParameterID_));
    } catch (const TWManualModePatternBitTogglerError&) {
        std::cout << "Check patternLength, offset and index" << std::endl;
        return;
    }
    datasource->setPattern(toggled, manualModeParameterID_);
}

TWProductionManualModeLaneFactory::TWProductionManualModeLaneFactory(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
    std::vector<std::string> laneParameterIDs, std::vector<std::string> isEnabledParameterIDs,
    std::shared_ptr<const TWManualModeDisplayConfigurationProvider> displayConfigurationProvider)
    : datasource_(std::move(datasource)), manualModeDatasource_(std::move(manualModeDatasource)),
      laneParameterIDs_(std::move(laneParameterIDs)), isEnabledParameterIDs_(std::move(isEnabledParameterIDs)),
      displayConfigurationProvider_(std::move(displayConfigurationProvider)) {}

TWManualModeDisplayConfiguration TWProductionManualModeLaneFactory::displayConfiguration() const {
    return displayConfigurationProvider_->displayConfiguration();
}

std::vector<TWManualModeLane> TWProductionManualModeLaneFactory::makeLanes(std::int64_t pageIndex) const {
    const auto page = ZRVistaformControls::safe(displayConfiguration().pages, pageIndex);
    if (!page) return {};
    std::vector<TWManualModeLane> lanes;
    for (std::size_t i = 0; i < laneParameterIDs_.size(); ++i) {
        // Enable IDs pair with lanes by position. A list shorter than the lanes gives the later
        // ones an empty optional, which makeLane accepts.
        const auto isEnabledParameterID = ZRVistaformControls::safe(isEnabledParameterIDs_, i);
        lanes.push_back(makeLane(laneParameterIDs_[i], isEnabledParameterID, page->numberOfSteps, page->bitPatternOffset));
    }
    return lanes;
}

TWManualModeLane TWProductionManualModeLaneFactory::makeLane(const std::string& parameterID,
                                                             const std::optional<std::string>& isEnabledParameterID,
                                                             std::int64_t numberOfSteps,
                                                             std::int64_t bitPatternOffset) const {
    const auto stride = displayConfiguration().stride;
    // A negative count becomes zero here, since casting it to size_t would ask for a huge vector.
    auto viewModel = std::make_shared<TWManualModeLaneViewModel>(
        stride, std::vector<bool>(static_cast<std::size_t>(std::max<std::int64_t>(numberOfSteps, 0)), false), true);
    auto toggler = std::make_shared<TWProductionManualModePatternBitToggler>(
        bitPatternOffset, TWManualModeProductionDisplayConfigurationProvider::patternLength);
    auto laneInteractor =
        TWManualModeLaneInteractor::make(manualModeDatasource_, viewModel, parameterID, toggler, numberOfSteps, bitPatternOffset);
    std::shared_ptr<TWMessageReceiver> enabledInteractor;
    if (isEnabledParameterID) {
        enabledInteractor = TWGenericValueUpdateInteractor<TWManualModeLaneViewModel, bool>::make(
            datasource_, viewModel, &TWManualModeLaneViewModel::isEnabled, *isEnabledParameterID, false);
    } else {
        // The null object keeps laneEnabledInteractor non-null for a lane without an enable
        // parameter; nothing here then changes isEnabled from the true set above.
        enabledInteractor = std::make_shared<TWMessageReceiverNullObject>();
    }
    return TWManualModeLane{std::move(laneInteractor), std::move(enabledInteractor), std::move(viewModel)};
}

} // namespace ZRTonewrightUI
