/*
 * Checks how ViewThatFits picks one candidate from a list: the first whose size fits what the
 * parent offers on the chosen axes, or the last when none does. The tests put a view in a ViewHost
 * of a known size and read back what it shows, often changing the window or the root and reading
 * again. State, presentations and placement are checked by resizing one host, because they concern
 * what survives a switch of candidate; a second host serves as a view with no such past.
 */
#include "ui/ViewThatFits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

// At body text, about 172 points on one line.
const std::string longTitle = "Humanize Amount And Feel";

// Order is preference, so the long title comes first and the short one is the fallback. The line
// limit keeps the long title on one line, so a width of 100 is too narrow for it and 400 is
// enough.
ui::View titleThatFits() {
    return ui::ViewThatFits(ui::Axes::horizontal, {ui::Text(longTitle).lineLimit(1), ui::Text("Humanize")});
}

// One row of the table below. The name becomes part of the generated test name, so it must be
// unique and hold only characters that GoogleTest accepts there.
struct FitCase {
    const char* name;
    ui::Size window;
    std::string shown;
};

class ViewThatFitsChoice : public ::testing::TestWithParam<FitCase> {};

// Compares the whole list of texts, so the test also fails if the other candidate shows beside the
// expected one.
TEST_P(ViewThatFitsChoice, ShowsTheFirstCandidateThatFitsTheOfferedSize) {
    ui::ViewHost host(titleThatFits(), GetParam().window);
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{GetParam().shown}));
}

// An infinite width rejects nothing, so the preferred title shows. The heights of 10 and 1 are
// there to prove that a horizontal choice ignores height.
INSTANTIATE_TEST_SUITE_P(Cases, ViewThatFitsChoice,
                         ::testing::Values(FitCase{"narrow", {100, 600}, "Humanize"},
                                           FitCase{"wide", {400, 600}, longTitle},
                                           FitCase{"noOfferedSize", {ui::infinity, ui::infinity}, longTitle},
                                           FitCase{"noOfferedWidth", {ui::infinity, 10}, longTitle},
                                           FitCase{"heightDoesNotCount", {400, 1}, longTitle}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ViewThatFits, RecordsItsCandidatesAndFollowsTheWindow) {
    ui::ViewHost host(titleThatFits(), {400, 600});
    const auto* fitting = host.root()->as<ui::ViewThatFits>();
    ASSERT_TRUE(fitting);
    EXPECT_EQ(fitting->axes, ui::Axes::horizontal);
    ASSERT_EQ(fitting->candidates.size(), 2u);
    EXPECT_EQ(fitting->candidates[1].as<ui::Text>()->string(), "Humanize");
    // Both candidates are recorded and counted, but the dump lists only the one on show.
    EXPECT_EQ(t::dumpTree(host), "ViewThatFits axes: horizontal, 2 candidates\n"
                                 "  Text \"Humanize Amount And Feel\" .lineLimit(1)\n");

    host.setWindowSize({100, 600});
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"Humanize"}));
    host.setWindowSize({400, 600});
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{longTitle}));
}

// A candidate passed over after it was shown is placed nowhere, as in a host that never showed
// it, and takes a fresh host's frame when it shows again.
TEST(ViewThatFits, ACandidatePassedOverAfterShowingIsPlacedNowhere) {
    ui::ViewHost host(titleThatFits(), {400, 600});
    // Holds the node from before the resize, so the later checks follow this very node through
    // being passed over and shown again.
    const auto first = host.root()->children()[0];
    host.setWindowSize({100, 600});
    EXPECT_FALSE(first->isPlaced());
    EXPECT_EQ(first->frame(), ui::Rect{});
    EXPECT_TRUE(host.root()->children()[1]->isPlaced());

    host.setWindowSize({400, 600});
    // A fresh host supplies the expected frame, which spares the test from hard-coding text
    // measurements.
    ui::ViewHost fresh(titleThatFits(), {400, 600});
    EXPECT_TRUE(first->isPlaced());
    EXPECT_EQ(first->frame(), fresh.root()->children()[0]->frame());
}

