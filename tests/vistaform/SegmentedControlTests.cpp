/*
 * Checks a segmented control from outside, by hosting it in a window and then clicking it,
 * activating it or reading its accessibility tree. A recorder supplies the selection binding and
 * the editing callback, and its single log keeps writes and edit marks in sequence, so order is
 * compared as well as content. Further tests set colours, a custom style or a configured default
 * style above the control and read back what reaches the nodes. The divider between segments is
 * also hosted without a control around it, to check its layout and visibility rules.
 */
#include "vistaform/SegmentedControl.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/DefaultSegmentedControlStyle.hpp"
#include "vistaform/SegmentedControlColors.hpp"
#include "vistaform/SegmentedControlPieces.hpp"

namespace {

using namespace ZRVistaformControls;
namespace t = ui::testing;

// A selection the test moves by hand, and everything the control reports, in order.
struct Recorder {
    // The binding's setter leaves this alone, so it changes only when a test assigns it.
    std::int64_t selected = 0;
    std::vector<std::string> log;

    // The getter reads the live field while the setter only logs, which separates a reported write
    // from a moved selection. Both closures hold this recorder's address, so it has to outlive the
    // host; the tests declare it before the host, which is therefore destroyed first.
    ui::Binding<std::int64_t> selection() {
        return ui::Binding<std::int64_t>([this] { return selected; },
                                         [this](std::int64_t index) { log.push_back("set " + std::to_string(index)); });
    }
    // Writes into the same log as the setter, so a test can see that the begin comes before the
    // write and the end after it.
    std::function<void(bool)> editing() {
        return [this](bool began) { log.push_back(began ? "begin" : "end"); };
    }
};

// Only the first item has a help identifier, only the second has a second text, and the third
// leaves everything but its title defaulted, so the optional fields are met both set and unset.
std::vector<SegmentedControlItem> threeItems() {
    return {{"Sine", std::nullopt, "BDE_301_Sine"}, {"Square", "Sq", std::nullopt}, {"Saw"}};
}

ui::View control(Recorder& recorder, std::vector<SegmentedControlItem> items = threeItems()) {
    return SegmentedControl("Shape", recorder.selection(), std::move(items), recorder.editing());
}

// The segments as assistive technologies meet them, in order.
std::vector<ui::AccessibilityElement> segments(const ui::ViewHost& host) {
    const auto tree = ui::buildAccessibilityTree(host);
    // The control is expected to be the single root element. Otherwise the empty result makes the
    // callers' at() throw or their size check fail, instead of letting them read the wrong
    // element.
    if (tree.size() != 1) return {};
    return tree.front().children;
}

bool isSelected(const ui::AccessibilityElement& element) {
    // Traits are combined as flags, so the one bit is masked out. Comparing the whole value would
    // fail for a segment that is also a button.
    return (element.properties.traits & ui::AccessibilityTraits::isSelected) != ui::AccessibilityTraits::none;
}

TEST(SegmentedControl, AClickReportsOneEditAroundOneWriteAndLeavesTheSelectionToTheBinding) {
    Recorder recorder;
    ui::ViewHost host(control(recorder), {300, 60});
    // Saw is the third item, so the binding receives its zero-based index, 2.
    ASSERT_TRUE(t::click(host, t::centre(t::findByText(host, "Saw"))));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin", "set 2", "end"}));
    EXPECT_TRUE(isSelected(segments(host).at(0))) << "the selection moves only when the binding says so";

    // The log is cleared so the second click is compared alone. The selection is still 0, the
    // index of Sine, so this click writes the value the binding already holds.
    recorder.log.clear();
    ASSERT_TRUE(t::click(host, t::centre(t::findByText(host, "Sine"))));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin", "set 0", "end"})) << "the selected segment is written again";
}

TEST(SegmentedControl, SegmentsAreNamedButtonsAndOnlyTheSelectedOneSaysSo) {
    struct Case {
        std::int64_t selected;
        std::vector<bool> expected;
    };
    // With three segments the indices run from 0 to 2. The values -1 and 3 lie just outside on
    // either side; they mark no segment and are not pulled to the nearest one.
    for (const auto& c : {Case{1, {false, true, false}}, Case{-1, {false, false, false}}, Case{3, {false, false, false}}}) {
        Recorder recorder;
        recorder.selected = c.selected;
        ui::ViewHost host(control(recorder), {300, 60});
        const auto tree = ui::buildAccessibilityTree(host);
        ASSERT_EQ(tree.size(), 1u);
        EXPECT_EQ(tree.front().properties.label, "Shape");
        const auto cells = tree.front().children;
        ASSERT_EQ(cells.size(), 3u);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(isSelected(cells[i]), c.expected[i]) << "selected " << c.selected << ", segment " << i;
            EXPECT_NE(cells[i].properties.traits & ui::AccessibilityTraits::isButton, ui::AccessibilityTraits::none);
        }
        EXPECT_EQ(cells[0].properties.label, "Sine");
        EXPECT_EQ(cells[0].properties.helpIdentifier, "BDE_301_Sine");
    }
}

