#include "ui/NodeList.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ui/ui.hpp"

namespace {

std::vector<ui::NodePtr> someNodes(const ui::ViewHost& host) {
    return std::vector<ui::NodePtr>(host.root()->children().begin(), host.root()->children().end());
}

// Lists held inline and on the heap, moved into an empty list and into one that holds others:
// every entry arrives once, in order, and none is left behind or held twice.
TEST(NodeList, MovesKeepEachEntryOnceInOrder) {
    std::vector<ui::View> texts;
    for (int index = 0; index < 5; ++index) texts.push_back(ui::Text(std::to_string(index)));
    ui::ViewHost host(ui::VStack(texts), {200, 200});
    const auto nodes = someNodes(host);
    ASSERT_EQ(nodes.size(), 5u);
    for (std::size_t count : {0u, 1u, 2u, 3u, 5u}) {
        SCOPED_TRACE(count);
        ui::NodeList list;
        for (std::size_t index = 0; index < count; ++index) list.push_back(nodes[index]);
        ui::NodeList moved(std::move(list));
        EXPECT_TRUE(list.empty());
        ui::NodeList target;
        target.push_back(nodes[4]);
        target.push_back(nodes[3]);
        target.push_back(nodes[2]);
        target = std::move(moved);
        EXPECT_TRUE(moved.empty());
        ASSERT_EQ(target.size(), count);
        for (std::size_t index = 0; index < count; ++index) EXPECT_EQ(target[index], nodes[index]);
        // The host's tree, `nodes` and the list.
        for (std::size_t index = 0; index < nodes.size(); ++index) EXPECT_EQ(nodes[index].use_count(), index < count ? 3 : 2);
        const auto room = target.capacity();
        target.clear();
        EXPECT_EQ(target.capacity(), room);
        for (const auto& node : nodes) EXPECT_EQ(node.use_count(), 2);
    }
}

// Whichever storage holds a list's entries, it reads them from its own: a list moved from one
// that is then filled again and dropped, and a list moved from, keep their entries apart.
TEST(NodeList, AMovedListAndTheListItCameFromKeepTheirOwnEntries) {
    std::vector<ui::View> texts;
    for (int index = 0; index < 5; ++index) texts.push_back(ui::Text(std::to_string(index)));
    ui::ViewHost host(ui::VStack(texts), {200, 200});
    const auto nodes = someNodes(host);
    ASSERT_EQ(nodes.size(), 5u);
    for (std::size_t count : {1u, 2u, 3u, 5u}) {
        SCOPED_TRACE(count);
        ui::NodeList moved;
        {
            ui::NodeList source;
            for (std::size_t index = 0; index < count; ++index) source.push_back(nodes[index]);
            moved = std::move(source);
            // Filled again, from its own room, past what it holds in place.
            for (std::size_t index = 0; index < 3; ++index) source.push_back(nodes[4 - index]);
            ASSERT_EQ(source.size(), 3u);
            for (std::size_t index = 0; index < 3; ++index) EXPECT_EQ(source[index], nodes[4 - index]);
        }
        ASSERT_EQ(moved.size(), count);
        for (std::size_t index = 0; index < count; ++index) EXPECT_EQ(moved[index], nodes[index]);
        moved.push_back(nodes[0]);
        EXPECT_EQ(moved.back(), nodes[0]);
        EXPECT_EQ(std::vector<ui::NodePtr>(moved.rbegin(), moved.rend()).front(), nodes[0]);
    }
}

} // namespace
