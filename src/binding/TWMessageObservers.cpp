#include "binding/TWMessageObservers.hpp"

#include "core/TWParameterIDs.hpp"

namespace ZRTonewrightUI {

TWDatasourceValueDidChangeObserver::TWDatasourceValueDidChangeObserver(
    Token, std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatchable> dispatcher)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)) {}

std::shared_ptr<TWDatasourceValueDidChangeObserver> TWDatasourceValueDidChangeObserver::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatchable> dispatcher) {
    auto observer =
        std::make_shared<TWDatasourceValueDidChangeObserver>(Token{}, std::move(datasource), std::move(dispatcher));
    observer->subscribe();
    return observer;
}

void TWDatasourceValueDidChangeObserver::subscribe() {
    if (!datasource_) return;
    std::weak_ptr<TWDatasourceValueDidChangeObserver> weakSelf = weak_from_this();
    datasource_->valueDidChange()
        .sink([weakSelf](const TWValueDidChangeEvent& event) {
            auto self = weakSelf.lock();
            if (!self || !self->dispatcher_) return;
            // A loaded preset may change anything.
            if (event.parameterID == TWParameterIDs::Common::presetUniqueIdentifier) {
                self->dispatcher_->dispatchAllValuesDidChange();
            } else {
                self->dispatcher_->dispatchValueDidChange(event.parameterID);
            }
        })
        .store(subscriptions_);
}

TWRegionSelectionChangeObserver::TWRegionSelectionChangeObserver(
    Token, std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatchable> dispatcher)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)) {}

std::shared_ptr<TWRegionSelectionChangeObserver> TWRegionSelectionChangeObserver::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatchable> dispatcher) {
    auto observer =
        std::make_shared<TWRegionSelectionChangeObserver>(Token{}, std::move(datasource), std::move(dispatcher));
    observer->subscribe();
    return observer;
}

void TWRegionSelectionChangeObserver::subscribe() {
    if (!datasource_) return;
    std::weak_ptr<TWRegionSelectionChangeObserver> weakSelf = weak_from_this();
    datasource_->regionSelectionDidChange()
        .sink([weakSelf] {
            auto self = weakSelf.lock();
            if (self && self->dispatcher_) self->dispatcher_->dispatchAllValuesDidChange();
        })
        .store(subscriptions_);
}

} // namespace ZRTonewrightUI
