/*
 * Relays data source events to the dispatcher within the publisher's own call, with no switch of
 * run loop. Both subscriptions are kept in the observer, and a sink that finds the observer or its
 * dispatcher gone drops the event.
 */
#include "binding/TWMessageObservers.hpp"

#include "core/TWParameterIDs.hpp"

namespace ZRTonewrightUI {

void TWDatasourceValueDidChangeObserver::subscribe() {
    // A strong capture would let the stored subscription keep its own observer alive.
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

void TWRegionSelectionChangeObserver::subscribe() {
    std::weak_ptr<TWRegionSelectionChangeObserver> weakSelf = weak_from_this();
    datasource_->regionSelectionDidChange()
        .sink([weakSelf] {
            auto self = weakSelf.lock();
            // The event names no parameter, so receivers are told to reread everything.
            if (self && self->dispatcher_) self->dispatcher_->dispatchAllValuesDidChange();
        })
        .store(subscriptions_);
}

} // namespace ZRTonewrightUI
