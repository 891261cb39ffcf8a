/*
 * Checks a set that refers to shared objects without owning them. Membership goes by object
 * identity, and an object that has died must vanish from the count, the lookup and the listing
 * without being removed by hand. The tests control lifetime through their own shared pointers:
 * dropping the last one is what kills a member.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "base/WeakSet.hpp"

namespace {

struct Item {
    int id = 0;
};

TEST(WeakSet, HoldsEachObjectOnceByIdentity) {
    base::WeakSet<Item> set;
    auto a = std::make_shared<Item>(Item{1});
    // Same content as the first item but a separate object, so a set comparing by value would
    // count one instead of two.
    auto b = std::make_shared<Item>(Item{1});
    set.insert(a);
    set.insert(a);
    set.insert(b);
    // A null pointer is ignored and does not add to the count.
    set.insert(nullptr);
    EXPECT_EQ(set.count(), 2u);
    EXPECT_TRUE(set.contains(a));
    set.remove(a);
    EXPECT_FALSE(set.contains(a));
    EXPECT_EQ(set.allObjects(), std::vector<std::shared_ptr<Item>>{b});
}

TEST(WeakSet, DoesNotKeepObjectsAliveAndDropsTheDead) {
    base::WeakSet<Item> set;
    std::weak_ptr<Item> watch;
    {
        auto a = std::make_shared<Item>();
        watch = a;
        set.insert(a);
        EXPECT_EQ(set.count(), 1u);
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(set.count(), 0u);
    EXPECT_TRUE(set.allObjects().empty());
}

TEST(WeakSet, ANewObjectAtAReusedAddressIsNotTheDeadOne) {
    base::WeakSet<Item> set;
    auto first = std::make_shared<Item>();
    set.insert(first);
    std::vector<std::shared_ptr<Item>> fresh;
    const Item* oldAddress = first.get();
    first.reset();
    // Allocate until the allocator hands the address out again (or give up: the property holds either way).
    for (int i = 0; i < 64; ++i) {
        auto candidate = std::make_shared<Item>();
        bool reused = candidate.get() == oldAddress;
        // Keeping every candidate alive stops the allocator from handing the same block out again
        // and again, so each turn tries a new address. The address was compared just above because
        // the move leaves the candidate empty.
        fresh.push_back(std::move(candidate));
        if (reused) break;
    }
    for (const auto& object : fresh) EXPECT_FALSE(set.contains(object));
    EXPECT_EQ(set.count(), 0u);
    // If the address did come back, this is the object that has it, and inserting it must count as
    // a new member rather than be taken for the dead one.
    set.insert(fresh.back());
    EXPECT_EQ(set.count(), 1u);
}

TEST(WeakSet, ManyDeadMembersArePrunedWhileLiveOnesStay) {
    base::WeakSet<Item> set;
    std::vector<std::shared_ptr<Item>> keep;
    for (int round = 0; round < 50; ++round) {
        auto live = std::make_shared<Item>(Item{round});
        keep.push_back(live);
        set.insert(live);
        // Each temporary dies at the end of its statement. Over 50 rounds that makes 1000 dead
        // entries among 50 live ones, and the count must come out as 50.
        for (int i = 0; i < 20; ++i) set.insert(std::make_shared<Item>());
    }
    EXPECT_EQ(set.count(), keep.size());
    for (const auto& object : keep) EXPECT_TRUE(set.contains(object));
}

} // namespace
