#pragma once
// Rows of the settings toggles. Unlike the dispatched interactors, each subscribes itself to one of
// the data source's change publishers, takes its events on the main run loop and filters them for
// its own parameter or property. Creation reads nothing: the creator calls refresh() right after.

#include <memory>
#include <string>

#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Cancellable.hpp"

namespace ZRTonewrightUI {

class TWSettingsToggleButtonInteractor {
public:
    virtual ~TWSettingsToggleButtonInteractor() = default;
    // Sets the row's isOn from the data source now.
    virtual void refresh() = 0;
};

// A row bound to a Bool parameter. Absent or not a Bool shows off, and flipping it writes true.
class TWSettingsToggleButtonParameterIdInteractor
    : public TWSettingsToggleButtonInteractor,
      public std::enable_shared_from_this<TWSettingsToggleButtonParameterIdInteractor> {
    struct Token {};

public:
    TWSettingsToggleButtonParameterIdInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                std::shared_ptr<TWToggleButtonViewModel> viewModel,
                                                std::string parameterID);
    static std::shared_ptr<TWSettingsToggleButtonParameterIdInteractor> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWToggleButtonViewModel> viewModel,
        std::string parameterID);

    virtual void toggle();
    void refresh() override;

private:
    void subscribe();

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWToggleButtonViewModel> viewModel_;
    std::string parameterID_;
    rx::CancellableSet subscriptions_;
};

// A row bound to a writable Bool property of the data source.
class TWSettingsToggleButtonPropertyInteractor
    : public TWSettingsToggleButtonInteractor,
      public std::enable_shared_from_this<TWSettingsToggleButtonPropertyInteractor> {
    struct Token {};

public:
    TWSettingsToggleButtonPropertyInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                             std::shared_ptr<TWToggleButtonViewModel> viewModel,
                                             TWDatasourceBoolKeyPath keyPath);
    static std::shared_ptr<TWSettingsToggleButtonPropertyInteractor> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWToggleButtonViewModel> viewModel,
        TWDatasourceBoolKeyPath keyPath);

    virtual void propertyDidChange(const TWDatasourceBoolKeyPath& keyPath);
    void refresh() override;

private:
    void subscribe();

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWToggleButtonViewModel> viewModel_;
    TWDatasourceBoolKeyPath keyPath_;
    rx::CancellableSet subscriptions_;
};

} // namespace ZRTonewrightUI
