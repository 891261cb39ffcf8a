/*
 * Draws the lane views in a test host and checks what they show and where clicks end up. The view
 * models are filled by hand and spies take the place of the interactors, so a tap is recorded but
 * changes nothing on screen. Nodes are found by identifiers such as step_1 and row_1, which count
 * from 1, while the index handed to toggleStep counts from 0. The later tests put lanes inside the
 * container, which selects a page and reacts to the mode state, and measure the layout that splits
 * the height in two.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/style/TWColors.hpp"
#include "manual_pattern/TWManualModeLaneViews.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"

namespace manual_pattern_test {
namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;

// Keeps the indexes in the order of the taps and leaves the view model alone, so a cell cannot
// change by itself.
struct StepSpy final : TWManualModeInteractorActions {
    std::vector<std::int64_t> toggled;
    void toggleStep(std::int64_t index) override { toggled.push_back(index); }
};

struct EnableSpy final : TWManualModeEditorInteractorActions {
    int enabled = 0;
    void enableManualMode() override { ++enabled; }
};

// Empty on purpose: the tests look at whether a mute button is drawn, not at what it triggers.
struct MuteSpy final : TWGenericToggleInteractorActions {
    void switchOn() override {}
    void switchOff() override {}
    void toggle() override {}
};

std::shared_ptr<TWManualModeLaneViewModel> laneModel(std::size_t steps, std::int64_t stride, bool isEnabled = true,
                                                     std::optional<std::int64_t> stepsCount = std::nullopt) {
    std::vector<bool> states(steps, false);
    // Turns on steps 0, 3, 6 and so on; with four steps that is the first and the last.
    for (std::size_t i = 0; i < steps; i += 3) states[i] = true;
    auto viewModel = std::make_shared<TWManualModeLaneViewModel>(stride, states, isEnabled);
    // Without a count the view shows every step in the states.
    viewModel->stepsCount.set(stepsCount);
    return viewModel;
}

std::shared_ptr<TWGlyphToggleViewModel> glyph(const std::string& name) {
    return TWGlyphToggleViewModel::make({"speaker.wave.2", name}, true);
}

// The first node that carries a modifier of type R.
template <class R>
ui::NodePtr carrying(const ui::ViewHost& host) {
    return t::find(host.root(), [](const ui::Node& node) { return node.modifier<R>() != nullptr; });
}

// The 1-based numbers of the cells followed by a gap, read from where the cells stand.
std::vector<int> gapsAfter(const ui::ViewHost& host, int cells) {
    std::vector<int> gaps;
    for (int i = 1; i <= cells; ++i) {
        const auto cell = t::findByIdentifier(host, "step_" + std::to_string(i));
        const auto next = t::findByIdentifier(host, "step_" + std::to_string(i + 1));
        // A missing cell is skipped rather than reported as a gap.
        if (!cell) continue;
        const auto end = cell->frame().origin.x + cell->frame().size.width;
        // The last cell has no neighbour to measure against, so it is compared with the right edge
        // of the row instead.
        const auto nextStart = next ? next->frame().origin.x : end;
        if (!next) {
            // A gap after the last cell widens the row.
            const auto row = t::findByType<ui::HStack>(host);
            if (row && row->frame().origin.x + row->frame().size.width > end + 1) gaps.push_back(i);
        } else if (nextStart - end > 1) {
            // Differences of up to one point do not count as a gap, here as in the row check
            // above.
            gaps.push_back(i);
        }
    }
    return gaps;
}

TEST(TWManualModeLaneView, groupsStepsByTheStride) {
    struct Case {
        std::int64_t stride;
        std::vector<int> gaps;
    };
    // With stride 4 the sixteenth cell also ends a group, so a gap follows it and widens the row.
    // With stride 3 the last full group ends at 15, and stride 0 means no groups at all.
    const Case cases[] = {{4, {4, 8, 12, 16}}, {0, {}}, {3, {3, 6, 9, 12, 15}}};
    for (const auto& c : cases) {
        auto spy = std::make_shared<StepSpy>();
        // The fixed size keeps the lane at its own width within the 900 points, so the row's right
        // edge reflects its cells and gaps.
        ui::ViewHost host(ui::View(TWManualModeLaneView{laneModel(16, c.stride), spy, glyph("Snare")}).fixedSize(),
                          {900, 60});
        EXPECT_EQ(gapsAfter(host, 16), c.gaps) << c.stride;
    }
}

TEST(TWManualModeLaneView, showsTheCountedStepsAndAsksForTaps) {
    struct Case {
        std::optional<std::int64_t> stepsCount;
        std::size_t cells;
    };
    // A count of 8 cuts the 16 states down to 8 cells, while 40 cannot add cells beyond the 16
    // states there are.
    for (const auto& c : {Case{std::nullopt, 16}, Case{8, 8}, Case{40, 16}}) {
        auto spy = std::make_shared<StepSpy>();
        ui::ViewHost host(ui::View(TWManualModeLaneView{laneModel(16, 4, true, c.stepsCount), spy, glyph("Snare")}),
                          {900, 60});
        EXPECT_EQ(t::findAllByType<ui::Toggle>(host).size(), c.cells);
        EXPECT_TRUE(t::findByIdentifier(host, "step_" + std::to_string(c.cells)));
        EXPECT_FALSE(t::findByIdentifier(host, "step_" + std::to_string(c.cells + 1)));
    }
    auto spy = std::make_shared<StepSpy>();
    auto viewModel = laneModel(16, 4);
    ui::ViewHost host(ui::View(TWManualModeLaneView{viewModel, spy, glyph("Snare")}), {900, 60});
    const auto third = t::findByIdentifier(host, "step_3");
    EXPECT_EQ(t::accessibility(third).label, "Step 3");
    EXPECT_TRUE(t::tap(host, third));
    EXPECT_TRUE(t::tap(host, t::findByIdentifier(host, "step_1")));
    // Cells 3 and 1 arrive as indexes 2 and 0, in the order they were tapped.
    EXPECT_EQ(spy->toggled, (std::vector<std::int64_t>{2, 0}));
    // Index 2 starts off in laneModel, so a view that toggled its own state would show here.
    EXPECT_FALSE(viewModel->steps()[2]) << "the cell waits for the host";
    // The cells carry labels too, so this relies on the lane being met before them.
    const auto lane = carrying<ui::AccessibilityLabel>(host);
    EXPECT_EQ(t::accessibility(lane).label, "Snare Steps");
    EXPECT_EQ(t::helpIdentifier(lane), "BDE_050_Steps");
}

std::vector<ui::Color> fills(const ui::ViewHost& host) {
    std::vector<ui::Color> colours;
    // The colours come back in the order the nodes are found, which the test below matches to the
    // order of the cells.
    for (const auto& node : t::findAll(host.root(), [](const ui::Node& n) { return n.modifier<ui::ForegroundColor>() != nullptr; })) {
        if (const auto* colour = t::modifier<ui::ForegroundColor>(node)) colours.push_back(colour->color);
    }
    return colours;
}

TEST(TWManualModeLaneView, aMutedLaneIsDrawnDisabledAndTakesNoTaps) {
    namespace MM = TWColors::ManualMode;
    auto spy = std::make_shared<StepSpy>();
    ui::ViewHost host(ui::View(TWManualModeLaneView{laneModel(4, 0, false), spy, glyph("Hat")}), {400, 60});
    // Of the four steps laneModel turns on 0 and 3, so the disabled on colour frames two disabled
    // off colours.
    EXPECT_EQ(fills(host), (std::vector<ui::Color>{MM::stepOnDisabled(), MM::stepOffDisabled(), MM::stepOffDisabled(),
                                                   MM::stepOnDisabled()}));
    // The result of the tap is left unchecked; what counts is that the spy receives nothing.
    t::tap(host, t::findByIdentifier(host, "step_1"));
    EXPECT_TRUE(spy->toggled.empty());
    EXPECT_FALSE(t::isEnabled(t::findByIdentifier(host, "step_1")));
}

// All lanes share one step spy, so a tap on any of them lands in the same list. The mute buttons
// are counted separately and may be fewer than the lanes.
TWManualModeLanesView lanesView(const std::shared_ptr<StepSpy>& spy, std::size_t lanes, std::size_t muteButtons) {
    TWManualModeLanesView view;
    auto mute = std::make_shared<MuteSpy>();
    for (std::size_t i = 0; i < muteButtons; ++i) view.muteButtons.push_back({glyph("Kick"), mute});
    for (std::size_t i = 0; i < lanes; ++i) view.laneViews.push_back({laneModel(16, 4), spy, glyph("Kick")});
    return view;
}

TEST(TWManualModeLanesView, rowsCarryTheirNumberAndMuteGlyphWhereThereIsOne) {
    auto spy = std::make_shared<StepSpy>();
    ui::ViewHost host(ui::View(lanesView(spy, 3, 2)), {900, 300});
    for (const char* row : {"row_1", "row_2", "row_3"}) EXPECT_TRUE(t::findByIdentifier(host, row)) << row;
    EXPECT_FALSE(t::findByIdentifier(host, "row_4"));
    // Three lanes with two mute buttons give two icons, and the last row is the one that goes
    // without.
    EXPECT_EQ(t::findAllByIdentifier(host.root(), "icon").size(), 2u);
    EXPECT_EQ(t::findAllByIdentifier(t::findByIdentifier(host, "row_3"), "icon").size(), 0u);
    EXPECT_EQ(t::findAllByType<ui::Spacer>(host).size(), 2u) << "no spacer after the last row";
}

struct ContainerCase {
    TWManualModeState state;
    double opacity;
    // How many times the click asks for manual mode to be enabled. In the cases below a click
    // either does this or toggles a step, never both.
    int enables;
    std::vector<std::int64_t> toggles;
};

TEST(TWManualModeLaneContainerView, dimsAndCatchesClicksOnlyWhileOff) {
    // Only plain disabled dims the lanes and turns a click into a request to enable. In first
    // usage the click still reaches the step, although the mode is not on yet.
    const ContainerCase cases[] = {
        {TWManualModeState::disabled, 0.4, 1, {}},
        {TWManualModeState::disabledAndFirstUsage, 1.0, 0, {4}},
        {TWManualModeState::enabled, 1.0, 0, {4}},
    };
    for (const auto& c : cases) {
        auto steps = std::make_shared<StepSpy>();
        auto enable = std::make_shared<EnableSpy>();
        auto editor = TWManualModeEditorViewModel::make();
        editor->manualModeState.set(c.state);
        const TWManualModeLaneContainerView container{editor, TWManualModePageOverviewViewModel::make(),
                                                      {lanesView(steps, 2, 2)}, enable};
        ui::ViewHost host(ui::View(container), {900, 300});
        const auto* opacity = t::modifier<ui::Opacity>(carrying<ui::Opacity>(host));
        ASSERT_TRUE(opacity);
        EXPECT_DOUBLE_EQ(opacity->value, c.opacity);
        const auto cell = t::findByIdentifier(host, "step_5");
        // Clicks a point instead of tapping the cell's node, so that whatever lies on top at that
        // place gets the click.
        const auto centre = ui::Point{cell->frame().origin.x + cell->frame().size.width / 2,
                                      cell->frame().origin.y + cell->frame().size.height / 2};
        EXPECT_TRUE(t::click(host, centre));
        EXPECT_EQ(enable->enabled, c.enables);
        // Both lanes have a step_5, but they share one spy and the index is 4 either way.
        EXPECT_EQ(steps->toggled, c.toggles);
    }
}

TEST(TWManualModeLaneContainerView, showsTheSelectedPageOrNothing) {
    auto steps = std::make_shared<StepSpy>();
    auto enable = std::make_shared<EnableSpy>();
    auto editor = TWManualModeEditorViewModel::make();
    auto overview = TWManualModePageOverviewViewModel::make();
    // The pages have one and three rows, so the highest row found tells which page is shown.
    const TWManualModeLaneContainerView container{editor, overview, {lanesView(steps, 1, 0), lanesView(steps, 3, 0)}, enable};
    ui::ViewHost host(ui::View(container), {900, 300});
    // No page has been selected yet, and the single-row first page is the one on display.
    EXPECT_FALSE(t::findByIdentifier(host, "row_2"));
    overview->selectedPage.set(1);
    // The changed selection is checked only after the host has been updated.
    host.update();
    EXPECT_TRUE(t::findByIdentifier(host, "row_3"));
    // One past the last page; this and the -1 below must leave the container without rows.
    overview->selectedPage.set(2);
    host.update();
    EXPECT_FALSE(t::findByIdentifier(host, "row_1"));
    overview->selectedPage.set(-1);
    host.update();
    EXPECT_FALSE(t::findByIdentifier(host, "row_1"));
}

TEST(TWManualModeViewLayout, givesTheTopThirtyPercentWithinItsRange) {
    struct Case {
        double height;
        double top;
    };
    // Thirty percent is held between 50 and 66: 424 gives 127.2 and is cut to 66, 200 gives 60 and
    // stays, while 120 and 100 give 36 and 30 and are raised to 50.
    for (const auto& c : {Case{424, 66}, Case{200, 60}, Case{120, 50}, Case{100, 50}}) {
        ui::ViewHost host(ui::View(ui::CustomLayout(std::make_shared<TWManualModeViewLayout>(50, 66),
                                                    {ui::View(ui::Rectangle()).accessibilityIdentifier("top"),
                                                     ui::View(ui::Rectangle()).accessibilityIdentifier("bottom")})),
                          {300, c.height});
        const auto top = t::findByIdentifier(host, "top")->frame();
        const auto bottom = t::findByIdentifier(host, "bottom")->frame();
        EXPECT_DOUBLE_EQ(top.size.height, c.top) << c.height;
        EXPECT_DOUBLE_EQ(bottom.origin.y, top.origin.y + c.top) << c.height;
        // The lower part takes all the rest, for example 424 - 66 = 358, with no space between the
        // two.
        EXPECT_DOUBLE_EQ(bottom.size.height, c.height - c.top) << c.height;
        EXPECT_DOUBLE_EQ(top.size.width, 300) << c.height;
    }
}

} // namespace
} // namespace manual_pattern_test
