#pragma once
// The sample host wired to a value-change dispatcher as the editor wires it, so that a test drives
// a binding end to end: user action, host call, announcement, dispatch, view model. When the
// fixture ends (after whatever the test built on it is released), every edit must have been closed
// exactly once.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "host/SampleHost.hpp"

namespace binding_test {

using namespace ZRTonewrightUI;
using sample_host::AnnouncementMode;
using sample_host::SampleDatasource;
using Calls = std::vector<std::string>;

struct HostedBinding {
    HostedBinding()
        : host(std::make_shared<SampleDatasource>()), dispatcher(std::make_shared<TWProductionMessageDispatcher>()),
          observer(TWDatasourceValueDidChangeObserver::make(host, dispatcher)) {}
    ~HostedBinding() { EXPECT_EQ(host->editFaults(), Calls{}) << "the host's edits do not balance"; }
    HostedBinding(const HostedBinding&) = delete;
    HostedBinding& operator=(const HostedBinding&) = delete;

    template <class Receiver>
    std::shared_ptr<Receiver> registered(std::shared_ptr<Receiver> receiver) {
        dispatcher->register_(receiver);
        return receiver;
    }
    // What the editor sends once a player's editor is built.
    void setUp() { dispatcher->dispatchAllValuesDidChange(); }

    std::shared_ptr<SampleDatasource> host;
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher;
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer;
};

} // namespace binding_test
