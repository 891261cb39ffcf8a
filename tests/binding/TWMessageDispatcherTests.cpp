/*
 * Checks how messages are delivered to registered receivers. The production dispatcher files a
 * receiver under each identifier it supports at registration, sends value messages by that table
 * and all-values messages to everyone. The region dispatcher passes on all-values messages alone.
 * Neither owns its receivers, so a test must hold them for as long as they should be called. A
 * dispatch works on a snapshot, which lets receivers register or be released while it runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "binding/TWMessageDispatcher.hpp"

namespace {

using namespace ZRTonewrightUI;

class RecordingReceiver : public TWMessageReceiver {
public:
    explicit RecordingReceiver(TWParameterIDSet ids = {}) : ids_(std::move(ids)) {}

    const TWParameterIDSet& supportedValueDidChangeParameterIDs() const override { return ids_; }
    // The message is recorded before the callback runs, so it counts even when the callback
    // changes registrations or releases receivers.
    void valueDidChange(const std::string& parameterID) override {
        valueMessages.push_back(parameterID);
        if (onMessage) onMessage();
    }
    void allValuesDidChange() override {
        ++allValuesMessages;
        if (onMessage) onMessage();
    }

    // Gives write access to the supported set, so that tests can change it behind the dispatcher's
    // back after registration.
    TWParameterIDSet& ids() { return ids_; }

    std::vector<std::string> valueMessages;
    int allValuesMessages = 0;
    std::function<void()> onMessage;

private:
    TWParameterIDSet ids_;
};

std::shared_ptr<RecordingReceiver> receiver(TWParameterIDSet ids = {}) {
    return std::make_shared<RecordingReceiver>(std::move(ids));
}

TEST(TWProductionMessageDispatcher, RoutesValueMessagesByIdentifierAndAllValuesToEveryone) {
    TWProductionMessageDispatcher dispatcher;
    auto both = receiver({"a", "b"});
    auto onlyB = receiver({"b"});
    auto none = receiver();
    for (const auto& r : {both, onlyB, none}) dispatcher.register_(r);

    dispatcher.dispatchValueDidChange("a");
    dispatcher.dispatchValueDidChange("b");
    dispatcher.dispatchValueDidChange("unknown");
    dispatcher.dispatchAllValuesDidChange();

    // The vectors also fix the order of arrival, and "unknown" leaves no trace because nobody
    // registered for it.
    EXPECT_EQ(both->valueMessages, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(onlyB->valueMessages, std::vector<std::string>{"b"});
    EXPECT_TRUE(none->valueMessages.empty());
    for (const auto& r : {both, onlyB, none}) EXPECT_EQ(r->allValuesMessages, 1);
}

TEST(TWProductionMessageDispatcher, RegisteringTwiceDeliversOnce) {
    TWProductionMessageDispatcher dispatcher;
    auto r = receiver({"a"});
    dispatcher.register_(r);
    // The repeat must add no second entry to the identifier table or to the list for all-values
    // messages; the two dispatches below check one each.
    dispatcher.register_(r);
    dispatcher.dispatchValueDidChange("a");
    dispatcher.dispatchAllValuesDidChange();
    EXPECT_EQ(r->valueMessages.size(), 1u);
    EXPECT_EQ(r->allValuesMessages, 1);
}

TEST(TWProductionMessageDispatcher, IdentifiersAddedAfterRegistrationAreNotSeen) {
    TWProductionMessageDispatcher dispatcher;
    auto r = receiver({"a"});
    dispatcher.register_(r);
    // The supported set is read once, at registration. A receiver that gains identifiers later is
    // not routed for them, and the table has no key for them.
    r->ids().insert("late");
    dispatcher.dispatchValueDidChange("late");
    EXPECT_TRUE(r->valueMessages.empty());
    EXPECT_EQ(dispatcher.map().map.count("late"), 0u);
}

TEST(TWProductionMessageDispatcher, ReleasedReceiversGetNothingAndTheirEmptySetStays) {
    TWProductionMessageDispatcher dispatcher;
    std::weak_ptr<RecordingReceiver> watch;
    {
        auto r = receiver({"a"});
        watch = r;
        dispatcher.register_(r);
    }
    // The local pointer was the sole owner, so expiry right after the block proves that
    // registration holds no strong reference.
    EXPECT_TRUE(watch.expired());
    dispatcher.dispatchValueDidChange("a");
    dispatcher.dispatchAllValuesDidChange();
    // The key must exist before at() is called, since at() throws for a missing one. The dead
    // receiver is gone from the set, but the set itself remains.
    ASSERT_EQ(dispatcher.map().map.count("a"), 1u);
    EXPECT_TRUE(dispatcher.map().map.at("a").empty());
}

TEST(TWProductionMessageDispatcher, DeregisterRemovesFromEveryTableAndKeepsTheSets) {
    TWProductionMessageDispatcher dispatcher;
    auto r = receiver({"a", "b"});
    auto other = receiver({"a"});
    dispatcher.register_(r);
    dispatcher.register_(other);
    // Added after registration, so the table has no such key. Deregistering walks past it and must
    // not create an empty set as a side effect.
    r->ids().insert("never-registered");
    dispatcher.deregister(r);
    dispatcher.dispatchValueDidChange("a");
    dispatcher.dispatchValueDidChange("b");
    dispatcher.dispatchAllValuesDidChange();
    EXPECT_TRUE(r->valueMessages.empty());
    EXPECT_EQ(r->allValuesMessages, 0);
    EXPECT_EQ(other->valueMessages, std::vector<std::string>{"a"});
    // Only r was filed under "b"; its set is now empty but keeps its key.
    EXPECT_EQ(dispatcher.map().map.count("b"), 1u);
    EXPECT_EQ(dispatcher.map().map.count("never-registered"), 0u);
}

TEST(TWProductionMessageDispatcher, AReceiverReleasedByAnotherDuringADispatchIsStillCalledOnce) {
    // Both kinds of dispatch are run, since each has to take its own snapshot.
    for (bool allValues : {false, true}) {
        SCOPED_TRACE(allValues ? "dispatch all" : "dispatch one");
        TWProductionMessageDispatcher dispatcher;
        auto first = receiver({"a"});
        auto second = receiver({"a"});
        // Weak pointers let the test see the receivers die without keeping them alive itself.
        std::weak_ptr<RecordingReceiver> watchFirst = first, watchSecond = second;
        int calls = 0;
        // Whichever is called first releases the other.
        first->onMessage = [&] { ++calls; second.reset(); };
        // The callbacks mirror each other because the test does not rely on which receiver comes
        // first. Without a snapshot holding both, the second would be gone before its turn and
        // calls would stop at 1.
        second->onMessage = [&] { ++calls; first.reset(); };
        dispatcher.register_(first);
        dispatcher.register_(second);
        if (allValues) dispatcher.dispatchAllValuesDidChange(); else dispatcher.dispatchValueDidChange("a");
        // Both were released during the dispatch, yet each was called once; the snapshot let go after.
        EXPECT_EQ(calls, 2);
        EXPECT_TRUE(watchFirst.expired());
        EXPECT_TRUE(watchSecond.expired());
    }
}

TEST(TWProductionMessageDispatcher, AReceiverRegisteredDuringADispatchIsNotCalledByIt) {
    for (bool allValues : {false, true}) {
        SCOPED_TRACE(allValues ? "dispatch all" : "dispatch one");
        TWProductionMessageDispatcher dispatcher;
        auto existing = receiver({"a"});
        auto late = receiver({"a"});
        // This registers into the very tables that the running dispatch serves. The snapshot was
        // taken earlier, so late has to wait for the next message.
        existing->onMessage = [&] { dispatcher.register_(late); };
        dispatcher.register_(existing);
        if (allValues) dispatcher.dispatchAllValuesDidChange(); else dispatcher.dispatchValueDidChange("a");
        EXPECT_TRUE(late->valueMessages.empty());
        EXPECT_EQ(late->allValuesMessages, 0);
        // The existing receiver registers late once more here, which is harmless because
        // duplicates are ignored: late gets exactly one message.
        dispatcher.dispatchValueDidChange("a");
        EXPECT_EQ(late->valueMessages.size(), 1u);
    }
}

TEST(TWRegionSelectionMessageDispatcher, PassesOnlyAllValuesMessagesToLiveReceivers) {
    TWRegionSelectionMessageDispatcher dispatcher;
    auto kept = receiver({"a"});
    auto removed = receiver();
    dispatcher.register_(kept);
    dispatcher.register_(kept);
    dispatcher.register_(removed);
    dispatcher.register_(std::make_shared<RecordingReceiver>()); // released at once
    dispatcher.deregister(removed);
    // kept supports "a", yet this dispatcher drops value messages regardless of what a receiver
    // lists.
    dispatcher.dispatchValueDidChange("a");
    dispatcher.dispatchAllValuesDidChange();
    EXPECT_TRUE(kept->valueMessages.empty());
    EXPECT_EQ(kept->allValuesMessages, 1);
    EXPECT_EQ(removed->allValuesMessages, 0);
}

TEST(TWMessageReceiverNullObject, ListensToNothingAndIgnoresMessages) {
    TWProductionMessageDispatcher dispatcher;
    auto null = std::make_shared<TWMessageReceiverNullObject>();
    dispatcher.register_(null);
    dispatcher.dispatchAllValuesDidChange();
    EXPECT_TRUE(null->supportedValueDidChangeParameterIDs().empty());
    // An empty supported set must leave the identifier table without keys, although the object is
    // registered for all-values messages.
    EXPECT_TRUE(dispatcher.map().map.empty());
}

TEST(TWMessageDispatcher, NullReceiversAreIgnored) {
    TWProductionMessageDispatcher production;
    TWRegionSelectionMessageDispatcher region;
    // A null pointer must be turned away at registration, or the dispatches below would call
    // through it.
    production.register_(nullptr);
    production.deregister(nullptr);
    region.register_(nullptr);
    production.dispatchAllValuesDidChange();
    region.dispatchAllValuesDidChange();
    EXPECT_TRUE(production.receivers().empty());
}

} // namespace
