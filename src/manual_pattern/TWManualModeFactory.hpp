#pragma once
// What a player's editor makes for its manual page: give it the host, the lane pattern parameters
// in lane order and the lanes' mute objects (none for players without mute buttons), then show
// TWManualModeContainerView over manualModeViewModel(). The page is built, from the host's state,
// before the factory returns.

#include <memory>
#include <string>
#include <vector>

#include "binding/TonewrightUIDatasource.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeCoordinator.hpp"
#include "manual_pattern/TWManualModeObjects.hpp"

namespace ZRTonewrightUI {

class TWManualModeFactory {
public:
    TWManualModeFactory(std::shared_ptr<TonewrightUIDatasource> datasource, std::vector<std::string> manualModeParameterIDs,
                        std::vector<TWManualModeLaneObject> manualModeLaneObjects);
    virtual ~TWManualModeFactory() = default;
    TWManualModeFactory(const TWManualModeFactory&) = delete;
    TWManualModeFactory& operator=(const TWManualModeFactory&) = delete;

    // Both are made on first use and kept.
    const std::shared_ptr<TWManualModeContainerViewModel>& manualModeViewModel();
    const std::shared_ptr<TWManualModeCoordinator>& manualModeCoordinator();

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::vector<std::string> manualModeParameterIDs_;
    std::vector<TWManualModeLaneObject> manualModeLaneObjects_;
    std::shared_ptr<TWManualModeContainerViewModel> manualModeViewModel_;
    std::shared_ptr<TWManualModeCoordinator> manualModeCoordinator_;
};

} // namespace ZRTonewrightUI
