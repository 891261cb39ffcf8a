// A closed pop-up picker's trigger: its title, and at its trailing side the chosen row with an
// up-down chevron.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

// Takes and returns a plain View, so a table of cases can hold pop-up pickers and inline ones in
// the same field.
ui::View popUp(ui::View picker) { return ui::View(std::move(picker)).pickerStyle(ui::PickerStyle::menu); }

// Three rows tagged 0, 1 and 2. A selection outside that range, such as 7, matches no row, which
// is how the cases get a picker with nothing chosen. The binding is constant, so a test that
// changes the selection builds its own picker.
ui::Picker rates(int selected) {
    return ui::Picker("Rate Mode", ui::Binding<int>::constant(selected),
                      ui::ForEachIndex(3, [](std::size_t index) {
                          static const char* const names[] = {"Free", "Sync", "Dotted"};
                          // The cast gives the tag the binding's type, int. A tag of another type
                          // does not count as the chosen row, as the case with the string "1"
                          // below shows, so a std::size_t here would risk no match.
                          return ui::View(ui::Text(names[index])).tag(static_cast<int>(index));
                      }));
}

// Reaches the trailing part of the trigger by its role, so the tests do not depend on its position
// among the picker's children.
ui::NodePtr selectedValue(const ui::ViewHost& host) { return t::child(t::findByType<ui::Picker>(host), ui::ChildRole::selectedValue); }

