/*
 * Checks how the length of a manual pattern becomes a row of page thumbnails and how a tap on one
 * selects its page. The interactor works out the number of pages from the display configuration
 * when it is told that all values changed, and writes it to the view model. The views draw from
 * that model and send taps back through the interactor. Storing a length is therefore not enough:
 * the tests call allValuesDidChange() before they look at the pages, and update() on a view host
 * that is already built before they look at its nodes.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ManualPatternTestSupport.hpp"
#include "controls/style/TWColors.hpp"
#include "manual_pattern/TWManualModePageOverview.hpp"
#include "ui/testing/Inspector.hpp"

namespace manual_pattern_test {
namespace {

namespace t = ui::testing;

// The page overview's interactor over the sample host, with nothing refreshed yet: each test
// stores its length first and then asks for the update itself.
struct OverviewFixture : ManualHost {
    OverviewFixture()
        : display(std::make_shared<TWManualModeProductionDisplayConfigurationProvider>(manual, signatures)),
          viewModel(TWManualModePageOverviewViewModel::make()),
          interactor(TWManualModePageOverviewInteractor::make(viewModel, display)) {}
    // The order of these members matters. They are initialized as declared, and the interactor's
    // initializer uses both display and viewModel, so it has to stay last.
    std::shared_ptr<TWManualModeProductionDisplayConfigurationProvider> display;
    std::shared_ptr<TWManualModePageOverviewViewModel> viewModel;
    std::shared_ptr<TWManualModePageOverviewInteractor> interactor;
};

// A length that fits one page gives 0 and not 1, because there is nothing to choose between. With
// 16 steps to a page, 17 steps need a second page for the one step left over, 48 steps need three
// and 64 need four. No steps at all also gives 0.
TEST(TWManualModePageOverviewInteractor, showsThumbnailsOnlyForTwoPagesOrMore) {
    struct Case {
        const char* name;
        bool isBars;
        std::int64_t steps;
        std::int64_t bars;
        std::int64_t expected;
    };
    const Case cases[] = {
        {"16 steps", false, 16, 1, 0}, {"17 steps", false, 17, 1, 2}, {"no steps", false, 0, 1, 0},
        {"one bar", true, 16, 1, 0},   {"three bars", true, 48, 3, 3}, {"64 steps", false, 64, 1, 4},
    };
    for (const auto& c : cases) {
        OverviewFixture fixture;
        fixture.storeUsed(true, c.isBars, c.steps, c.bars);
        fixture.interactor->allValuesDidChange();
        EXPECT_EQ(fixture.viewModel->numberOfPages(), c.expected) << c.name;
    }
}

TEST(TWManualModePageOverviewInteractor, refreshKeepsTheSelection) {
    OverviewFixture fixture;
    // The interactor asks for no single parameter; it refreshes on the message for all values.
    EXPECT_EQ(fixture.interactor->supportedValueDidChangeParameterIDs(), TWParameterIDSet{});
    fixture.storeUsed(true, true, 48, 3);
    fixture.interactor->allValuesDidChange();
    fixture.interactor->selectPage(2);
    // The pattern shrinks from three pages to one while the third page is selected. The page count
    // drops to 0 but the selection stays at 2, so code that reads selectedPage must expect a page
    // past the end, as the menu's page commands do.
    fixture.storeUsed(true, true, 16, 1);
    fixture.interactor->allValuesDidChange();
    EXPECT_EQ(fixture.viewModel->numberOfPages(), 0);
    EXPECT_EQ(fixture.viewModel->selectedPage(), 2);
    // Even the step count's own message leaves the page count as it is, and nothing in the whole
    // sequence, the selection included, makes the host log a call.
    fixture.interactor->valueDidChange("Common.manualModeStepsCount");
    EXPECT_EQ(fixture.viewModel->numberOfPages(), 0);
    EXPECT_EQ(fixture.host->calls(), Calls{});
}

// Builds a lane model for the thumbnails. Without stepsCount the number of shown steps counts as
// not known yet, which is a case of its own below and differs from a count of 0.
std::shared_ptr<TWManualModeLaneViewModel> lane(std::vector<bool> steps, bool isEnabled = true,
                                                std::optional<std::int64_t> stepsCount = std::nullopt) {
    auto viewModel = std::make_shared<TWManualModeLaneViewModel>(4, std::move(steps), isEnabled);
    viewModel->stepsCount.set(stepsCount);
    return viewModel;
}

// The number of thumbnails is given apart from the fixture's page count, so a test can make the
// two disagree. Each page gets two lanes with opposite steps.
TWManualModePagesOverviewView pagesBar(const OverviewFixture& fixture, std::size_t thumbnails) {
    std::vector<TWManualModePageOverviewView> pages;
    for (std::size_t i = 0; i < thumbnails; ++i) {
        pages.push_back({{TWManualModeOverviewLaneView{lane({true, false})}, TWManualModeOverviewLaneView{lane({false, true})}}});
    }
    // The length and more menus are plain texts, so the only buttons in the bar are the thumbnails
    // and a search by type finds nothing else.
    return {fixture.viewModel, fixture.interactor, ui::Text("length menu"), std::move(pages), ui::Text("more menu")};
}

// The white outline of a selected thumbnail.
int outlines(const ui::NodePtr& node) {
    // A shape without a stroke is passed over before its colour is read. A stroke that is present
    // has to hold a plain ui::Color, since std::get throws for another alternative.
    int count = 0;
    for (const auto& shape : t::findAllByType<ui::ShapeView>(node)) {
        const auto* view = shape->as<ui::ShapeView>();
        if (view->stroke && std::get<ui::Color>(view->stroke->value) == ui::Color::white()) ++count;
    }
    return count;
}

TEST(TWManualModePagesOverviewView, thumbnailsSelectTheirPage) {
    OverviewFixture fixture;
    fixture.storeUsed(true, false, 32, 1);
    fixture.interactor->allValuesDidChange();
    ui::ViewHost host(ui::View(pagesBar(fixture, 2)), {600, 60});
    // Identifiers and labels count pages from 1 while selectedPage counts from 0, so a tap on
    // patternPage_2 has to give 1.
    const auto first = t::findByIdentifier(host, "patternPage_1");
    const auto second = t::findByIdentifier(host, "patternPage_2");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(t::accessibility(first).label, "Pattern bar 1 of 2");
    EXPECT_EQ(t::accessibility(first).value, "selected");
    EXPECT_EQ(t::accessibility(second).label, "Pattern bar 2 of 2");
    EXPECT_EQ(t::accessibility(second).value, "");
    EXPECT_EQ(outlines(first), 1);
    EXPECT_EQ(outlines(second), 0);
    EXPECT_TRUE(t::tap(host, second));
    host.update();
    EXPECT_EQ(fixture.viewModel->selectedPage(), 1);
    // The thumbnails are looked up again because first and second were found before the update.
    // Selection has to move as a whole: the old page loses both its value and its outline when the
    // new one gains them.
    EXPECT_EQ(t::accessibility(t::findByIdentifier(host, "patternPage_1")).value, "");
    EXPECT_EQ(t::accessibility(t::findByIdentifier(host, "patternPage_2")).value, "selected");
    EXPECT_EQ(outlines(t::findByIdentifier(host, "patternPage_1")), 0);
    EXPECT_EQ(outlines(t::findByIdentifier(host, "patternPage_2")), 1);
    EXPECT_TRUE(t::findByText(host, "length menu"));
    EXPECT_TRUE(t::findByText(host, "more menu"));
}

// The bar shows the smaller of the page count and the thumbnails it was given, while the label
// takes its total from the page count. With 64 steps and 2 thumbnails, two are shown and the last
// reads "2 of 4"; with 32 steps and 4 thumbnails, two are shown and it reads "2 of 2".
TEST(TWManualModePagesOverviewView, showsNoMoreThumbnailsThanItHasOrCounts) {
    struct Case {
        std::int64_t steps;
        std::size_t thumbnails;
        std::vector<std::string> identifiers;
        std::string lastLabel;
    };
    const Case cases[] = {
        {16, 1, {}, ""},
        {64, 2, {"patternPage_1", "patternPage_2"}, "Pattern bar 2 of 4"},
        {32, 4, {"patternPage_1", "patternPage_2"}, "Pattern bar 2 of 2"},
    };
    for (const auto& c : cases) {
        OverviewFixture fixture;
        fixture.storeUsed(true, false, c.steps, 1);
        fixture.interactor->allValuesDidChange();
        ui::ViewHost host(ui::View(pagesBar(fixture, c.thumbnails)), {600, 60});
        std::vector<std::string> found;
        // A button without an identifier is recorded as "?", so it makes the comparison fail
        // instead of going unnoticed.
        for (const auto& button : t::findAllByType<ui::Button>(host)) found.push_back(t::accessibility(button).identifier.value_or("?"));
        EXPECT_EQ(found, c.identifiers) << c.steps;
        // The first case expects no thumbnails, and back() on an empty vector would be undefined.
        if (!c.identifiers.empty()) {
            EXPECT_EQ(t::accessibility(t::findByIdentifier(host, c.identifiers.back())).label, c.lastLabel);
        }
    }
}

// Collects the fill colours in the order the shapes are found, which the tests compare with the
// order of the steps. Shapes without a fill are left out.
std::vector<ui::Color> cellColours(const ui::ViewHost& host) {
    std::vector<ui::Color> colours;
    for (const auto& node : t::findAllByType<ui::ShapeView>(host)) {
        const auto* shape = node->as<ui::ShapeView>();
        if (shape->fill) colours.push_back(std::get<ui::Color>(shape->fill->value));
    }
    return colours;
}

// The number of cells is the smaller of stepsCount and the steps the lane has, or all steps when
// the count is not known. A count of 2 over three steps draws two cells, and a count of 9 over two
// steps also draws two. A muted lane keeps its pattern and changes only to the disabled pair of
// colours.
TEST(TWManualModeOverviewLaneView, drawsTheShownStepsInTheLanesColours) {
    namespace MM = TWColors::ManualMode;
    struct Case {
        const char* name;
        std::shared_ptr<TWManualModeLaneViewModel> viewModel;
        std::vector<ui::Color> expected;
    };
    const Case cases[] = {
        {"steps count not known yet", lane({true, false, true}), {MM::stepOn(), MM::stepOff(), MM::stepOn()}},
        {"two of three steps", lane({true, false, true}, true, 2), {MM::stepOn(), MM::stepOff()}},
        {"a count past the steps", lane({false, true}, true, 9), {MM::stepOff(), MM::stepOn()}},
        {"muted", lane({true, false}, false, 2), {MM::stepOnDisabled(), MM::stepOffDisabled()}},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(ui::View(TWManualModeOverviewLaneView{c.viewModel}), {200, 20});
        EXPECT_EQ(cellColours(host), c.expected) << c.name;
    }
    // The host is built before the steps change, so this shows that a lane already on screen
    // follows its model.
    auto viewModel = lane({false, false}, true, 2);
    ui::ViewHost host(ui::View(TWManualModeOverviewLaneView{viewModel}), {200, 20});
    viewModel->steps.set({true, false});
    host.update();
    EXPECT_EQ(cellColours(host), (std::vector<ui::Color>{MM::stepOn(), MM::stepOff()}));
}

// Exactly one of the two contents may be on screen, so the whole list of texts is compared and not
// just searched. The prompt has its own wording for the first use, and its identifier is present
// in both disabled states only.
TEST(TWManualModePageOverviewContainerView, promptWhileOffPagesBarWhileOn) {
    struct Case {
        TWManualModeState state;
        std::string shown;
    };
    const Case cases[] = {
        {TWManualModeState::disabledAndFirstUsage, "Click a step to create a manual pattern."},
        {TWManualModeState::disabled, "Click below to use the manual pattern."},
        {TWManualModeState::enabled, "pages bar"},
    };
    for (const auto& c : cases) {
        auto editor = TWManualModeEditorViewModel::make();
        editor->manualModeState.set(c.state);
        const TWManualModePageOverviewContainerView container{
            editor, TWManualModePageOverviewViewModel::make(), ui::Text("pages bar"), TWManualModePromptView{editor}};
        ui::ViewHost host(ui::View(container), {600, 60});
        EXPECT_EQ(t::texts(host.root()), std::vector<std::string>{c.shown});
        EXPECT_EQ(static_cast<bool>(t::findByIdentifier(host, "manualModeIsDisabledPromptText")),
                  c.state != TWManualModeState::enabled);
    }
    // The cases above set the state before the view is built. Here it changes afterwards, and the
    // prompt has to give way to the pages bar in the same host.
    auto editor = TWManualModeEditorViewModel::make();
    ui::ViewHost host(ui::View(TWManualModePageOverviewContainerView{editor, TWManualModePageOverviewViewModel::make(),
                                                                     ui::Text("pages bar"), TWManualModePromptView{editor}}),
                      {600, 60});
    editor->manualModeState.set(TWManualModeState::enabled);
    host.update();
    EXPECT_EQ(t::texts(host.root()), std::vector<std::string>{"pages bar"});
}

} // namespace
} // namespace manual_pattern_test
