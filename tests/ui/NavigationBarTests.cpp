// A navigation stack with toolbar items shows them in a bar above its content.
#include "ui/NavigationBar.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

// The identifier goes on the button itself, so a frame found by it is the item's own, 20 high and
// as wide as asked. The default action does nothing, for tests that only look at layout.
ui::ToolbarItem item(ui::ToolbarPlacement placement, double width, std::string identifier, std::function<void()> action = [] {}) {
    return {placement, ui::View(ui::Button(std::move(action), ui::Rectangle().frame(width, 20))).accessibilityIdentifier(std::move(identifier))};
}

// Content as wide as offered and 100 high.
ui::View stack(std::vector<ui::ToolbarItem> items) {
    // The toolbar is set on the content inside the stack, not on the stack: the stack has to
    // collect the items from below it.
    return ui::NavigationStack(ui::View(ui::Rectangle().frame(std::nullopt, 100)).accessibilityIdentifier("content").toolbar(std::move(items)));
}

ui::Rect frameOf(const ui::ViewHost& host, const char* identifier) {
    const auto node = t::findByIdentifier(host, identifier);
    // A missing node fails the test but does not stop it: the caller goes on with a zero rectangle
    // instead of dereferencing null.
    EXPECT_TRUE(node) << identifier;
    return node ? node->frame() : ui::Rect{};
}

TEST(NavigationBar, ItemsSitInABarAboveTheContentWhereTheirPlacementSays) {
    ui::ViewHost host(stack({item(ui::ToolbarPlacement::cancellationAction, 50, "cancel"),
                             item(ui::ToolbarPlacement::principal, 40, "middle"),
                             item(ui::ToolbarPlacement::automatic, 30, "more"),
                             item(ui::ToolbarPlacement::confirmationAction, 60, "done")}),
                      {300, 144});
    host.update();
    // Items are 20 high and centred in the bar, so half of what is left lies above them.
    const double barY = (ui::navigationBarHeight - 20) / 2;
    struct Case {
        const char* identifier;
        ui::Rect expected;
    };
    const double right = 300 - ui::navigationBarInset;
    // The middle item is centred on the whole width, (300 - 40) / 2 = 130, and not in the gap its
    // unequal neighbours leave. The automatic item stands inside the confirming one at the
    // trailing end, though it is given first.
    const std::vector<Case> cases = {
        {"content", {{0, ui::navigationBarHeight}, {300, 100}}},
        {"cancel", {{ui::navigationBarInset, barY}, {50, 20}}},
        {"middle", {{130, barY}, {40, 20}}},
        {"done", {{right - 60, barY}, {60, 20}}},
        {"more", {{right - 60 - ui::navigationBarItemSpacing - 30, barY}, {30, 20}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identifier);
        const auto frame = frameOf(host, c.identifier);
        EXPECT_DOUBLE_EQ(frame.origin.x, c.expected.origin.x);
        EXPECT_DOUBLE_EQ(frame.origin.y, c.expected.origin.y);
        EXPECT_DOUBLE_EQ(frame.size.width, c.expected.size.width);
        EXPECT_DOUBLE_EQ(frame.size.height, c.expected.size.height);
    }
}

TEST(NavigationBar, TheStackIsTheBarTallerThanItsContentOnlyWithItems) {
    // The row lets the stack keep its own height instead of filling the 400, so the bar's share
    // can be measured.
    ui::ViewHost with(ui::HStack({stack({item(ui::ToolbarPlacement::confirmationAction, 60, "done")}), ui::Spacer()}), {400, 400});
    with.update();
    EXPECT_DOUBLE_EQ(t::findByType<ui::NavigationStack>(with)->frame().size.height, 100 + ui::navigationBarHeight);
    ui::ViewHost without(ui::HStack({stack({}), ui::Spacer()}), {400, 400});
    without.update();
    EXPECT_DOUBLE_EQ(t::findByType<ui::NavigationStack>(without)->frame().size.height, 100);
    EXPECT_DOUBLE_EQ(frameOf(without, "content").origin.y, 150);
    // The row centres the stack, content 100 high alone starting at (400 - 100) / 2 = 150. A bar
    // raises the stack's top by half its height and then pushes the content down by all of it:
    // with a bar of 44, 150 - 22 + 44 = 172.
    EXPECT_DOUBLE_EQ(frameOf(with, "content").origin.y, 150 - ui::navigationBarHeight / 2 + ui::navigationBarHeight);
}

TEST(NavigationBar, AClickOnABarItemRunsItsAction) {
    auto presses = std::make_shared<std::vector<std::string>>();
    ui::ViewHost host(stack({item(ui::ToolbarPlacement::cancellationAction, 50, "cancel", [presses] { presses->push_back("cancel"); }),
                             item(ui::ToolbarPlacement::confirmationAction, 60, "done", [presses] { presses->push_back("done"); })}),
                      {200, 144});
    host.update();
    const auto done = frameOf(host, "done");
    t::click(host, {done.origin.x + done.size.width / 2, done.origin.y + done.size.height / 2});
    // Where the item stood before the bar laid it out there is content, not the button.
    t::click(host, {5, ui::navigationBarHeight + 5});
    // Comparing the whole list also proves that the action ran once and that the second click
    // reached no button.
    EXPECT_EQ(*presses, std::vector<std::string>{"done"});
}

TEST(NavigationBar, ANestedStackKeepsItsOwnItems) {
    auto inner = ui::NavigationStack(ui::View(ui::Rectangle().frame(100, 50)).toolbar({item(ui::ToolbarPlacement::automatic, 30, "inner")}));
    ui::ViewHost host(ui::NavigationStack(ui::VStack({ui::View(inner)})), {200, 200});
    host.update();
    const auto stacks = t::findAllByType<ui::NavigationStack>(host);
    // Stops here on a wrong count, since both entries are indexed below. The outer stack is
    // expected first.
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_TRUE(ui::navigationBarItems(*stacks[0]).empty());
    ASSERT_EQ(ui::navigationBarItems(*stacks[1]).size(), 1u);
}

} // namespace