TEST(SegmentedControl, ActivatingASegmentPicksIt) {
    Recorder recorder;
    ui::ViewHost host(control(recorder), {300, 60});
    // Goes through the accessibility element instead of a pointer position and must give the same
    // begin, write, end sequence as a click.
    ASSERT_TRUE(ui::activate(host, segments(host).at(1)));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin", "set 1", "end"}));
}

TEST(SegmentedControl, ASegmentWithContentShowsItInPlaceOfItsTitle) {
    Recorder recorder;
    auto items = threeItems();
    items[1].content = ui::View(ui::Image::system("waveform"));
    ui::ViewHost host(control(recorder, items), {300, 60});
    EXPECT_FALSE(t::findByText(host, "Square"));
    EXPECT_TRUE(t::findByType<ui::Image>(host));
    EXPECT_EQ(segments(host).at(1).properties.label, "Square") << "the title still names the segment";
}

TEST(SegmentedControl, TheSelectedSegmentDrawsInTheColoursSetAbove) {
    // Only the two title colours are overridden. They differ, so a segment that took the wrong one
    // of the two would fail.
    struct Colors final : DefaultSegmentedControlColors {
        ui::Color title() const override { return ui::Color::red(); }
        ui::Color selectionTitle() const override { return ui::Color::green(); }
    };
    Recorder recorder;
    recorder.selected = 1;
    ui::ViewHost host(control(recorder).modifier(segmentedControlColors(Colors{})), {300, 60});
    // Reads the foreground style from the environment of the text's own node. A title that is not
    // found gives an empty optional, which is unequal to any paint, so the comparison fails
    // without a null dereference.
    auto colourOf = [&](const char* title) -> std::optional<ui::Paint> {
        const auto text = t::findByText(host, title);
        if (!text) return std::nullopt;
        return text->environment().get<ui::ForegroundStyleKey>();
    };
    EXPECT_EQ(colourOf("Sine"), ui::Paint(ui::Color::red()));
    EXPECT_EQ(colourOf("Square"), ui::Paint(ui::Color::green()));
}

TEST(SegmentedControl, AStyleSetAboveGetsTheItemsTheSelectionAndTheEditingCallback) {
    struct Probe final : SegmentedControlStyle {
        // Held through a shared pointer so that a copy of the probe still appends to the vector
        // the test reads, and so that the const makeBody can write to it.
        std::shared_ptr<std::vector<std::string>> seen = std::make_shared<std::vector<std::string>>();
        ui::View makeBody(const SegmentedControlStyleConfiguration& configuration) const override {
            for (const auto& item : configuration.items) seen->push_back(item.title);
            // Called while the body is being built, not from a gesture. The exact logs compared
            // below therefore also require that the body has been built just once by then.
            configuration.onEditingChanged(true);
            return ui::Text("probe " + std::to_string(configuration.selection.get()));
        }
    };
    Probe probe;
    Recorder recorder;
    recorder.selected = 2;
    ui::ViewHost host(control(recorder).modifier(segmentedControlStyle(probe)), {300, 60});
    EXPECT_TRUE(t::findByText(host, "probe 2"));
    EXPECT_EQ(*probe.seen, (std::vector<std::string>{"Sine", "Square", "Saw"}));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin"}));
}

TEST(SegmentedControl, WithoutAnEditingCallbackAPickStillWrites) {
    Recorder recorder;
    // No editing callback is passed, so the write has to arrive alone, with no begin or end around
    // it.
    ui::ViewHost host(SegmentedControl("", recorder.selection(), threeItems()), {300, 60});
    ASSERT_TRUE(t::click(host, t::centre(t::findByText(host, "Sine"))));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"set 0"}));
}

