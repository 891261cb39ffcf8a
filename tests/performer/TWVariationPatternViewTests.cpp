/*
 * Lays step grids out in a view host of known size and measures the resulting nodes, so that
 * spacing and paint are checked as plain numbers. A test builds its model through the factory, or
 * by hand for the smallest case, and wraps it in the fixed or the flexible view. The shapes are
 * then pulled from the tree and sorted into lane and step order, which the index arithmetic of the
 * larger tests depends on. The parameterized cases vary the metrics and colours placed in the
 * environment and expect the same structure each time.
 */
#include "performer/TWVariationPatternView.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "controls/style/TWColors.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;
namespace Factory = TWVariationPatternViewModelFactory;

struct Shapes {
    std::vector<ui::NodePtr> circles;  // top lane first, then left to right
    std::vector<ui::NodePtr> dividers; // left to right
};

// Circles and plain rectangles are told apart by shape kind, and other kinds are dropped. The
// order in which the search finds nodes is not relied on, hence the two sorts.
Shapes shapesOf(const ui::ViewHost& host) {
    Shapes shapes;
    for (const auto& node : t::findAllByType<ui::ShapeView>(host)) {
        const auto kind = node->view().as<ui::ShapeView>()->shape.kind();
        if (kind == ui::Shape::Kind::circle) shapes.circles.push_back(node);
        if (kind == ui::Shape::Kind::rectangle) shapes.dividers.push_back(node);
    }
    // Centres are compared rather than origins. A 4-point dot in an 8-point cell starts 2 points
    // lower than a full circle of the same lane, so sorting by origin would split one lane into
    // two rows. The pair holds y first, which makes the lane outrank the step.
    const auto centre = [](const ui::NodePtr& node) {
        const auto f = node->contentFrame();
        return std::pair{f.origin.y + f.size.height / 2, f.origin.x + f.size.width / 2};
    };
    std::sort(shapes.circles.begin(), shapes.circles.end(), [&](const auto& a, const auto& b) { return centre(a) < centre(b); });
    std::sort(shapes.dividers.begin(), shapes.dividers.end(),
              [](const auto& a, const auto& b) { return a->contentFrame().origin.x < b->contentFrame().origin.x; });
    return shapes;
}

double centreX(const ui::NodePtr& node) { return node->contentFrame().origin.x + node->contentFrame().size.width / 2; }
double centreY(const ui::NodePtr& node) { return node->contentFrame().origin.y + node->contentFrame().size.height / 2; }
// Dereferences both the shape view and its optional fill, so the node must be a filled shape.
ui::Paint fillOf(const ui::NodePtr& node) { return *node->view().as<ui::ShapeView>()->fill; }

struct LookCase {
    const char* name;
    std::optional<TWVariationPatternMetrics> metrics; // none: as the environment holds it
    std::optional<TWVariationPatternViewColors> colors;
    double columnPitch;  // centre to centre of neighbouring steps within a group
    double groupPitch;   // from the 4th to the 5th step, across a divider
    double lanePitch;
    // Held by reference, so the colour set must outlive the case, which the test framework keeps
    // until the suite has run. A temporary bound here would dangle.
    const TWVariationPatternViewColors& expectedColors;
};

class FixedGridLook : public ::testing::TestWithParam<LookCase> {};

