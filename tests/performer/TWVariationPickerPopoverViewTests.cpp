/*
 * Hosts the popover's list of variations with a recording controller and reads back identifiers,
 * spoken values, frames and paints. The rows come from a view model that the tests fill directly,
 * and the selection is an index into them. Taps reach the controller and leave the model as it
 * was, so a test that wants the highlight to move sets the index itself. After each change to the
 * model the view host has to be updated before the tree is read again.
 */
#include "performer/TWVariationPickerPopoverView.hpp"

#include <gtest/gtest.h>

#include "PerformerTestSupport.hpp"
#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/style/TWColors.hpp"
#include "performer/TWVariationPatternView.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/PointerModifiers.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;
using Calls = std::vector<std::string>;
using performer_test::RecordingVariationController;

struct Popover {
    explicit Popover(std::size_t count = 3, std::optional<std::int64_t> selected = 1,
                     vf::PresentationStyle style = vf::PresentationStyle::popover)
        : host(ui::View(TWVariationPickerPopoverView{model, controller})
                   .modifier(vf::presentationStyle(style))
                   .environment<TWVariationPatternMetricsKey>(TWVariationPatternMetrics::popover()),
               {400, 400}) {
        std::vector<TWVariation::PickerPopoverVariationElement> rows;
        // Each pattern holds a step of the first kind, one of the second kind and dots, which the
        // colour test depends on. The two lanes also differ in length.
        for (std::size_t i = 1; i <= count; ++i) rows.push_back({std::to_string(i) + ".circle", {"x.a.", "..z"}});
        model->variations.set(rows);
        // Indexes count from 0 and row numbers from 1, so the default selection of 1 marks row 2.
        model->selectedIndex.set(selected);
        // The host was built while the list was still empty, so without this update the rows would
        // not be found.
        host.update();
    }
    ui::NodePtr row(std::size_t number) const { return t::findByIdentifier(host, "Variation_" + std::to_string(number)); }

    std::shared_ptr<TWVariation::PickerPopoverVariationsViewModel> model = TWVariation::PickerPopoverVariationsViewModel::make();
    std::shared_ptr<RecordingVariationController> controller = std::make_shared<RecordingVariationController>();
    // Members are initialized in the order they are declared, and the view given to this host
    // takes copies of the model and the controller. Moving the host above them would hand the view
    // pointers that are not yet constructed.
    ui::ViewHost host;
};

std::vector<std::string> imageNames(const ui::NodePtr& root) {
    std::vector<std::string> names;
    for (const auto& node : t::findAllByType<ui::Image>(root)) names.push_back(node->view().as<ui::Image>()->imageName());
    return names;
}

TEST(TWVariationPickerPopoverView, RowsAreIdentifiedSpokenAndShowTheirNumberedCircle) {
    Popover f(3, 1);
    const auto list = t::findByIdentifier(f.host, "bandlingVarMenu");
    ASSERT_TRUE(list);
    const auto* listIdentifier = t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(list);
    ASSERT_TRUE(listIdentifier);
    EXPECT_TRUE(listIdentifier->isRoot);
    EXPECT_EQ(listIdentifier->scope, ZRAccessibility::IdentifierScope::area);
    ASSERT_TRUE(t::findByHelpIdentifier(f.host.root(), "BDE_018_Variations"));

    // With index 1 selected, row 2 is the one whose image name gains the ending .fill and whose
    // spoken value is set.
    const struct {
        std::size_t number;
        std::string image;
        std::string value;
    } rows[] = {{1, "1.circle", ""}, {2, "2.circle.fill", "selected"}, {3, "3.circle", ""}};
    for (const auto& r : rows) {
        const auto row = f.row(r.number);
        ASSERT_TRUE(row) << r.number;
        const auto* identifier = t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(row);
        EXPECT_FALSE(identifier->isRoot);
        EXPECT_EQ(identifier->scope, ZRAccessibility::IdentifierScope::element);
        const auto properties = t::accessibility(row);
        EXPECT_EQ(properties.label, "Pattern " + std::to_string(r.number));
        // A row that is not selected may have no value at all, which is treated here like an empty
        // one.
        EXPECT_EQ(properties.value.value_or(""), r.value);
        EXPECT_EQ(imageNames(row), std::vector<std::string>{r.image});
        // The hover effect may sit on a node inside the row, so the node that carries it is
        // searched for first.
        EXPECT_TRUE(t::modifier<vf::HoverEffectModifier>(t::find(row, [](const ui::Node& n) {
            return n.modifier<vf::HoverEffectModifier>() != nullptr;
        }))) << "rows highlight under the pointer";
    }
}

