/*
 * Renders the page picker over a view model and inspects what reaches the control library, the
 * accessibility properties and the layout. The model's items become segments, its selected index
 * decides which one is marked, and a click passes the segment's position to the model's action. No
 * interactor is connected here, so a click can move the selection just if the picker did so
 * itself, which it must not. Below two pages the picker is hidden but still takes up its space.
 */
#include "shell/TWEditorAreaSegmentedPickerControl.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/segmented/TWEditorPickerSegmentedControlStyleDeskora.hpp"
#include "controls/segmented/TWSegmentedControl.hpp"
#include "controls/style/TWEditorPickerControlColors.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/SegmentedControl.hpp"
#include "vistaform/SegmentedControlColors.hpp"

namespace {

using namespace ZRTonewrightUI;
using enum TWEditorPage;
using Pages = std::vector<TWEditorPage>;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

ui::View picker(const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& model) {
    return TWEditorAreaSegmentedPickerControl{model, "TWMode", "Editor"};
}

// The segments as the control library got them.
std::vector<vf::SegmentedControlItem> segmentsOf(const ui::ViewHost& host) {
    // The items are copied out of the node, so the result does not depend on the host's tree.
    // Without a control the list is empty, which the size check in the test then reports.
    const auto control = t::findByType<vf::SegmentedControl>(host);
    return control ? control->as<vf::SegmentedControl>()->items : std::vector<vf::SegmentedControlItem>{};
}

TEST(TWEditorAreaSegmentedPickerControl, OffersOneSegmentPerPageInTheOfferedOrder) {
    auto model = TWEditorAreaSegmentedControlViewModel::make({main, details, slides, lfo, manual, generic});
    ui::ViewHost host(picker(model), {600, 80});
    const auto segments = segmentsOf(host);
    const Pages order{main, details, slides, lfo, manual, generic};
    // The row identifiers are not part of the segment items, so they are read from the text nodes
    // inside the picker. Texts without an identifier are passed over; the size check below makes
    // sure that one remains for each page.
    const auto rows = t::findAll(t::findByType<ui::Picker>(host), [](const ui::Node& node) { return node.as<ui::Text>() != nullptr; });
    std::vector<std::string> rowIdentifiers;
    for (const auto& row : rows) {
        if (auto id = t::accessibility(row).identifier) rowIdentifiers.push_back(*id);
    }
    // Both sizes must match before the loop, which uses a single index for three lists.
    ASSERT_EQ(segments.size(), order.size());
    ASSERT_EQ(rowIdentifiers.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(segments[i].title, title(order[i])) << i;
        EXPECT_EQ(segments[i].hintcardIdentifier, hintcardID(order[i])) << i;
        EXPECT_EQ(rowIdentifiers[i], accessibilityIdentifier(order[i])) << i;
    }
    const auto control = t::findByIdentifier(host, "TWMode");
    ASSERT_TRUE(control);
    EXPECT_EQ(t::accessibility(control).label, "Editor");
    // Either type will do: the style as applied to the picker or the control it is drawn with.
    EXPECT_TRUE(t::findByType<TWEditorPickerSegmentedControlStyleDeskora>(host) ||
                t::findByType<TWEditorPickerSegmentedControlDeskora>(host))
        << "drawn in the page picker's style";
}

TEST(TWEditorAreaSegmentedPickerControl, MarksTheSelectedPagesFirstPositionOrTheFirstSegment) {
    // The value given to assistive technologies is the title of the marked segment. Slides is
    // missing from its list, so index 0 makes it "Main"; the repeated lfo page resolves to
    // position 1.
    const struct {
        Pages items;
        TWEditorPage selected;
        std::string value;
    } cases[] = {
        {{main, details, manual, generic}, manual, "Manual"},
        {{main, details, manual, generic}, generic, "Generic"},
        {{main, details, manual}, slides, "Main"}, // not offered: the first segment
        {{main, lfo, details, lfo}, lfo, "LFO"},
    };
    for (const auto& c : cases) {
        auto model = TWEditorAreaSegmentedControlViewModel::make(c.items);
        model->selectedPage.set(c.selected);
        ui::ViewHost host(picker(model), {600, 80});
        EXPECT_EQ(t::identifierParameter(t::findByIdentifier(host, "TWMode"), "value"), c.value) << c.value;
    }
}

TEST(TWEditorAreaSegmentedPickerControl, AClickHandsThePositionToTheActionAndMovesNothing) {
    auto model = TWEditorAreaSegmentedControlViewModel::make({main, details, manual, generic});
    std::vector<std::int64_t> clicked;
    // Takes the place of the interactor's action and just logs, so nothing answers the click with
    // a new selected page.
    model->action = [&](std::int64_t position) { clicked.push_back(position); };
    ui::ViewHost host(picker(model), {600, 80});
    // One lookup serves both clicks, since the host is not updated in between. The order of the
    // texts is that of the segments, so texts[2] is the manual page.
    const auto texts = t::findAllByType<ui::Text>(t::findByType<vf::SegmentedControl>(host));
    ASSERT_GE(texts.size(), 4u);
    ASSERT_TRUE(t::click(host, t::centre(texts[2])));
    ASSERT_TRUE(t::click(host, t::centre(texts[0])));
    // Gives a selection moved by the picker itself the chance to show before the checks; the mark
    // must still be on the main page.
    host.update();
    EXPECT_EQ(clicked, (std::vector<std::int64_t>{2, 0}));
    EXPECT_EQ(model->selectedPage.get(), main);
    EXPECT_EQ(t::identifierParameter(t::findByIdentifier(host, "TWMode"), "value"), "Main");
}

TEST(TWEditorAreaSegmentedPickerControl, HidesBelowTwoPagesAndKeepsItsPlace) {
    // The limit is two pages: with none or one there is nothing to choose. Both sides of it are
    // covered, 1 and 2, along with the empty list.
    const struct {
        Pages items;
        bool hidden;
    } cases[] = {{{}, true}, {{main}, true}, {{main, generic}, false}, {{main, details, manual}, false}};
    for (const auto& c : cases) {
        auto model = TWEditorAreaSegmentedControlViewModel::make(c.items);
        ui::ViewHost host(picker(model), {600, 80});
        const auto control = t::findByIdentifier(host, "TWMode");
        // The node must be found in the hidden cases too: hiding may not take the control out of
        // the tree, or the layout below it would jump.
        ASSERT_TRUE(control) << c.items.size();
        EXPECT_EQ(t::isEnabled(control), !c.hidden) << c.items.size();
        // Invisible is not enough: a hidden picker must also be disabled and absent from the
        // accessibility tree, or it could still be reached without being seen.
        EXPECT_EQ(ui::buildAccessibilityTree(host).empty(), c.hidden) << c.items.size();
        const auto* opacity = t::modifier<ui::Opacity>(t::findByType<TWSegmentedControl>(host));
        ASSERT_TRUE(opacity);
        EXPECT_EQ(opacity->value, c.hidden ? 0 : 1) << c.items.size();
        // 12 above and 8 below the control, hidden or not; a single page keeps the control's height.
        const auto root = t::findByType<TWEditorAreaSegmentedPickerControl>(host);
        // The padding is measured as the difference between the outer view and the control: 12 + 8
        // = 20, so a control 22 high makes the whole view 42.
        ASSERT_TRUE(root);
        EXPECT_EQ(root->frame().size.height, control->frame().size.height + 20) << c.items.size();
        EXPECT_EQ(control->frame().origin.y - root->frame().origin.y, 12) << c.items.size();
        // The absolute height is checked just where there is a segment to give it; for an empty
        // list the padding is all that is fixed.
        if (!c.items.empty()) {
            EXPECT_EQ(control->frame().size.height, 22) << c.items.size();
        }
    }
}

} // namespace
