#pragma once
// Turn the host's change publishers into dispatcher messages. Each observer subscribes when it is
// made and stops when it is released.

#include <memory>

#include "binding/TWMessageDispatcher.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Cancellable.hpp"

namespace ZRTonewrightUI {

namespace detail {

// What both observers hold: the data source, the dispatcher (strongly) and their subscription.
template <class Self>
class TWDispatchingObserver : public std::enable_shared_from_this<Self> {
public:
    static std::shared_ptr<Self> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                      std::shared_ptr<TWMessageDispatchable> dispatcher) {
        auto observer = std::shared_ptr<Self>(new Self());
        observer->datasource_ = std::move(datasource);
        observer->dispatcher_ = std::move(dispatcher);
        // Subscribing needs a weak reference to the finished object.
        if (observer->datasource_) observer->subscribe();
        return observer;
    }

    const std::shared_ptr<TWMessageDispatchable>& dispatcher() const { return dispatcher_; }

protected:
    TWDispatchingObserver() = default;

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatchable> dispatcher_;
    rx::CancellableSet subscriptions_;
};

} // namespace detail

class TWDatasourceValueDidChangeObserver final
    : public detail::TWDispatchingObserver<TWDatasourceValueDidChangeObserver> {
private:
    friend class detail::TWDispatchingObserver<TWDatasourceValueDidChangeObserver>;
    TWDatasourceValueDidChangeObserver() = default;
    void subscribe();
};

class TWRegionSelectionChangeObserver final : public detail::TWDispatchingObserver<TWRegionSelectionChangeObserver> {
private:
    friend class detail::TWDispatchingObserver<TWRegionSelectionChangeObserver>;
    TWRegionSelectionChangeObserver() = default;
    void subscribe();
};

} // namespace ZRTonewrightUI
