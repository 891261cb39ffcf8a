#pragma once
// A view model's Bool property bound two ways to a writable Bool property of the data source. It
// subscribes itself and takes the property's change events on the main run loop; its actions
// write the data source only, and the view model follows the change event.

#include <memory>

#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWViewModelKeyPath.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Cancellable.hpp"

namespace ZRTonewrightUI {

template <class VM>
class TWDatasourcePropertyToggleInteractor final
    : public TWGenericToggleInteractorActions,
      public std::enable_shared_from_this<TWDatasourcePropertyToggleInteractor<VM>> {
    struct Token {};

public:
    TWDatasourcePropertyToggleInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                         std::shared_ptr<VM> viewModel, TWViewModelKeyPath<VM, bool> propertyKeyPath,
                                         TWDatasourceBoolKeyPath sourceKeyPath)
        : datasource_(std::move(datasource)), viewModel_(std::move(viewModel)),
          propertyKeyPath_(std::move(propertyKeyPath)), sourceKeyPath_(sourceKeyPath) {}

    // Reads nothing; the creator calls refresh() right after.
    static std::shared_ptr<TWDatasourcePropertyToggleInteractor> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<VM> viewModel,
        TWViewModelKeyPath<VM, bool> propertyKeyPath, TWDatasourceBoolKeyPath sourceKeyPath) {
        auto interactor = std::make_shared<TWDatasourcePropertyToggleInteractor>(
            Token{}, std::move(datasource), std::move(viewModel), std::move(propertyKeyPath), sourceKeyPath);
        interactor->subscribe();
        return interactor;
    }

    void refresh() { propertyDidChange(sourceKeyPath_); }

    void switchOn() override { sourceKeyPath_.write(*datasource_, true); }
    void switchOff() override { sourceKeyPath_.write(*datasource_, false); }
    void toggle() override { sourceKeyPath_.write(*datasource_, !sourceKeyPath_.read(*datasource_)); }

    const std::shared_ptr<VM>& viewModel() const { return viewModel_; }

private:
    void subscribe() {
        std::weak_ptr<TWDatasourcePropertyToggleInteractor> weakSelf = this->weak_from_this();
        datasource_->boolPropertyDidChange()
            .receiveOnMain()
            .sink([weakSelf](const TWDatasourceBoolKeyPath& keyPath) {
                if (auto self = weakSelf.lock()) self->propertyDidChange(keyPath);
            })
            .store(subscriptions_);
    }

    void propertyDidChange(const TWDatasourceBoolKeyPath& keyPath) {
        if (keyPath == sourceKeyPath_) propertyKeyPath_.set(*viewModel_, sourceKeyPath_.read(*datasource_));
    }

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<VM> viewModel_;
    TWViewModelKeyPath<VM, bool> propertyKeyPath_;
    TWDatasourceBoolKeyPath sourceKeyPath_;
    rx::CancellableSet subscriptions_;
};

} // namespace ZRTonewrightUI
