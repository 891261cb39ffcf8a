#pragma once
// Owns the manual page's object graph and builds it anew from the host's state whenever the
// region, the manual-mode context, the length mode or the step count changes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeObjects.hpp"
#include "rx/Cancellable.hpp"

namespace ZRTonewrightUI {

class TWManualModeCoordinator : public std::enable_shared_from_this<TWManualModeCoordinator> {
    struct Token {};

public:
    TWManualModeCoordinator(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                            std::shared_ptr<TWManualModeContainerViewModel> viewModel,
                            std::vector<std::string> manualModeParameterIDs,
                            std::vector<TWManualModeLaneObject> manualModeLaneObjects);
    // Subscribes to the host once the object is shared; builds nothing yet.
    static std::shared_ptr<TWManualModeCoordinator> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                         std::shared_ptr<TWManualModeContainerViewModel> viewModel,
                                                         std::vector<std::string> manualModeParameterIDs,
                                                         std::vector<TWManualModeLaneObject> manualModeLaneObjects);
    virtual ~TWManualModeCoordinator() = default;

    // Replaces the whole page; the previous graph, its dispatcher and its observer are released.
    virtual void build();

    const std::optional<TWManualModeObjects>& objects() const { return objects_; }
    const std::shared_ptr<TWProductionMessageDispatcher>& dispatcher() const { return dispatcher_; }

protected:
    virtual void subscribe();

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::optional<TWManualModeObjects> objects_;
    std::shared_ptr<TWManualModeContainerViewModel> viewModel_;
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer_;
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher_;
    std::vector<std::string> manualModeParameterIDs_;
    std::vector<TWManualModeLaneObject> manualModeLaneObjects_;
    rx::CancellableSet subscriptions_;
};

} // namespace ZRTonewrightUI