TEST(ViewThatFits, FramesAndPaddingsAboveNarrowTheProposal) {
    const ui::View wideOrNarrow =
        ui::ViewThatFits(ui::Axes::horizontal, {ui::Text("wide").frame(150, 20), ui::Text("narrow").frame(80, 20)});
    // The frame offers 160 and the padding takes 10 from both sides: 160 - 20 = 140, which is less
    // than 150, so the 80-point candidate shows.
    ui::ViewHost host(ui::VStack({wideOrNarrow.padding(ui::Edges::horizontal, 10).frame(160)}), {800, 600});
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"narrow"})) << "140 points inside the frame and padding";
    // Now 160 - 10 = 150, exactly the width of the first candidate. An exact fit counts as
    // fitting.
    host.setRoot(ui::VStack({wideOrNarrow.padding(ui::Edges::horizontal, 5).frame(160)}));
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"wide"}));
}

TEST(ViewThatFits, TheVerticalFormLooksAtHeightOnly) {
    // A control with its bottom labels, and without them when the height runs short.
    const ui::View knob = ui::ViewThatFits(ui::Axes::vertical, {ui::Text("with labels").frame(1000, 120),
                                                                ui::Text("without labels").frame(1000, 60)});
    // Only the height is fixed. 120 does not fit in 100 but 60 does, and the width of 1000 is
    // ignored although the window is 300 wide.
    ui::ViewHost host(knob.frame(std::nullopt, 100), {300, 600});
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"without labels"}));
    host.setRoot(knob.frame(std::nullopt, 120));
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"with labels"})) << "too wide does not count";
}

TEST(ViewThatFits, BothAxesMustFitByDefault) {
    const ui::View candidates = ui::ViewThatFits({ui::Color::red().frame(100, 100).overlay(ui::Text("big")),
                                                  ui::Color::red().frame(50, 50).overlay(ui::Text("small"))});
    // The exact size fits; one point less on either axis is enough to reject the big candidate.
    for (const auto& [window, shown] : std::vector<std::pair<ui::Size, std::string>>{
             {{100, 100}, "big"}, {{99, 100}, "small"}, {{100, 99}, "small"}}) {
        ui::ViewHost host(candidates, window);
        EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{shown})) << window.width << "x" << window.height;
    }
}

TEST(ViewThatFits, TheLastShowsWhenNoneFitsAndNothingWhenThereAreNone) {
    // Neither 500 nor 400 fits in 100, so the last candidate shows even though it is too wide.
    ui::ViewHost host(ui::ViewThatFits(ui::Axes::horizontal, {ui::Text("a").frame(500), ui::Text("b").frame(400)}), {100, 100});
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"b"}));

    host.setRoot(ui::ViewThatFits(ui::Axes::horizontal, {}));
    EXPECT_TRUE(host.root()->children().empty());
}

// A composite is measured like any other view.
struct Counter {
    std::string label;
    ui::View body(ui::Context& ctx) const {
        // The count lives in the context's state and is part of the button's label, so a tap can
        // be read back from the text.
        auto count = ctx.state<int>("count", 0);
        return ui::Button(label + " " + std::to_string(count.get()), [count] { count.set(count.get() + 1); });
    }
};

