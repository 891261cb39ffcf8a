/*
 * Checks a property that belongs to an observable owner: a set notifies the owner even when the
 * value is equal, and a sink on the property's publisher gets the current value first, then each
 * set. Both Model properties are given the same owner, so their sets arrive on one objectDidChange
 * stream.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rx/Published.hpp"

namespace {

class Model : public rx::ObservableObject {
public:
    rx::Published<int> value{this, 3};
    rx::Published<std::string> name{this, "a"};
};

TEST(Published, EverySetNotifiesTheOwnerEvenWithAnEqualValue) {
    Model model;
    int changes = 0;
    auto token = model.objectDidChange().sink([&] { ++changes; });
    model.value.set(3);
    model.value.set(4);
    model.name.set("a");
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(model.value.get(), 4);
}

TEST(Published, OwnerNotificationSeesTheNewValue) {
    Model model;
    int seen = 0;
    auto token = model.objectDidChange().sink([&] { seen = model.value.get(); });
    model.value.set(9);
    EXPECT_EQ(seen, 9);
}

TEST(Published, PublisherEmitsTheCurrentValueThenEverySet) {
    Model model;
    std::vector<int> seen;
    auto token = model.value.publisher().sink([&](int v) { seen.push_back(v); });
    model.value.set(5);
    model.value.set(5);
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 5}));
}

TEST(Published, PublisherOutlivingItsPropertyIsSafe) {
    rx::AnyPublisher<int> publisher;
    rx::AnyCancellable token;
    {
        Model model;
        publisher = model.value.publisher();
        token = publisher.sink([](int) {});
    }
    token.cancel();
    // The Model is gone by now, so there is no current value to replay; a replay would run FAIL at
    // once.
    auto late = publisher.sink([](int) { FAIL(); });
    EXPECT_FALSE(late.isActive());
}

} // namespace