TEST(DefaultSegmentedControlStyle, SizesItsSegmentsAsConfigured) {
    struct Case {
        const char* name;
        std::optional<double> segmentWidth;
        bool unbounded;
        double window;
        // For the 300-point window, 2 points of padding leave 298 and two dividers leave 296, so
        // each unbounded segment gets about 98.67. At 60 points the same sum gives (58 - 2) / 3,
        // about 18.67, which is below the minimum, so 26 holds and the content is wider than the
        // window.
        double expectedCellWidth;
    };
    // Three segments, each with a 1-point divider after all but the last, inside 1 point of padding.
    for (const auto& c : {Case{"fixed", 26, false, 300, 26}, Case{"unboundedFromTheMinimum", 26, true, 300, (298 - 2) / 3.0},
                          Case{"unboundedDoesNotShrinkBelowTheMinimum", 26, true, 60, 26}}) {
        Recorder recorder;
        auto style = DefaultSegmentedControlStyle(26, ScaleableFont::system(13, ui::FontWeight::medium), c.segmentWidth, 1, 5,
                                                  12, false, c.unbounded);
        ui::ViewHost host(control(recorder, {{"A"}, {"B"}, {"C"}}).modifier(segmentedControlStyle(style)), {c.window, 100});
        const auto cells = segments(host);
        ASSERT_EQ(cells.size(), 3u) << c.name;
        for (const auto& cell : cells) {
            ASSERT_TRUE(cell.frame) << c.name;
            EXPECT_DOUBLE_EQ(cell.frame->size.width, c.expectedCellWidth) << c.name;
            EXPECT_DOUBLE_EQ(cell.frame->size.height, 26) << c.name;
        }
        // The space between two neighbours is exactly the divider's own width.
        EXPECT_DOUBLE_EQ(cells[1].frame->origin.x - (cells[0].frame->origin.x + cells[0].frame->size.width), 1) << c.name;
        // 26 points of segment plus 1 point of padding above and below.
        EXPECT_DOUBLE_EQ(t::findByType<SegmentedControl>(host)->frame().size.height, 28) << c.name;
    }
}

// A divider belongs to the segment at index and stands between it and the next one. It takes place
// for indices 0 to count - 2, and is visible when, in addition, the selection is neither index nor
// index + 1.
struct DividerCase {
    std::int64_t index;
    std::int64_t selected;
    std::size_t count;
    bool takesPlace;
    bool visible;
};

class DefaultSegmentedControlDividerChoice : public ::testing::TestWithParam<DividerCase> {};

TEST_P(DefaultSegmentedControlDividerChoice, ShowsOnlyBetweenTwoUnselectedSegments) {
    const auto& c = GetParam();
    const DefaultSegmentedControlDivider divider(ui::Color::white(), 12, c.index, c.selected, c.count, false, false);
    EXPECT_EQ(divider.takesPlace(), c.takesPlace);
    EXPECT_EQ(divider.isVisible(), c.visible);

    ui::ViewHost host(ui::HStack({divider}), {100, 40});
    const auto node = t::findByType<DefaultSegmentedControlDivider>(host);
    ASSERT_TRUE(node);
    // A divider that takes no place has to collapse to zero width, or it would leave a gap after
    // the last segment.
    EXPECT_DOUBLE_EQ(node->frame().size.width, c.takesPlace ? 1 : 0);
    if (c.takesPlace) {
        const auto line = t::findByType<ui::ShapeView>(node);
        ASSERT_TRUE(line);
        // A divider beside the selected segment is hidden by opacity and keeps its 1-point width,
        // so the segments do not shift when the selection moves.
        const auto* opacity = t::modifier<ui::Opacity>(line);
        ASSERT_TRUE(opacity);
        EXPECT_EQ(opacity->value, c.visible ? 1 : 0);
        EXPECT_DOUBLE_EQ(node->frame().size.height, 12);
    }
}

// With segment 2 of 4 selected, divider 0 shows while dividers 1 and 2, on either side of the
// selection, are hidden. Selections of -1 and 7 touch no divider. The last case has a count of 0,
// where subtracting one from the unsigned count would wrap to a huge number and let index 0 take
// place.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultSegmentedControlDividerChoice,
                         ::testing::Values(DividerCase{0, 2, 4, true, true}, DividerCase{1, 2, 4, true, false},
                                           DividerCase{2, 2, 4, true, false}, DividerCase{3, 0, 4, false, false},
                                           DividerCase{0, -1, 3, true, true}, DividerCase{1, 7, 3, true, true},
                                           DividerCase{0, 0, 1, false, false}, DividerCase{-1, 0, 3, false, false},
                                           DividerCase{0, 1, 0, false, false}));

TEST(DefaultSegmentedControlDivider, AFadingLineRunsFromClearThroughItsColourToClear) {
    // Selection 5 is outside the three segments, so divider 0 is visible. The sixth argument is
    // true here, where the parameterised test above passes false.
    ui::ViewHost host(DefaultSegmentedControlDivider(ui::Color::white(), 12, 0, 5, 3, true, false), {100, 40});
    const auto line = t::findByType<ui::ShapeView>(host);
    // Both the node and its fill are checked before the next line dereferences them.
    ASSERT_TRUE(line && line->as<ui::ShapeView>()->fill);
    const auto* gradient = line->as<ui::ShapeView>()->fill->gradient();
    ASSERT_TRUE(gradient);
    ASSERT_EQ(gradient->stops.size(), 3u);
    EXPECT_EQ(gradient->stops[1].color, ui::Color::white());
    EXPECT_EQ(gradient->stops[0].color.opacityValue(), 0);
}

} // namespace