TEST_P(FixedGridLook, PlacesAndPaintsEveryCircleAndDivider) {
    const auto& c = GetParam();
    // The first lane is enabled and the second disabled, and together they hold a played step of
    // each kind and dots, so one grid reaches the active, the inactive and the dot colours.
    ui::View grid = TWVariationPatternView{Factory::makeElements({"x...x...", "..a.z..."}, {true, false})};
    if (c.metrics) grid = grid.environment<TWVariationPatternMetricsKey>(*c.metrics);
    if (c.colors) grid = grid.environment<TWVariationPatternViewColorsKey>(*c.colors);
    ui::ViewHost host(grid, {600, 200});
    const auto shapes = shapesOf(host);
    ASSERT_EQ(shapes.circles.size(), 32u);
    ASSERT_EQ(shapes.dividers.size(), 3u);
    const auto& top = shapes.circles;
    // With 16 steps to a lane, step 2 of lane 1 is circle 18. The size check above must come
    // first, since nothing here guards the index.
    const auto at = [&](std::size_t lane, std::size_t step) { return top[lane * 16 + step]; };

    EXPECT_DOUBLE_EQ(centreX(at(0, 1)) - centreX(at(0, 0)), c.columnPitch);
    EXPECT_DOUBLE_EQ(centreX(at(0, 4)) - centreX(at(0, 3)), c.groupPitch);
    EXPECT_DOUBLE_EQ(centreY(at(1, 0)) - centreY(at(0, 0)), c.lanePitch);
    EXPECT_DOUBLE_EQ(centreX(at(1, 7)), centreX(at(0, 7))) << "a dot and a circle share one column width";

    EXPECT_EQ(at(0, 0)->contentFrame().size, (ui::Size{8, 8}));
    EXPECT_EQ(at(0, 1)->contentFrame().size, (ui::Size{4, 4}));
    const auto& colors = c.expectedColors;
    EXPECT_EQ(fillOf(at(0, 0)), ui::Paint(colors.active)) << "played step of an enabled lane";
    EXPECT_EQ(fillOf(at(0, 1)), ui::Paint(colors.dot));
    EXPECT_EQ(fillOf(at(1, 2)), ui::Paint(colors.inactive2)) << "second kind of a disabled lane";
    EXPECT_EQ(fillOf(at(1, 0)), ui::Paint(colors.dot)) << "a dot keeps its colour in a disabled lane";

    const auto divider = shapes.dividers[0];
    EXPECT_EQ(divider->contentFrame().size.width, 1);
    // Two circles and the gap between the lanes: 16 + 6 = 22 at a lane pitch of 14, and 16 + 4 =
    // 20 at a pitch of 12.
    EXPECT_DOUBLE_EQ(divider->contentFrame().size.height, 2 * 8 + (c.lanePitch - 8));
    EXPECT_EQ(fillOf(divider), ui::Paint(colors.divider));
    EXPECT_DOUBLE_EQ(centreX(divider), (centreX(at(0, 3)) + centreX(at(0, 4))) / 2);
}

