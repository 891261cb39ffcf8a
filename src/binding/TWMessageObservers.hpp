#pragma once
// Turn the host's change publishers into dispatcher messages. Each observer subscribes when it is
// made and stops when it is released.

#include <memory>

#include "binding/TWMessageDispatcher.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Cancellable.hpp"

namespace ZRTonewrightUI {

class TWDatasourceValueDidChangeObserver final
    : public std::enable_shared_from_this<TWDatasourceValueDidChangeObserver> {
public:
    static std::shared_ptr<TWDatasourceValueDidChangeObserver> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatchable> dispatcher);

    const std::shared_ptr<TWMessageDispatchable>& dispatcher() const { return dispatcher_; }

private:
    struct Token {};

public:
    TWDatasourceValueDidChangeObserver(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                       std::shared_ptr<TWMessageDispatchable> dispatcher);

private:
    void subscribe();

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatchable> dispatcher_;
    rx::CancellableSet subscriptions_;
};

class TWRegionSelectionChangeObserver final : public std::enable_shared_from_this<TWRegionSelectionChangeObserver> {
public:
    static std::shared_ptr<TWRegionSelectionChangeObserver> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatchable> dispatcher);

    const std::shared_ptr<TWMessageDispatchable>& dispatcher() const { return dispatcher_; }

private:
    struct Token {};

public:
    TWRegionSelectionChangeObserver(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                    std::shared_ptr<TWMessageDispatchable> dispatcher);

private:
    void subscribe();

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatchable> dispatcher_;
    rx::CancellableSet subscriptions_;
};

} // namespace ZRTonewrightUI
