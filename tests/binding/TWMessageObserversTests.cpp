/*
 * Checks the observers that translate host events into dispatcher messages. One forwards value
 * changes by identifier but turns a change of the preset identifier into an all-values message;
 * the other turns region selection changes into all-values messages. Each reacts to its own kind
 * of event and ignores the other's. An observer forwards only while someone holds it, so the tests
 * keep it in a local variable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "binding/TWMessageObservers.hpp"
#include "core/TWParameterIDs.hpp"
#include "host/SampleHost.hpp"

namespace {

using namespace ZRTonewrightUI;

// Both kinds of message go into one list, so a test can check their order as well as their number.
class RecordingDispatcher : public TWMessageDispatchable {
public:
    void dispatchValueDidChange(const std::string& parameterID) override { messages.push_back("value " + parameterID); }
    void dispatchAllValuesDidChange() override { messages.push_back("all"); }
    std::vector<std::string> messages;
};

// A new fixture is built for every test, so each starts with an empty message list and a host
// without observers.
class Observers : public ::testing::Test {
protected:
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<RecordingDispatcher> dispatcher = std::make_shared<RecordingDispatcher>();
    const std::string preset{TWParameterIDs::Common::presetUniqueIdentifier};
};

TEST_F(Observers, ValueChangesAreRoutedByIdentifierAndAPresetBecomesAllValues) {
    auto observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    host->change("x", 1);
    host->change(preset, "preset");
    host->sendRegionSelectionDidChange();
    // The preset change appears as "all" and not also as a value message, and the region event
    // adds nothing.
    EXPECT_EQ(dispatcher->messages, (std::vector<std::string>{"value x", "all"}));
}

TEST_F(Observers, RegionSelectionBecomesAllValues) {
    auto observer = TWRegionSelectionChangeObserver::make(host, dispatcher);
    host->sendRegionSelectionDidChange();
    host->change("x", 1);
    EXPECT_EQ(dispatcher->messages, std::vector<std::string>{"all"});
}

TEST_F(Observers, EventsAfterTheObserversReleaseDoNothing) {
    {
        // Both observers end with this block while host and dispatcher live on, so the later
        // events find nobody to forward them.
        auto values = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
        auto regions = TWRegionSelectionChangeObserver::make(host, dispatcher);
    }
    host->change("x", 1);
    host->sendRegionSelectionDidChange();
    EXPECT_TRUE(dispatcher->messages.empty());
}

TEST_F(Observers, APresetAnnouncementReachesEveryReceiverAndNoValueMessage) {
    auto production = std::make_shared<TWProductionMessageDispatcher>();
    auto observer = TWDatasourceValueDidChangeObserver::make(host, production);
    struct Counter : TWMessageReceiver {
        // In the initialiser, ids inside the parentheses is the parameter, which hides the member
        // of the same name.
        explicit Counter(TWParameterIDSet ids) : ids(std::move(ids)) {}
        const TWParameterIDSet& supportedValueDidChangeParameterIDs() const override { return ids; }
        void valueDidChange(const std::string&) override { ++values; }
        void allValuesDidChange() override { ++all; }
        TWParameterIDSet ids;
        int values = 0;
        int all = 0;
    };
    // This receiver is filed under the preset identifier, so it would expose an announcement that
    // was also routed as a value message. The other one lists nothing and must still be reached.
    auto listensToPreset = std::make_shared<Counter>(TWParameterIDSet{preset});
    auto listensToNothing = std::make_shared<Counter>(TWParameterIDSet{});
    production->register_(listensToPreset);
    production->register_(listensToNothing);
    host->change(preset, "p");
    for (const auto& r : {listensToPreset, listensToNothing}) {
        EXPECT_EQ(r->values, 0);
        EXPECT_EQ(r->all, 1);
    }
}

} // namespace
