#pragma once
// A host wired to a value-change dispatcher as the editor wires it, with the accessibility
// formatter the shell hands to the synth players' factories.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/NumberFormatter.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "host/SampleHost.hpp"

namespace synth_test {

using namespace ZRTonewrightUI;
using sample_host::SampleDatasource;
using Calls = std::vector<std::string>;
using Property = ZRTonewrightCore::TWParameterProperty;

// Remembers the order in which receivers were registered.
class OrderRecordingDispatcher final : public TWProductionMessageDispatcher {
public:
    void register_(const std::shared_ptr<TWMessageReceiver>& receiver) override {
        order.push_back(receiver.get());
        TWProductionMessageDispatcher::register_(receiver);
    }
    std::vector<const TWMessageReceiver*> order;
};

struct HostedSynth {
    HostedSynth() = default;
    ~HostedSynth() { EXPECT_EQ(host->editFaults(), Calls{}) << "the host's edits do not balance"; }
    HostedSynth(const HostedSynth&) = delete;
    HostedSynth& operator=(const HostedSynth&) = delete;

    // What the shell sends once a player's editor is built.
    void refresh() { dispatcher->dispatchAllValuesDidChange(); }

    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    std::shared_ptr<OrderRecordingDispatcher> dispatcher = std::make_shared<OrderRecordingDispatcher>();
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    std::shared_ptr<const base::NumberFormatter> formatter =
        base::NumberFormatter::make(base::NumberFormatterOptions(base::NumberFormatterStyle::percent).withMaximumFractionDigits(0));
};

} // namespace synth_test
