/*
 * Wires a manual page together: the constructor stores its inputs, then asks for the coordinator,
 * which in turn creates the view model it is given, so both exist before build() runs.
 */
#include "manual_pattern/TWManualModeFactory.hpp"

#include <utility>

namespace ZRTonewrightUI {

TWManualModeFactory::TWManualModeFactory(std::shared_ptr<TonewrightUIDatasource> datasource,
                                         std::vector<std::string> manualModeParameterIDs,
                                         std::vector<TWManualModeLaneObject> manualModeLaneObjects)
    : datasource_(std::move(datasource)), manualModeParameterIDs_(std::move(manualModeParameterIDs)),
      manualModeLaneObjects_(std::move(manualModeLaneObjects)) {
    manualModeCoordinator()->build();
}

const std::shared_ptr<TWManualModeContainerViewModel>& TWManualModeFactory::manualModeViewModel() {
    if (!manualModeViewModel_) manualModeViewModel_ = TWManualModeContainerViewModel::make();
    return manualModeViewModel_;
}

const std::shared_ptr<TWManualModeCoordinator>& TWManualModeFactory::manualModeCoordinator() {
    if (!manualModeCoordinator_) {
        // Asking for the view model here creates it if need be, so the coordinator and callers of
        // manualModeViewModel() share one object in whichever order the two are requested.
        manualModeCoordinator_ =
            TWManualModeCoordinator::make(datasource_, manualModeViewModel(), manualModeParameterIDs_, manualModeLaneObjects_);
    }
    return manualModeCoordinator_;
}

} // namespace ZRTonewrightUI
