#include "ui/NodePool.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

TEST(NodePool, HandsOutDistinctSlotsAcrossBlocksAndReusesFreedOnes) {
    auto* pool = new ui::detail::NodePool;
    pool->retain();
    constexpr std::size_t size = 40;
    std::vector<void*> slots;
    for (int index = 0; index < 200; ++index) {
        void* slot = pool->allocate(size);
        std::memset(slot, index, size); // a slot overlapping another would spoil it
        slots.push_back(slot);
    }
    EXPECT_EQ(std::set<void*>(slots.begin(), slots.end()).size(), slots.size());
    for (std::size_t index = 0; index < slots.size(); ++index) {
        EXPECT_EQ(static_cast<unsigned char*>(slots[index])[size - 1], static_cast<unsigned char>(index));
    }
    void* freed = slots[17];
    pool->deallocate(freed, size);
    EXPECT_EQ(pool->allocate(size), freed);
    // Larger than the slots: from the heap, and given back there.
    void* large = pool->allocate(size * 4);
    std::memset(large, 0, size * 4);
    pool->deallocate(large, size * 4);
    for (void* slot : slots) pool->deallocate(slot, size);
    pool->releaseOwner();
}

// Tests and bridges may hold a node after its host is gone: the node's memory goes with the node.
TEST(NodePool, ANodeKeptPastItsHostStaysReadable) {
    ui::NodePtr kept;
    {
        ui::ViewHost host(ui::VStack({ui::Text("kept"), ui::Text("other")}), {200, 100});
        kept = ui::testing::findByText(host, "kept");
        ASSERT_TRUE(kept);
        host.setRoot(ui::Text("replaced")); // another root type: the old tree leaves
    }
    ASSERT_NE(kept->as<ui::Text>(), nullptr);
    EXPECT_FALSE(kept->isAttached());
    EXPECT_EQ(ui::testing::text(kept), "kept");
}

} // namespace