// A group pitch is two half circles, two gaps and the padded divider. With gaps of 4 that gives 8
// + 4 + 5 + 4 = 21, and with the popover's gaps of 8 it gives 29.
INSTANTIATE_TEST_SUITE_P(
    Environments, FixedGridLook,
    ::testing::Values(
        LookCase{"NothingSetDrawsThePickerLook", std::nullopt, std::nullopt, 12, 8 + 4 + 5 + 4, 14,
                 TWVariationPatternViewColors::picker()},
        LookCase{"PopoverMetricsAndColours", TWVariationPatternMetrics::popover(), TWVariationPatternViewColors::popover(),
                 16, 8 + 8 + 5 + 8, 12, TWVariationPatternViewColors::popover()},
        LookCase{"SelectedPopoverColours", TWVariationPatternMetrics::popover(),
                 TWVariationPatternViewColors::popoverSelected(), 16, 29, 12,
                 TWVariationPatternViewColors::popoverSelected()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TWVariationPatternViewColors, PopoverSetsPaintDisabledLanesInTheActiveColours) {
    // The second argument of fill is the lane's enabled flag. Both popover sets must answer alike
    // for either flag, while the picker set is checked below for the colours of its own.
    for (const auto* colors : {&TWVariationPatternViewColors::popover(), &TWVariationPatternViewColors::popoverSelected()}) {
        EXPECT_EQ(colors->fill(TWVariationPatternCircleState::active, false), colors->fill(TWVariationPatternCircleState::active, true));
        EXPECT_EQ(colors->fill(TWVariationPatternCircleState::active2, false), colors->fill(TWVariationPatternCircleState::active2, true));
    }
    const auto& picker = TWVariationPatternViewColors::picker();
    EXPECT_EQ(picker.fill(TWVariationPatternCircleState::active, false), TWColors::VariationPicker::dotInactive());
    EXPECT_EQ(picker.fill(TWVariationPatternCircleState::active2, true), TWColors::VariationPicker::dotActive2());
}

TEST(TWVariationPatternView, DividerHeightFollowsTheLaneCount) {
    for (const auto& [lanes, height] : std::vector<std::pair<std::vector<std::string>, double>>{
             {{}, 0.0}, {{"x"}, 8.0}, {{"x", "x", "x"}, 3 * 8.0 + 2 * 6.0}}) {
        // The list of enabled flags is empty although there may be lanes, so this also covers
        // fewer flags than lanes.
        ui::ViewHost host(ui::View(TWVariationPatternView{Factory::makeElements(lanes, {})}).accessibilityIdentifier("grid"),
                          {600, 200});
        const auto shapes = shapesOf(host);
        ASSERT_EQ(shapes.dividers.size(), 3u);
        for (const auto& divider : shapes.dividers) {
            EXPECT_EQ(divider->contentFrame().size, (ui::Size{1, height})) << lanes.size();
        }
        // 16 columns of 8, 3 dividers of 1 padded by 2 on each side, 18 gaps of 4.
        // Columns without lanes take no width.
        const double columns = lanes.empty() ? 0 : 16 * 8;
        // With lanes the sum is 128 + 15 + 72 = 215. Without lanes the dividers and gaps remain
        // and give 87, so an empty pattern list is not the same as an empty model.
        EXPECT_DOUBLE_EQ(t::findByIdentifier(host, "grid")->frame().size.width, columns + 3 * 5 + 18 * 4) << lanes.size();
    }
}

TEST(TWVariationPatternView, EmptyModelDrawsNothing) {
    for (const auto& grid : {ui::View(TWVariationPatternView{}), ui::View(TWVariationPatternFlexibleView{})}) {
        // The spacer takes up the leftover width, so the identified frame shows the grid's own
        // size and not the 300 points offered.
        ui::ViewHost host(ui::HStack({grid.accessibilityIdentifier("grid"), ui::Spacer()}), {300, 100});
        EXPECT_EQ(t::findByIdentifier(host, "grid")->frame().size, (ui::Size{0, 0}));
    }
}

TEST(TWVariationPatternFlexibleView, SpreadsItsElementsOverTheWidthOffered) {
    // The 400 points are far more than the fixed layout needs, so a view that ignored the offered
    // width would miss the right edge and keep a pitch of 12.
    ui::ViewHost host(TWVariationPatternFlexibleView{Factory::makeElements({"x"}, {true})}, {400, 50});
    const auto shapes = shapesOf(host);
    ASSERT_EQ(shapes.circles.size(), 16u);
    EXPECT_NEAR(centreX(shapes.circles.front()), 4, 1e-9) << "the first column starts at the edge";
    EXPECT_NEAR(centreX(shapes.circles.back()), 400 - 4, 1e-9) << "the last column ends at the edge";
    const double pitch = centreX(shapes.circles[1]) - centreX(shapes.circles[0]);
    EXPECT_NEAR(centreX(shapes.circles[2]) - centreX(shapes.circles[1]), pitch, 1e-9);
    EXPECT_GT(pitch, 12);
    // 16 columns and 3 dividers make 19 elements, which leaves 18 places between them.
    EXPECT_EQ(t::findAllByType<ui::Spacer>(host).size(), 18u) << "a spacer between elements, none after the last";
}

TEST(TWVariationPatternFlexibleView, OneElementHasNoSpacer) {
    // Built by hand because the factory's grids have 16 columns. A single element is the edge case
    // of one spacer fewer than elements, where the count has to come out as zero.
    TWVariationPatternViewModel model;
    model.maxRows = 1;
    model.elements.push_back(TWVariationPatternColumnViewModel{{TWPatternCircleViewModel{}}});
    ui::ViewHost host(TWVariationPatternFlexibleView{model}, {400, 50});
    EXPECT_TRUE(t::findAllByType<ui::Spacer>(host).empty());
    EXPECT_EQ(shapesOf(host).circles.size(), 1u);
}

} // namespace
