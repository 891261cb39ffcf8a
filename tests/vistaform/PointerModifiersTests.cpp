/*
 * Small views are built in a host and then examined through their nodes: some tests read the
 * records the modifiers leave, others move a simulated pointer and look at the shapes drawn as a
 * result. A hover travels from the pointer to the modified node, which calls the view's closure
 * and gains or loses a highlight child. The tests keep hold of the node and read its children
 * again after each move, so they rely on that node surviving the update.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/HitTesting.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/PointerModifiers.hpp"

namespace {

using namespace ZRVistaformControls;
namespace testing = ui::testing;

TEST(WithHoverEffect, RecordsTheEffectAndReportsHover) {
    // Declared before the host because the closure holds a reference to it; locals are destroyed
    // in reverse order, so the vector outlives the view that writes to it.
    std::vector<bool> reports;
    ui::ViewHost host(withHoverEffect(ui::Text("Row"), InternalHoverEffect::highlight,
                                      [&reports](bool inside) { reports.push_back(inside); }),
                      {800, 600});
    auto row = testing::findByText(host, "Row");
    const auto* record = testing::modifier<HoverEffectModifier>(row);
    // Stops the test here on a missing record, since the next lines dereference it.
    ASSERT_TRUE(record);
    EXPECT_EQ(record->effect, InternalHoverEffect::highlight);
    // Without a shape argument the record holds none, which tells this form apart from the one
    // tested below.
    EXPECT_FALSE(record->contentShape.has_value());
    EXPECT_TRUE(testing::hover(host, row, true));
    EXPECT_TRUE(testing::hover(host, row, false));
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

TEST(WithHoverEffect, TheShapeFormAlsoSetsTheHitArea) {
    // A negative inset grows the rectangle, here by 8 points on each side.
    const auto shape = ui::RoundedRectangle(2).inset(-8);
    ui::ViewHost host(withHoverEffect(ui::Text("Cell"), InternalHoverEffect::brighten, shape, [](bool) {}), {800, 600});
    auto cell = testing::findByText(host, "Cell");
    // The shape is recorded twice, once for hit testing and once for the highlight. Both must
    // match, or the view would light up over a different area from the one that takes the pointer.
    ASSERT_TRUE(testing::modifier<ui::ContentShape>(cell));
    EXPECT_EQ(testing::modifier<ui::ContentShape>(cell)->shape, shape);
    EXPECT_EQ(testing::modifier<HoverEffectModifier>(cell)->contentShape, shape);
}

TEST(Flipped, MirrorsAlongTheChosenAxes) {
    ui::ViewHost host(ui::VStack({
                          flipped(ui::Text("Right hand"), true, false),
                          flipped(ui::Text("Upside down"), false, true),
                          flipped(ui::Text("Unchanged"), false, false),
                      }),
                      {800, 600});
    // A scale of -1 mirrors along its axis and 1 leaves it alone, so a horizontal flip is x = -1,
    // y = 1.
    const auto* right = testing::modifier<ui::ScaleEffect>(testing::findByText(host, "Right hand"));
    ASSERT_TRUE(right);
    EXPECT_EQ(right->x, -1);
    EXPECT_EQ(right->y, 1);
    const auto* down = testing::modifier<ui::ScaleEffect>(testing::findByText(host, "Upside down"));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->x, 1);
    EXPECT_EQ(down->y, -1);
    // With neither axis chosen no scale is recorded at all, not even an identity one.
    EXPECT_EQ(testing::modifier<ui::ScaleEffect>(testing::findByText(host, "Unchanged")), nullptr);
}

TEST(AcceptsFirstMouse, IsRecordedOnTheControl) {
    ui::ViewHost host(ui::Button("Go", [] {}).modifier(acceptsFirstMouse()), {800, 600});
    EXPECT_TRUE(testing::modifier<AcceptsFirstMouseModifier>(testing::findByType<ui::Button>(host)));
}

} // namespace

namespace {

using namespace ZRVistaformControls;
namespace t = ui::testing;

// The shapes drawn in the view's own layers, with the modifier role they came in.
std::vector<ui::NodePtr> highlightsOf(const ui::NodePtr& node) {
    std::vector<ui::NodePtr> found;
    for (const auto& child : node->children()) {
        // Children in the content role are skipped, so a shape that belongs to the view itself is
        // not mistaken for a highlight.
        if (child->role() != ui::ChildRole::content && child->as<ui::ShapeView>()) found.push_back(child);
    }
    return found;
}

TEST(WithHoverEffect, DrawsItsHighlightOnlyWhileThePointerIsOverTheView) {
    // The effects differ in layer and in fill: highlight lies behind the content, brighten and
    // outline lie over it, and outline leaves its fill unset.
    const struct {
        InternalHoverEffect effect;
        ui::ChildRole role;
        bool filled;
    } cases[] = {{InternalHoverEffect::highlight, ui::ChildRole::background, true},
                 {InternalHoverEffect::brighten, ui::ChildRole::overlay, true},
                 {InternalHoverEffect::outline, ui::ChildRole::overlay, false}};
    for (const auto& c : cases) {
        std::vector<bool> reports;
        ui::ViewHost host(withHoverEffect(ui::View(ui::Color::red()).frame(40, 20), c.effect,
                                          [&reports](bool inside) { reports.push_back(inside); }),
                          {200, 100});
        // The view has no text to search for, so it is found by the modifier's own record.
        const auto cell = t::find(host.root(), [](const ui::Node& n) { return n.modifier<HoverEffectModifier>() != nullptr; });
        ASSERT_TRUE(cell);
        EXPECT_TRUE(highlightsOf(cell).empty());
        t::moveMouse(host, t::centre(cell));
        auto shown = highlightsOf(cell);
        // Fatal on a wrong count, because the lines below index the first shape.
        ASSERT_EQ(shown.size(), 1u) << nameOf(c.effect);
        EXPECT_EQ(shown[0]->role(), c.role) << nameOf(c.effect);
        EXPECT_EQ(shown[0]->as<ui::ShapeView>()->fill.has_value(), c.filled) << nameOf(c.effect);
        EXPECT_EQ(shown[0]->frame(), cell->frame());
        // The highlight takes no click from the view.
        EXPECT_NE(ui::hitChain(host, t::centre(cell)).front(), shown[0]);
        // A point near the window's corner, well clear of the 40 by 20 view, so the pointer leaves
        // it.
        t::moveMouse(host, {190, 90});
        EXPECT_TRUE(highlightsOf(cell).empty()) << nameOf(c.effect);
        // Entering and leaving report once each; a repeated report during either move would
        // lengthen the list.
        EXPECT_EQ(reports, (std::vector<bool>{true, false})) << nameOf(c.effect);
    }
}

TEST(WithHoverEffect, TheShapeFormHighlightsItsShapeAndTakesHoverThere) {
    ui::ViewHost host(withHoverEffect(ui::View(ui::Color::red()).frame(32, 32), InternalHoverEffect::highlight,
                                      ui::RoundedRectangle(2).inset(-8), [](bool) {}),
                      {200, 100});
    const auto cell = t::find(host.root(), [](const ui::Node& n) { return n.modifier<HoverEffectModifier>() != nullptr; });
    const auto frame = cell->frame();
    // Six points left of the view: inside the grown shape.
    t::moveMouse(host, {frame.origin.x - 6, frame.origin.y + 16});
    const auto shown = highlightsOf(cell);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->as<ui::ShapeView>()->shape, ui::RoundedRectangle(2).inset(-8));
    // Twelve points out is beyond the eight the shape grows by, so the hover ends although the
    // same height is kept.
    t::moveMouse(host, {frame.origin.x - 12, frame.origin.y + 16});
    EXPECT_TRUE(highlightsOf(cell).empty());
}

} // namespace
