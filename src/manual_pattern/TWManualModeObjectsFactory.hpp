#pragma once
// Makes the models and interactors of one build of the manual page and registers the lanes with
// the page's own dispatcher.

#include <memory>
#include <string>
#include <vector>

#include "binding/TWMessageDispatcher.hpp"
#include "manual_pattern/TWManualModeDatasource.hpp"
#include "manual_pattern/TWManualModeLane.hpp"
#include "manual_pattern/TWManualModeObjects.hpp"
#include "manual_pattern/TWManualModeSignatureConfiguration.hpp"

namespace ZRTonewrightUI {

class TWManualModeObjectsFactory {
public:
    TWManualModeObjectsFactory(
        std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider,
        std::vector<std::string> manualModeParameterIDs, std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::shared_ptr<const TWManualModeLaneFactory> manualModeLaneFactory,
        std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
        std::shared_ptr<TWManualModeMoreMenuDatasource> manualModeMoreMenuDatasource,
        std::vector<TWManualModeLaneObject> laneObjects);
    virtual ~TWManualModeObjectsFactory() = default;

    virtual TWManualModeObjects makeObjects() const;
    // As many pages as the signature's longest bars-mode pattern has; in steps mode one per
    // display page, so that every step a valid pattern has sits on a page.
    virtual std::vector<TWManualModePage> makePages() const;

private:
    std::shared_ptr<const TWManualModeCurrentSignatureConfigurationProvider> currentSignatureConfigurationProvider_;
    std::vector<std::string> manualModeParameterIDs_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const TWManualModeLaneFactory> manualModeLaneFactory_;
    std::shared_ptr<TWManualModeDatasource> manualModeDatasource_;
    std::shared_ptr<TWManualModeMoreMenuDatasource> manualModeMoreMenuDatasource_;
    std::vector<TWManualModeLaneObject> laneObjects_;
};

} // namespace ZRTonewrightUI