TEST(PopUpPicker, ItsTriggerShowsTheChosenRowsText) {
    struct Case {
        const char* name;
        ui::View picker;
        std::vector<std::string> shown;
    };
    // The expected texts are in reading order, title first. The inline case is the contrast: all
    // three of its rows appear in the tree, where a pop-up shows one at most.
    const std::vector<Case> cases = {
        {"a row of a list", popUp(rates(1)), {"Rate Mode", "Sync"}},
        {"nothing chosen", popUp(rates(7)), {"Rate Mode"}},
        {"toggle rows in a section", popUp(ui::Picker("Kind", ui::Binding<int>::constant(2),
                                                      ui::Section(ui::Group({ui::Toggle("Saw", ui::Binding<bool>::constant(false)).tag(1),
                                                                             ui::Toggle("Square", ui::Binding<bool>::constant(true)).tag(2)}))))
                                          ,
         {"Kind", "Square"}},
        {"a labelled row", popUp(ui::Picker("Icon", ui::Binding<int>::constant(1), ui::Label("Lock", "lock").tag(1))), {"Icon", "Lock"}},
        {"a tag of another type", popUp(ui::Picker("Kind", ui::Binding<int>::constant(1), ui::Text("One").tag(std::string("1")))),
         {"Kind"}},
        {"inline style lists its rows as children", rates(0), {"Rate Mode", "Free", "Sync", "Dotted"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ViewHost host(c.picker, {300, 100});
        host.update();
        // Compares the whole list, so a row that leaks into a closed trigger fails the case just
        // as a missing one does.
        EXPECT_EQ(t::texts(t::findByType<ui::Picker>(host)), c.shown);
    }
}

TEST(PopUpPicker, TheChosenRowFollowsTheSelection) {
    auto selected = std::make_shared<int>(0);
    // Both closures share ownership of the number, so the binding stays valid for as long as a
    // view or the host keeps it.
    ui::Binding<int> binding([selected] { return *selected; }, [selected](int next) { *selected = next; });
    auto picker = ui::Picker("Rate Mode", binding, ui::Group({ui::Text("Free").tag(0), ui::Text("Sync").tag(1)}));
    ui::ViewHost host(popUp(picker), {300, 100});
    host.update();
    // The picker is closed here, and the helper still reaches the row tagged 1. The update after
    // it comes before the trigger is read, so that the trigger can show the new row.
    ASSERT_TRUE(t::pick(host, t::findByType<ui::Picker>(host), ui::AnyEquatable(1)));
    host.update();
    EXPECT_EQ(t::text(selectedValue(host)), "Sync");
}

TEST(PopUpPicker, DisabledItDimsItsChoice) {
    for (const bool enabled : {true, false}) {
        ui::ViewHost host(popUp(rates(1)).disabled(!enabled), {300, 100});
        host.update();
        // A missing opacity modifier counts as fully opaque, so the enabled case passes with no
        // modifier or with one of value 1. Disabled, the modifier must be there with 0.5.
        const auto* opacity = t::modifier<ui::Opacity>(selectedValue(host));
        EXPECT_DOUBLE_EQ(opacity ? opacity->value : 1.0, enabled ? 1 : 0.5) << enabled;
        EXPECT_EQ(t::isEnabled(t::findByType<ui::Picker>(host)), enabled);
    }
}

TEST(PopUpPicker, InAFormTitleLeadsAndTheChosenRowTrailsAcrossTheRow) {
    ui::ViewHost host(ui::Form(ui::Section(ui::Group({popUp(rates(2))}))), {300, 100});
    host.update();
    const auto picker = t::findByType<ui::Picker>(host);
    const auto title = t::child(picker, ui::ChildRole::label);
    const auto value = selectedValue(host);
    ASSERT_TRUE(title && value);
    // The right edge is worked out from the left one, assuming equal margins on both sides. A
    // picker starting at 16, for example, would have to end at 284 and be 268 wide.
    const double left = picker->frame().origin.x, right = 300 - left;
    EXPECT_DOUBLE_EQ(picker->frame().size.width, right - left);
    EXPECT_DOUBLE_EQ(title->frame().origin.x, left);
    EXPECT_DOUBLE_EQ(value->frame().origin.x + value->frame().size.width, right);
    // Strictly less, so some space must remain between the title and the value.
    EXPECT_LT(title->frame().origin.x + title->frame().size.width, value->frame().origin.x);
    // The chevron follows the text.
    const auto chevron = t::findByType<ui::Image>(value);
    const auto text = t::findByText(value, "Dotted");
    ASSERT_TRUE(chevron && text);
    // The small allowance lets the chevron start exactly where the text ends without failing on
    // rounding.
    EXPECT_LT(text->frame().origin.x + text->frame().size.width, chevron->frame().origin.x + 0.001);
}

TEST(PopUpPicker, OutsideAFormItTakesTitleAndValueSideBySideOnly) {
    // The rectangle has no frame of its own and shares the 400 points with the picker, so a picker
    // that stretched as it does in a form would break the width sum below.
    ui::ViewHost host(ui::HStack(ui::alignment::vCenter, 0, {popUp(rates(1)), ui::Rectangle()}), {400, 100});
    host.update();
    const auto picker = t::findByType<ui::Picker>(host);
    const auto title = t::child(picker, ui::ChildRole::label);
    const auto value = selectedValue(host);
    ASSERT_TRUE(title && value);
    EXPECT_DOUBLE_EQ(picker->frame().size.width, title->frame().size.width + ui::Picker::selectedValueGap + value->frame().size.width);
    EXPECT_DOUBLE_EQ(value->frame().origin.x, title->frame().origin.x + title->frame().size.width + ui::Picker::selectedValueGap);
    EXPECT_GE(picker->frame().size.height, value->frame().size.height);
}

TEST(PopUpPicker, ItSaysTheChosenRowAsItsValue) {
    struct Case {
        const char* name;
        ui::View picker;
        std::string dump;
    };
    // A pop-up reports the text of its chosen row, and an empty value when no tag matches. An
    // inline picker has its rows in its label instead and reports the raw selection, 1 rather than
    // "Sync".
    const std::vector<Case> cases = {
        {"chosen", popUp(rates(1)), "picker \"Rate Mode\" value=\"Sync\"\n"},
        {"nothing chosen", popUp(rates(5)), "picker \"Rate Mode\" value=\"\"\n"},
        {"inline keeps the selection", rates(1), "picker \"Rate Mode, Free, Sync, Dotted\" value=\"1\"\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ViewHost host(c.picker, {300, 100});
        host.update();
        EXPECT_EQ(t::dumpAccessibilityTree(host), c.dump);
    }
}

TEST(PopUpPicker, AnInlinePickerListsItsTitleAndThenItsRowsInsideAnOpenMenu) {
    ui::ViewHost host(ui::Menu("More", ui::Group({ui::Button("Copy", [] {}), rates(1)})), {300, 300});
    ASSERT_TRUE(t::openMenu(host, host.root()));
    const auto& content = host.presentations().at(0).content;
    const ui::Rect menu = host.presentations().at(0).frame;
    std::vector<ui::Rect> frames;
    // The texts are in the order expected down the menu, so frames[1] is the picker's title and
    // frames[2] its first row. The checks below rely on these positions.
    for (const char* text : {"Copy", "Rate Mode", "Free", "Sync", "Dotted"}) {
        const auto node = t::findByText(content, text);
        ASSERT_TRUE(node) << text;
        frames.push_back(node->frame());
    }
    for (std::size_t index = 0; index < frames.size(); ++index) {
        SCOPED_TRACE(index);
        const ui::Rect& frame = frames[index];
        EXPECT_GT(frame.size.height, 0);
        EXPECT_GE(frame.origin.y, menu.origin.y);
        EXPECT_LE(frame.origin.y + frame.size.height, menu.origin.y + menu.size.height) << "inside the menu";
        if (index > 0) {
            // Touching rows are allowed, overlapping ones are not.
            EXPECT_GE(frame.origin.y, frames[index - 1].origin.y + frames[index - 1].size.height) << "below the one before";
        }
    }
    EXPECT_DOUBLE_EQ(frames[2].origin.x, frames[1].origin.x) << "rows lead where the title does";
}

} // namespace
