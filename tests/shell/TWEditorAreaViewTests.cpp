/*
 * Shows that the page area selects a slot by position: the selected page's index in the offered
 * list decides which of the six built pages is on screen. The pages are built when the area is
 * created and later just switched, as the builders' log proves. The view model drives the changes,
 * which appear after the host's update. The accessibility tests check that the area is named after
 * the selected page, whichever slot holds it.
 */
#include "shell/TWEditorAreaView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
using enum TWEditorPage;
using Pages = std::vector<TWEditorPage>;
namespace t = ui::testing;

// Six slot pages, each a box named after its slot; the builders log their calls.
struct SlotPages {
    // Filled in the order in which the builders are called. A second entry for the same slot would
    // mean that a page was built again.
    std::vector<std::string> built;

    // The builder keeps a pointer to this object, so the object must stay in place for as long as
    // a builder can be called. The width differs from slot to slot, 101 for the first and 106 for
    // the last.
    TWEditorAreaView::PageBuilder builder(int slot) {
        return [this, slot] {
            const auto id = "slot" + std::to_string(slot);
            built.push_back(id);
            return ui::Color::red().frame(100 + slot, 40).accessibilityIdentifier(id);
        };
    }
    // Slots count from 1 while positions count from 0, so position 0 belongs to slot1.
    TWEditorAreaView area(const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& model) {
        return TWEditorAreaView(model, builder(1), builder(2), builder(3), builder(4), builder(5), builder(6));
    }
};

// The one slot on screen; empty when none is.
std::string shownSlot(const ui::ViewHost& host) {
    std::string shown;
    // Goes through all six slots without stopping at the first find. Two pages on screen at once
    // would give "slot1,slot2" and fail the comparison, not pass as the first one.
    for (int slot = 1; slot <= 6; ++slot) {
        const auto id = "slot" + std::to_string(slot);
        if (t::findByIdentifier(host, id)) shown += (shown.empty() ? "" : ",") + id;
    }
    return shown;
}

TEST(TWEditorAreaView, ShowsTheSlotAtTheSelectedPagesPositionInTheOfferedList) {
    // The same page can land in different slots: generic is slot4 for a list of four, slot2 for a
    // list of two and slot6 for a list of six. A missing page has index 0 and so shows slot1,
    // whereas a page at the seventh position has a valid index, 6, but no slot, so nothing is
    // shown.
    const struct {
        const char* name;
        Pages items;
        TWEditorPage selected;
        std::string slot;
    } cases[] = {
        {"drummerMain", {main, details, manual, generic}, main, "slot1"},
        {"drummerGeneric", {main, details, manual, generic}, generic, "slot4"},
        {"padGeneric", {main, generic}, generic, "slot2"},
        {"stepBassSlides", {main, details, slides, lfo, manual, generic}, slides, "slot3"},
        {"stepBassGeneric", {main, details, slides, lfo, manual, generic}, generic, "slot6"},
        // Not offered (the generic page turned off, another kind's page): slot 1 until the host answers.
        {"notOffered", {main, details, manual}, generic, "slot1"},
        {"otherKindsPage", {main, details}, slides, "slot1"},
        {"emptyList", {}, lfo, "slot1"},
        {"twiceFirstWins", {main, lfo, details, lfo}, lfo, "slot2"},
        {"seventhPosition", {main, details, envelope, slides, lfo, manual, generic}, generic, ""},
    };
    for (const auto& c : cases) {
        auto model = TWEditorAreaSegmentedControlViewModel::make(c.items);
        model->selectedPage.set(c.selected);
        SlotPages pages;
        ui::ViewHost host(pages.area(model), {600, 300});
        EXPECT_EQ(shownSlot(host), c.slot) << c.name;
    }
}

TEST(TWEditorAreaView, BuildsAllSixPagesOnceInSlotOrderWhenCreated) {
    // Two pages are offered, yet all six builders must run: building does not depend on the list,
    // which may grow later without the area being created again.
    auto model = TWEditorAreaSegmentedControlViewModel::make({main, generic});
    SlotPages pages;
    const auto area = pages.area(model);
    const std::vector<std::string> order{"slot1", "slot2", "slot3", "slot4", "slot5", "slot6"};
    EXPECT_EQ(pages.built, order);

    ui::ViewHost host(area, {600, 300});
    // Generic is at position 1 of this list, hence slot2. The log must be the same after the
    // switch as before it.
    model->selectedPage.set(generic);
    host.update();
    EXPECT_EQ(shownSlot(host), "slot2");
    EXPECT_EQ(pages.built, order) << "showing another slot builds nothing again";
}

TEST(TWEditorAreaView, FollowsTheViewModelAndNamesTheSelectedPageToAssistiveTechnologies) {
    auto model = TWEditorAreaSegmentedControlViewModel::make({main, details, manual, generic});
    SlotPages pages;
    ui::ViewHost host(pages.area(model), {600, 300});
    // Looks everything up anew in the updated tree. A failed ASSERT ends this call but not the
    // test, so the later steps still run.
    const auto expectPage = [&](const std::string& identifier, const std::string& value, const std::string& slot) {
        const auto area = t::findByType<TWEditorAreaView>(host);
        ASSERT_TRUE(area);
        const auto node = t::findByIdentifier(host, identifier);
        ASSERT_TRUE(node) << identifier;
        const auto properties = t::accessibility(node);
        EXPECT_EQ(properties.label, "Editor");
        EXPECT_EQ(properties.value, value);
        // The identifier is also recorded in a modifier of its own; here it must not be marked as
        // a root and must leave the scope at automatic.
        const auto* record = t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(node);
        ASSERT_TRUE(record);
        EXPECT_FALSE(record->isRoot);
        EXPECT_EQ(record->scope, ZRAccessibility::IdentifierScope::automatic);
        EXPECT_EQ(shownSlot(host), slot);
    };
    expectPage("main", title(main), "slot1");
    model->selectedPage.set(manual);
    host.update();
    expectPage("manual", title(manual), "slot3");
    // The identifier moves with the page, so the old one may not stay behind on the area.
    EXPECT_FALSE(t::findByIdentifier(host, "main"));
    // The selected page stays the same, but dropping details moves it from position 2 to 1. The
    // identifier and the value must hold while the slot changes from slot3 to slot2.
    model->items.set({main, manual});
    host.update();
    expectPage("manual", title(manual), "slot2");
}

TEST(TWEditorAreaView, IsOneAccessibilityElementHoldingThePage) {
    auto model = TWEditorAreaSegmentedControlViewModel::make({main, details});
    SlotPages pages;
    ui::ViewHost host(pages.area(model), {600, 300});
    // The slot page must appear as a child of the area: if the area merged its content into
    // itself, the controls on the page could not be reached one by one.
    const auto tree = ui::buildAccessibilityTree(host);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree.front().properties.identifier, "main");
    EXPECT_EQ(tree.front().properties.label, "Editor");
    ASSERT_EQ(tree.front().children.size(), 1u);
    EXPECT_EQ(tree.front().children.front().properties.identifier, "slot1");
}

} // namespace