TEST(ViewThatFits, MeasuresCompositesAndEachCandidateKeepsItsOwnState) {
    // Nothing fits in a 1 by 1 window. If the composite were measured as empty, it would be
    // accepted and its own label would show instead.
    ui::ViewHost tooSmall(ui::ViewThatFits(ui::Axes::horizontal, {ui::View(Counter{"unknown"}), ui::Text("known")}), {1, 1});
    EXPECT_EQ(t::text(tooSmall.root()), "known");

    // The fixed width of 200 puts the switch between the two window widths used below, 300 and
    // 100.
    const ui::View choice =
        ui::ViewThatFits(ui::Axes::horizontal, {ui::View(Counter{"first"}).frame(200), ui::View(Counter{"second"})});
    ui::ViewHost host(choice, {300, 100});
    ASSERT_TRUE(t::tap(host, host.root()));
    EXPECT_EQ(t::text(host.root()), "first 1");

    host.setWindowSize({100, 100});
    EXPECT_EQ(t::text(host.root()), "second 0") << "the other candidate does not share the first one's state";
    ASSERT_TRUE(t::tap(host, host.root()));
    host.setWindowSize({300, 100});
    EXPECT_EQ(t::text(host.root()), "first 1") << "a candidate not shown keeps its state";
    host.setWindowSize({100, 100});
    EXPECT_EQ(t::text(host.root()), "second 1");
}

// What a candidate presents shows while the candidate is shown; passed over, the presentation
// leaves the screen and its flag stays, so it comes back with the candidate.
TEST(ViewThatFits, ACandidateNotShownPresentsNothing) {
    // The flag is shared by the binding's two closures and the test, which can therefore see
    // whether anything wrote false to it.
    auto presented = std::make_shared<bool>(true);
    const ui::Binding<bool> flag([presented] { return *presented; }, [presented](bool value) { *presented = value; });
    const ui::View choice = ui::ViewThatFits(
        ui::Axes::horizontal,
        {ui::HStack({ui::Text("Wide").popover(flag, [] { return ui::View(ui::Text("Details")); })}).frame(200),
         ui::Text("Narrow")});
    // Goes through showing and passing over twice, so a presentation that failed to return, or to
    // leave a second time, would be caught.
    const struct {
        double width;
        std::size_t presentations;
    } steps[] = {{300, 1}, {100, 0}, {300, 1}, {100, 0}};
    ui::ViewHost host(choice, {steps[0].width, 100});
    for (const auto& step : steps) {
        SCOPED_TRACE(step.width);
        host.setWindowSize({step.width, 100});
        EXPECT_EQ(host.presentations().size(), step.presentations);
        EXPECT_EQ(t::findByText(host, "Details") != nullptr, step.presentations == 1);
        EXPECT_TRUE(*presented) << "passing over the candidate does not dismiss what it presents";
    }
    // Here the flag is true from the start while the candidate has yet to show, so nothing may be
    // presented until the window grows.
    ui::ViewHost narrow(choice, {100, 100});
    EXPECT_TRUE(narrow.presentations().empty()) << "a candidate never shown presents nothing";
    EXPECT_EQ(t::dumpAccessibilityTree(narrow), "text \"Narrow\"\n");
    narrow.setWindowSize({300, 100});
    EXPECT_EQ(narrow.presentations().size(), 1u);
}

TEST(ViewThatFits, TakesTheSizeOfTheCandidateItShows) {
    const ui::View nested = ui::ViewThatFits(ui::Axes::horizontal, {ui::Color::red().frame(150, 20), ui::Color::red().frame(80, 10)});
    const struct {
        double width;
        ui::Size size;
    } cases[] = {{100, {80, 10}}, {200, {150, 20}}};
    for (const auto& c : cases) {
        // Top leading alignment pins the view to the origin, so the frame check depends on the
        // candidate's size alone. At width 100 the 150-point candidate is rejected and the result
        // is 80 by 10.
        ui::ViewHost host(ui::HStack({nested}).frame(c.width, 100, ui::Alignment::topLeading()), {c.width, 100});
        const auto fitting = t::findByType<ui::ViewThatFits>(host);
        ASSERT_TRUE(fitting);
        EXPECT_EQ(fitting->frame(), (ui::Rect{{0, 0}, c.size})) << c.width;
    }
    // With no candidates there is nothing to measure, so the view takes no space, whatever is
    // offered.
    ui::ViewHost empty(ui::ViewThatFits({}), {200, 100});
    EXPECT_EQ(empty.root()->frame().size, (ui::Size{0, 0}));
}

} // namespace
