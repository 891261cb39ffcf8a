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

} // namespace