TEST(TWVariationPickerPopoverView, TapsSelectByNumberAndLeaveTheHighlightToTheHost) {
    Popover f(3, 1);
    ASSERT_TRUE(t::tap(f.host, t::findByType<ui::Button>(f.row(1))));
    ASSERT_TRUE(t::tap(f.host, t::findByType<ui::Button>(f.row(2))));
    ASSERT_TRUE(t::tap(f.host, t::findByType<ui::Button>(f.row(2))));
    // The numbers passed on are the rows' own, counted from 1. Tapping the selected row is not
    // swallowed, which is why the 2 appears twice.
    EXPECT_EQ(f.controller->calls, (Calls{"selectVariation(1)", "selectVariation(2)", "selectVariation(2)"}))
        << "the selected row selects again; no edit bracket";
    // Still the initial index: the recording controller never writes to the model, so the taps
    // alone cannot move the highlight.
    EXPECT_EQ(f.model->selectedIndex.get(), 1);
    EXPECT_EQ(t::accessibility(f.row(2)).value, "selected");

    f.model->selectedIndex.set(0);
    f.host.update();
    EXPECT_EQ(t::accessibility(f.row(1)).value, "selected");
    EXPECT_EQ(t::accessibility(f.row(2)).value.value_or(""), "");
}

TEST(TWVariationPickerPopoverView, NoOrOutOfRangeSelectionHighlightsNoRow) {
    // Three rows have the indexes 0 to 2, so 3 is one past the end and -1 lies before the start.
    // Both must behave like no selection instead of being clamped to the nearest row.
    for (const auto selected : {std::optional<std::int64_t>{}, std::optional<std::int64_t>{3}, std::optional<std::int64_t>{-1}}) {
        Popover f(3, selected);
        for (std::size_t number = 1; number <= 3; ++number) {
            EXPECT_EQ(t::accessibility(f.row(number)).value.value_or(""), "") << number;
            EXPECT_EQ(imageNames(f.row(number)), std::vector<std::string>{std::to_string(number) + ".circle"});
        }
    }
}

TEST(TWVariationPickerPopoverView, RowsStandInsideTheMarginWithContentFortyPointsIn) {
    Popover f(2, 0);
    const auto list = t::findByIdentifier(f.host, "bandlingVarMenu");
    const auto first = f.row(1), second = f.row(2);
    EXPECT_DOUBLE_EQ(first->frame().origin.x - list->frame().origin.x, 10);
    EXPECT_DOUBLE_EQ(first->frame().origin.y - list->frame().origin.y, 10);
    EXPECT_DOUBLE_EQ(second->frame().origin.y - (first->frame().origin.y + first->frame().size.height), 8);
    // 33 points of content and 6 above and below make 45.
    EXPECT_DOUBLE_EQ(first->frame().size.height, 33 + 2 * 6);

    const auto glyph = t::findByType<ui::Image>(first);
    EXPECT_EQ(glyph->frame().size, (ui::Size{20, 20}));
    // The glyph spans 9 to 29 from the row's edge, so the grid, starting at 40, stands 11 points
    // to its right.
    EXPECT_DOUBLE_EQ(glyph->frame().origin.x - first->frame().origin.x, 9);
    const auto grid = t::findByType<TWVariationPatternView>(first);
    ASSERT_TRUE(grid);
    EXPECT_DOUBLE_EQ(grid->frame().origin.x - first->frame().origin.x, 40);
}

TEST(TWVariationPickerPopoverView, EmptyListShowsOnlyThePadding) {
    Popover f(0, std::nullopt);
    // A second host is needed because the fixture's own offers the list the full 400 points.
    // Beside a spacer the list shrinks to its own size, which is the margin of 10 on each side.
    ui::ViewHost host(ui::HStack({ui::View(TWVariationPickerPopoverView{f.model, f.controller}), ui::Spacer()}), {400, 400});
    EXPECT_EQ(t::findByIdentifier(host, "bandlingVarMenu")->frame().size, (ui::Size{20, 20}));
}

struct StyleCase {
    const char* name;
    vf::PresentationStyle style;
    bool spreads;
};

