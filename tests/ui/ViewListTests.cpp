#include "ui/ViewList.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

std::vector<ui::View> numbered(std::size_t count) {
    std::vector<ui::View> views;
    for (std::size_t index = 0; index < count; ++index) views.push_back(ui::Text(std::to_string(index)));
    return views;
}

std::vector<std::string> textsOf(const ui::ViewList& list) {
    std::vector<std::string> texts;
    for (const auto& view : list) texts.push_back(view.as<ui::Text>() ? view.as<ui::Text>()->string() : "?");
    return texts;
}

std::vector<std::string> numbers(std::size_t count) {
    std::vector<std::string> texts;
    for (std::size_t index = 0; index < count; ++index) texts.push_back(std::to_string(index));
    return texts;
}

// Lists kept in place and on the heap, copied, moved into an empty list and into one that holds
// others, and grown one view at a time: each keeps its views once, in order.
TEST(ViewList, CopiesMovesAndGrowthKeepEachViewInOrder) {
    for (std::size_t count : {0u, 1u, 8u, 9u, 20u}) {
        SCOPED_TRACE(count);
        const ui::ViewList made(numbered(count));
        const ui::ViewList copy(made);
        EXPECT_EQ(textsOf(copy), numbers(count));
        EXPECT_EQ(textsOf(made), numbers(count)) << "a copy leaves its source as it was";

        ui::ViewList source(copy);
        ui::ViewList target{ui::Text("a"), ui::Text("b"), ui::Text("c")};
        target = std::move(source);
        EXPECT_TRUE(source.empty());
        EXPECT_EQ(textsOf(target), numbers(count));
        ui::ViewList moved(std::move(target));
        EXPECT_TRUE(target.empty());
        EXPECT_EQ(textsOf(moved), numbers(count));

        ui::ViewList grown;
        for (const auto& view : numbered(count)) grown.push_back(view);
        EXPECT_EQ(textsOf(grown), numbers(count));
    }
}

// A view of the list appended to it while the list is full: it is read before the list grows.
TEST(ViewList, AppendingItsOwnViewWhenFullKeepsIt) {
    ui::ViewList list(numbered(ui::ViewList::inlineCapacity));
    ASSERT_EQ(list.size(), list.capacity());
    list.push_back(list.front());
    list.push_back(list[3]);
    auto expected = numbers(ui::ViewList::inlineCapacity);
    expected.push_back("0");
    expected.push_back("3");
    EXPECT_EQ(textsOf(list), expected);
}

// Stacks hold their children in such a list: a stack of more views than it keeps in place, made
// from a braced list and from a vector, resolves every child in order.
TEST(ViewList, StacksResolveEveryChildInOrder) {
    ui::ViewHost braced(ui::HStack({ui::Text("0"), ui::Text("1"), ui::Text("2"), ui::Text("3"), ui::Text("4"), ui::Text("5"),
                                    ui::Text("6"), ui::Text("7"), ui::Text("8"), ui::Text("9")}),
                        {400, 100});
    ui::ViewHost fromVector(ui::VStack(ui::alignment::leading, 2, numbered(10)), {400, 400});
    for (const auto* host : {&braced, &fromVector}) {
        std::vector<std::string> shown;
        for (const auto& child : host->root()->children()) shown.push_back(t::text(child).value_or("?"));
        EXPECT_EQ(shown, numbers(10));
    }
}

} // namespace
