/*
 * Pins down how events reach sinks: in subscription order, through map and filter, and across a
 * main run loop that delivers when it is drained. A subscription lasts as long as its token, so
 * the tests keep tokens in locals, vectors or sets and end them by cancelling or dropping them.
 * The harder cases change the subscriber list from inside a send, where the running send must skip
 * cancelled sinks and leave new ones to later sends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "rx/Publisher.hpp"

namespace {

TEST(PassthroughSubject, DeliversToSubscribersInSubscriptionOrder) {
    rx::PassthroughSubject<int> subject;
    std::vector<std::string> seen;
    auto a = subject.eraseToAnyPublisher().sink([&](int v) { seen.push_back("a" + std::to_string(v)); });
    auto b = subject.eraseToAnyPublisher().sink([&](int v) { seen.push_back("b" + std::to_string(v)); });
    subject.send(1);
    subject.send(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST(PassthroughSubject, DestroyingOrCancellingTheTokenEndsTheSubscription) {
    rx::PassthroughSubject<void> subject;
    int calls = 0;
    {
        // The token dies with this block, so the send inside it counts and the one after it does
        // not; calls stays at 1.
        auto token = subject.eraseToAnyPublisher().sink([&] { ++calls; });
        subject.send();
    }
    subject.send();
    auto token = subject.eraseToAnyPublisher().sink([&] { ++calls; });
    token.cancel();
    // A repeated cancel on the same token must do nothing.
    token.cancel();
    subject.send();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(subject.subscriberCount(), 0u);
}

TEST(PassthroughSubject, SubscriberCancelledDuringSendIsNotCalledAfterwards) {
    rx::PassthroughSubject<void> subject;
    int secondCalls = 0;
    // Declared ahead of the first sink, whose closure refers to it, but filled in after that sink
    // has subscribed. That puts the cancelling sink first in the send order.
    rx::AnyCancellable second;
    auto first = subject.eraseToAnyPublisher().sink([&] { second.cancel(); });
    second = subject.eraseToAnyPublisher().sink([&] { ++secondCalls; });
    subject.send();
    EXPECT_EQ(secondCalls, 0);
}

TEST(PassthroughSubject, SubscriberAddedDuringSendIsCalledOnlyByLaterSends) {
    rx::PassthroughSubject<int> subject;
    std::vector<int> lateSeen;
    std::vector<rx::AnyCancellable> late;
    auto first = subject.eraseToAnyPublisher().sink([&](int v) {
        // The empty check adds one late subscriber although this sink runs for both sends. Its
        // token goes into a vector outside the closure, as dropping it here would end the new
        // subscription at once. Send 1 adds the sink and send 2 is the first to reach it, which
        // gives {2}.
        if (late.empty()) late.push_back(subject.eraseToAnyPublisher().sink([&](int w) { lateSeen.push_back(w); }));
        (void)v;
    });
    subject.send(1);
    subject.send(2);
    EXPECT_EQ(lateSeen, std::vector<int>{2});
}

TEST(PassthroughSubject, SinkMayCancelItselfAndKeepsItsClosureAliveUntilItReturns) {
    rx::PassthroughSubject<void> subject;
    auto marker = std::make_shared<int>(7);
    int seenValue = 0;
    // Needs its own declaration before the assignment, because the closure captures it by
    // reference to cancel its own subscription.
    rx::AnyCancellable token;
    token = subject.eraseToAnyPublisher().sink([&, marker] {
        token.cancel();
        seenValue = *marker; // the closure's captures must still be valid here
    });
    // Leaves the closure's copy as the sole owner of the 7. If cancelling destroyed the closure
    // while it was running, the value would be gone before it is read.
    marker.reset();
    subject.send();
    subject.send();
    EXPECT_EQ(seenValue, 7);
}

TEST(PassthroughSubject, TokensOutliveTheirSubject) {
    rx::AnyCancellable token;
    rx::AnyPublisher<int> publisher;
    {
        rx::PassthroughSubject<int> subject;
        publisher = subject.eraseToAnyPublisher();
        token = publisher.sink([](int) {});
    }
    token.cancel();
    auto late = publisher.sink([](int) { FAIL(); });
    EXPECT_FALSE(late.isActive());
}

// A subscriber may end the subject it listens to: the send still reaches the others, and a token
// whose closure ends another token of that subject is freed with it safely.
TEST(PassthroughSubject, ASubjectEndedDuringItsSendFinishesThatSend) {
    // Held by pointer so that the first sink can destroy the subject in the middle of a send.
    auto subject = std::make_unique<rx::PassthroughSubject<void>>();
    std::vector<std::string> calls;
    rx::AnyCancellable first = subject->sink([&] {
        calls.push_back("first");
        subject.reset();
    });
    rx::AnyCancellable second = subject->sink([&] { calls.push_back("second"); });
    // The slot has to exist before the sink is made, because the closure takes a copy of this
    // pointer and the sink's token is then put into the same slot.
    auto held = std::make_shared<rx::AnyCancellable>();
    *held = subject->sink([&calls, held] { calls.push_back("third"); });
    held.reset(); // the third subscription now owns its own token, through its closure
    rx::PassthroughSubject<void>& sending = *subject;
    sending.send();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    // The subject no longer exists, so there is nothing to unsubscribe from; the token must simply
    // become inactive.
    first.cancel();
    EXPECT_FALSE(first.isActive());
}

TEST(PassthroughSubject, DirectSinkAndPublisherSinkShareOneOrder) {
    rx::PassthroughSubject<int> subject;
    std::vector<std::string> calls;
    auto a = subject.sink([&](int v) { calls.push_back("direct " + std::to_string(v)); });
    auto b = subject.eraseToAnyPublisher().sink([&](int v) { calls.push_back("publisher " + std::to_string(v)); });
    subject.send(1);
    // Send 1 reached both sinks in the order they subscribed, whichever way they did it. After
    // this cancel the publisher's sink is the one left for send 2.
    a.cancel();
    subject.send(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"direct 1", "publisher 1", "publisher 2"}));
    EXPECT_EQ(subject.subscriberCount(), 1u);
}

// The first two subscribers are kept apart from the others: the order holds as a subject gains
// and loses subscribers across that count, from either end or the middle.
TEST(PassthroughSubject, KeepsSubscriptionOrderAsSubscribersComeAndGo) {
    // The cancelled list holds subscription indexes in the order they are cancelled, and called
    // holds the indexes still expected, in send order. With five subscribers, cancelling 3, 0, 2
    // and 1 leaves {4}.
    struct Case {
        const char* name;
        int subscribers;
        std::vector<int> cancelled;
        std::vector<int> called;
    };
    const std::vector<Case> cases = {
        {"one", 1, {}, {0}},
        {"two, the first leaves", 2, {0}, {1}},
        {"three", 3, {}, {0, 1, 2}},
        {"three, the middle leaves", 3, {1}, {0, 2}},
        {"four, the first two leave", 4, {0, 1}, {2, 3}},
        {"five, all but the last leave", 5, {3, 0, 2, 1}, {4}},
        {"three, all leave", 3, {2, 1, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rx::PassthroughSubject<void> subject;
        std::vector<int> called;
        std::vector<rx::AnyCancellable> tokens;
        // The index is captured by value, so each sink reports its own place in the subscription
        // order.
        for (int index = 0; index < c.subscribers; ++index) tokens.push_back(subject.sink([&called, index] { called.push_back(index); }));
        for (int index : c.cancelled) tokens[static_cast<std::size_t>(index)].cancel();
        subject.send();
        EXPECT_EQ(called, c.called);
        EXPECT_EQ(subject.subscriberCount(), c.called.size());
        // One more after the changes comes last.
        auto late = subject.sink([&called] { called.push_back(-1); });
        // Drops the entries of the first send, so the comparison sees the second one alone: the
        // survivors, then -1.
        called.clear();
        subject.send();
        auto expected = c.called;
        expected.push_back(-1);
        EXPECT_EQ(called, expected);
    }
}

TEST(PassthroughSubject, RandomisedSubscribeCancelAndSendKeepEveryGuarantee) {
    rx::PassthroughSubject<int> subject;
    // The fixed seed gives the same sequence of draws on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    // The active flag is the test's own record of whether the token is live and must change
    // together with each subscribe and cancel. The call count starts again at 0 with each new
    // subscription.
    struct Slot {
        rx::AnyCancellable token;
        bool active = false;
        int calls = 0;
    };
    // The vector must keep this size: sinks hold a pointer to their slot, and a reallocation would
    // leave it dangling.
    std::vector<Slot> slots(32);
    int sends = 0;
    int currentSend = -1;
    for (int step = 0; step < 2000; ++step) {
        auto& slot = slots[random() % slots.size()];
        switch (random() % 3) {
        case 0:
            if (!slot.active) {
                slot.active = true;
                slot.calls = 0;
                Slot* self = &slot;
                slot.token = subject.eraseToAnyPublisher().sink([self, &currentSend, &slots, &random](int sent) {
                    // A cancel clears this flag straight away, so a sink that is still called
                    // after its cancel fails here.
                    EXPECT_TRUE(self->active);
                    EXPECT_EQ(sent, currentSend);
                    ++self->calls;
                    // Sometimes cancel a random other subscriber from inside the send.
                    if (random() % 4 == 0) {
                        // The draw can pick the slot of the running sink, so cancelling oneself
                        // during a send is covered too.
                        auto& other = slots[random() % slots.size()];
                        other.token.cancel();
                        other.active = false;
                    }
                });
            }
            break;
        case 1:
            // The slot may never have subscribed or may already be cancelled, so cancel must also
            // accept a token with nothing to end.
            slot.token.cancel();
            slot.active = false;
            break;
        default: {
            // Taken before the send, because the sinks change both the counts and the flags while
            // it runs.
            std::vector<int> callsBefore;
            std::vector<bool> activeBefore;
            for (const auto& s : slots) {
                callsBefore.push_back(s.calls);
                activeBefore.push_back(s.active);
            }
            // Must be set before the send, as each sink compares the value it receives with this
            // one.
            currentSend = sends;
            subject.send(sends);
            ++sends;
            for (std::size_t i = 0; i < slots.size(); ++i) {
                // Live through the whole send: called exactly once. Subscribed before but
                // cancelled during it: at most once. Not subscribed: never.
                int delta = slots[i].calls - callsBefore[i];
                // Sinks here cancel but never subscribe, so a slot that is active both before and
                // after the send was live all through it.
                if (activeBefore[i] && slots[i].active) {
                    EXPECT_EQ(delta, 1);
                } else if (!activeBefore[i]) {
                    EXPECT_EQ(delta, 0);
                } else {
                    EXPECT_LE(delta, 1);
                }
            }
            break;
        }
        }
    }
}

TEST(AnyPublisher, MapAndFilterTransformEvents) {
    rx::PassthroughSubject<int> subject;
    std::vector<std::string> seen;
    // Of the values 1 to 4, the filter passes 2 and 4, and map turns them into "20" and "40".
    auto token = subject.eraseToAnyPublisher()
                     .filter([](int v) { return v % 2 == 0; })
                     .map([](int v) { return std::to_string(v * 10); })
                     .sink([&](const std::string& s) { seen.push_back(s); });
    for (int v = 1; v <= 4; ++v) subject.send(v);
    EXPECT_EQ(seen, (std::vector<std::string>{"20", "40"}));
}

TEST(AnyPublisher, MapGivesASignalAValue) {
    rx::PassthroughSubject<void> subject;
    int counter = 0;
    std::vector<int> seen;
    // A void event carries nothing, so the map closure makes the value. It runs once per send for
    // the single sink, which gives 1, then 2.
    auto token = subject.eraseToAnyPublisher().map([&] { return ++counter; }).sink([&](int v) { seen.push_back(v); });
    subject.send();
    subject.send();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(AnyPublisher, DefaultPublisherNeverEmits) {
    rx::AnyPublisher<void> never;
    auto token = never.sink([] { FAIL(); });
    EXPECT_FALSE(token.isActive());
}

// The run loop is shared by the whole process, so a task left queued by one test would run in
// another test's drain. Emptying it at both ends keeps the tests apart.
class ReceiveOnMain : public ::testing::Test {
protected:
    void SetUp() override { rx::MainRunLoop::main().discardAll(); }
    void TearDown() override { rx::MainRunLoop::main().discardAll(); }
};

TEST_F(ReceiveOnMain, DeliversOnlyWhenTheRunLoopIsDrainedInOrder) {
    rx::PassthroughSubject<int> subject;
    std::vector<int> seen;
    auto token = subject.eraseToAnyPublisher().receiveOnMain().sink([&](int v) { seen.push_back(v); });
    subject.send(1);
    subject.send(2);
    EXPECT_TRUE(seen.empty());
    // The returned count is the number of tasks run, one for each send.
    EXPECT_EQ(rx::MainRunLoop::main().drain(), 2u);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST_F(ReceiveOnMain, EventsQueuedBeforeCancellationAreDropped) {
    rx::PassthroughSubject<void> subject;
    int calls = 0;
    auto token = subject.eraseToAnyPublisher().receiveOnMain().sink([&] { ++calls; });
    subject.send();
    // The event is already queued here, so the cancellation has to be noticed at delivery and not
    // at the send.
    token.cancel();
    rx::MainRunLoop::main().drain();
    EXPECT_EQ(calls, 0);
}

TEST_F(ReceiveOnMain, TasksPostedWhileDrainingRunInTheSameDrainButNotInRunOnce) {
    auto& loop = rx::MainRunLoop::main();
    std::vector<int> order;
    loop.post([&] {
        order.push_back(1);
        loop.post([&] { order.push_back(3); });
    });
    loop.post([&] { order.push_back(2); });
    // Two tasks are queued when this starts. The first posts a third, which runOnce leaves behind,
    // so the drain below finds one task to run.
    EXPECT_EQ(loop.runOnce(), 2u);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(loop.drain(), 1u);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(CancellableSet, ClearingCancelsEverySubscription) {
    rx::PassthroughSubject<void> subject;
    rx::CancellableSet set;
    int calls = 0;
    // The token is a temporary; without the set to hold it, the subscription would end with this
    // statement.
    subject.eraseToAnyPublisher().sink([&] { ++calls; }).store(set);
    subject.eraseToAnyPublisher().sink([&] { ++calls; }).store(set);
    subject.send();
    set.clear();
    subject.send();
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(set.empty());
}

} // namespace