class RowGridLayout : public ::testing::TestWithParam<StyleCase> {};

// Looks for both grid types, so a row that drew neither, or both, would fail as well. The
// automatic style counts as not being a sheet.
TEST_P(RowGridLayout, SpreadsOnlyInASheet) {
    Popover f(1, 0, GetParam().style);
    const auto row = f.row(1);
    EXPECT_EQ(t::findByType<TWVariationPatternFlexibleView>(row) != nullptr, GetParam().spreads);
    EXPECT_EQ(t::findByType<TWVariationPatternView>(row) != nullptr, !GetParam().spreads);
}

INSTANTIATE_TEST_SUITE_P(Styles, RowGridLayout,
                         ::testing::Values(StyleCase{"Sheet", vf::PresentationStyle::sheet, true},
                                           StyleCase{"Popover", vf::PresentationStyle::popover, false},
                                           StyleCase{"Automatic", vf::PresentationStyle::automatic, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TWVariationPickerPopoverView, SelectedRowDrawsItsGridInTheSelectedColoursOnTheActiveCell) {
    Popover f(2, 1);
    const auto circleFills = [](const ui::NodePtr& row) {
        std::vector<ui::Paint> fills;
        for (const auto& node : t::findAllByType<ui::ShapeView>(row)) {
            const auto* shape = node->view().as<ui::ShapeView>();
            // Shapes without a fill are skipped before the dereference, and other shape kinds are
            // left to the background check below.
            if (shape->shape.kind() == ui::Shape::Kind::circle && shape->fill) fills.push_back(*shape->fill);
        }
        return fills;
    };
    const auto contains = [](const std::vector<ui::Paint>& fills, const ui::Color& colour) {
        return std::find(fills.begin(), fills.end(), ui::Paint(colour)) != fills.end();
    };
    namespace P = TWColors::VariationPopover;
    const auto selected = circleFills(f.row(2)), plain = circleFills(f.row(1));
    EXPECT_TRUE(contains(selected, P::circleBigSelected()));
    EXPECT_TRUE(contains(selected, P::circleBigSelected2()));
    EXPECT_TRUE(contains(selected, P::circleSmallSelected()));
    EXPECT_TRUE(contains(plain, P::circleBig()));
    EXPECT_TRUE(contains(plain, P::circleSmall()));
    EXPECT_FALSE(contains(plain, P::circleBigSelected()));

    // Fill and stroke go into one list, so it makes no difference whether the cell and its outline
    // are drawn by one rounded rectangle or by two.
    const auto backgrounds = [](const ui::NodePtr& row) {
        std::vector<ui::Paint> paints;
        for (const auto& node : t::findAllByType<ui::ShapeView>(row)) {
            const auto* shape = node->view().as<ui::ShapeView>();
            if (shape->shape.kind() != ui::Shape::Kind::roundedRectangle) continue;
            if (shape->fill) paints.push_back(*shape->fill);
            if (shape->stroke) paints.push_back(*shape->stroke);
        }
        return paints;
    };
    const auto selectedCell = backgrounds(f.row(2)), plainCell = backgrounds(f.row(1));
    EXPECT_TRUE(contains(selectedCell, P::activeCell()));
    EXPECT_TRUE(contains(selectedCell, P::activeCellOutline()));
    // The negative checks matter as much as the others: a row that drew both cells on top of each
    // other would pass the positive ones.
    EXPECT_FALSE(contains(selectedCell, P::defaultCell()));
    EXPECT_TRUE(contains(plainCell, P::defaultCell()));
    EXPECT_TRUE(contains(plainCell, P::defaultCellOutline()));
    EXPECT_FALSE(contains(plainCell, P::activeCell()));
}

TEST(TWVariationPickerPopoverGlyphedElementView, ManualContentShowsTheManualPatternText) {
    // The last argument marks the element as selected, hence the expected .fill ending. The Manual
    // tag takes the place of a pattern, so text appears where the grid would be.
    ui::ViewHost host(TWVariationPickerPopoverGlyphedElementView{"pencil.circle", TWVariationPickerPopoverGlyphedElementView::Manual{}, true},
                      {300, 60});
    EXPECT_TRUE(t::findByText(host, "Manual Pattern"));
    EXPECT_EQ(imageNames(host.root()), std::vector<std::string>{"pencil.circle.fill"});
    EXPECT_FALSE(t::findByType<TWVariationPatternView>(host));
}

} // namespace
