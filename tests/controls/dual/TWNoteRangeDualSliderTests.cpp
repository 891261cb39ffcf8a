// The note-range slider: its size, its pieces and colours, what each handle and the track say to
// assistive technologies, and its drags through the sample host.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/ControlsTesting.hpp"
#include "controls/dual/DualSliderHosting.hpp"
#include "controls/dual/TWDualSliderViews.hpp"
#include "controls/dual/TWNoteRangeDualSlider.hpp"
#include "controls/sliders/TWSliderPieces.hpp"
#include "controls/style/TWColors.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/DualSliderGenericStyle.hpp"
#include "vistaform/SliderColors.hpp"

namespace {

using namespace dual_testing;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;
using NoteRange = HostedDualSlider<std::int64_t>;

// 208 wide: 4-point handles 2 clear of the ends travel 200 points, so a value v of 0...100 has its
// handle's leading edge at 2 + 2 v and its centre at 4 + 2 v.
constexpr double width = 208;
// Gives the handle's centre in window points, so it holds just for the 208-wide window and a range
// of 0...100. xOf(25) is 54, the middle of a handle drawn from 52 to 56, so a press there lands on
// the bar.
double xOf(double value) { return 4 + 2 * value; }

// The three texts come back in the accessibility test: the first as the track's label, the other
// two as the labels of the lower and upper handle.
ui::View noteRange(const std::shared_ptr<NoteRange::ViewModel>& viewModel) {
    return TWNoteRangeDualSlider{viewModel, "Note Range", "Lowest Note", "Highest Note"};
}

// The base builds the host and view model first, and the window is a member of the derived struct,
// so the window is destroyed before the objects its view was built from.
struct NoteRangeFixture : NoteRange {
    explicit NoteRangeFixture(std::int64_t distance = 0, std::int64_t lower = 25, std::int64_t upper = 75, double minimum = 0,
                              double maximum = 100)
        : NoteRange(lower, upper, minimum, maximum) {
        // The distance is in place before the view is built. Setting it later would need
        // sendObjectDidChange and an update of the window, as the test of the joined texts does.
        viewModel->minimumValueDistance = distance;
        window = std::make_unique<ui::ViewHost>(ui::VStack({noteRange(viewModel)}), ui::Size{width, 34});
        // Comes last so that calls made during set-up don't show up in the exact call lists the
        // tests compare.
        host->clearCalls();
    }
    // Goes from the identifier to the node, then from the node to its accessibility element. The
    // result is optional, so a test that reads several properties asserts it first.
    std::optional<ui::AccessibilityElement> element(const std::string& identifier) const {
        return t::accessibilityElement(*window, t::findByIdentifier(*window, identifier));
    }
    std::unique_ptr<ui::ViewHost> window;
};

// The cases cover a window that fits exactly, one with room to spare and one far too low: at
// 120x10 the control still measures 120x34 and overflows. The window size varies here, so the test
// builds its own window over a plain NoteRange instead of using the fixture's fixed 208x34 one.
TEST(TWNoteRangeDualSlider, Is30HighWith4BelowAndAsWideAsOfferedWhateverTheSpace) {
    struct Case {
        ui::Size window;
    };
    for (const auto& c : {Case{{208, 34}}, Case{{400, 200}}, Case{{120, 10}}}) {
        NoteRange f(25, 75);
        ui::ViewHost window(ui::VStack({noteRange(f.viewModel)}), c.window);
        const auto control = t::findByType<TWNoteRangeDualSlider>(window);
        EXPECT_EQ(control->frame().size, (ui::Size{c.window.width, 34})) << c.window.width << "x" << c.window.height;
        const auto slider = t::findByType<vf::DualSlider<std::int64_t>>(window);
        EXPECT_EQ(slider->frame().size, (ui::Size{c.window.width, 30}));
        // Equal tops prove that the 4 extra points lie below the slider, not above it or split
        // between both sides.
        EXPECT_EQ(slider->frame().origin.y, control->frame().origin.y);
    }
}

// The list is compared in order, not as a set. The frame comes before the padding, which agrees
// with the sizes above: a slider of 30 inside a control of 34.
TEST(TWNoteRangeDualSlider, ModifiersGoOnInTheOrderThatDecidesTheLook) {
    NoteRangeFixture f;
    EXPECT_EQ(controls_testing::modifierNames(t::findByType<TWDualSliderIntView<std::int64_t>>(*f.window)),
              (std::vector<std::string>{"dualSliderStyle", "sliderColors", "dualSliderAccessibility", "dualSliderAccessibility",
                                        "dualSliderAccessibility", "dualSliderAccessibility", "frame", "padding"}));
    // The metrics and the enabled state are read through the concrete style, hence the cast. It
    // gives null for another style class, and the assertion then stops the test before the pointer
    // is used.
    const auto style = std::dynamic_pointer_cast<const vf::DualSliderGenericStyle>(
        t::findByType<vf::DualSlider<std::int64_t>>(*f.window)->environment().get<vf::DualSliderStyleKey>());
    ASSERT_TRUE(style);
    EXPECT_EQ(style->metrics(), vf::DualSliderMetricsFactory::horizontal(4, 2, 2));
    EXPECT_TRUE(style->isEnabled());
}

// At 25 the handle's leading edge is 2 + 2 * 25 = 52, and at 75 it is 152. The height of 26 leaves
// 2 points clear above and below inside the 30-high track.
TEST(TWNoteRangeDualSlider, HandlesAre4By26BarsInsideTheTrackAtTheirValues) {
    NoteRangeFixture f;
    const auto track = t::findByType<TWSliderTrack>(*f.window);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->as<TWSliderTrack>()->cornerRadius, 3);
    EXPECT_EQ(track->frame(), (ui::Rect{{0, 0}, {width, 30}}));
    struct Case {
        const char* identifier;
        double value;
    };
    for (const auto& c : {Case{"noteRangeLeft", 25}, Case{"noteRangeRight", 75}}) {
        const auto handle = t::findByIdentifier(*f.window, c.identifier);
        ASSERT_TRUE(handle) << c.identifier;
        const auto* bar = handle->as<TWSliderHandle>();
        ASSERT_TRUE(bar);
        EXPECT_EQ(bar->width, 4);
        EXPECT_EQ(bar->height, 26);
        EXPECT_EQ(bar->cornerRadius, 2);
        EXPECT_EQ(handle->frame(), (ui::Rect{{2 + 2 * c.value, 2}, {4, 26}})) << c.identifier;
    }
    const auto fill = t::findByType<TWSliderTrackFill>(*f.window);
    ASSERT_TRUE(fill);
    // The fill runs from the leading edge of the lower handle to the trailing edge of the upper
    // one, 52 to 156, so it is 104 wide and lies under both handles.
    EXPECT_EQ(fill->frame(), (ui::Rect{{52, 2}, {152 + 4 - 52, 26}}));
}

TEST(TWNoteRangeDualSlider, TheSliderColoursAreTheNoteRangeSet) {
    NoteRangeFixture f;
    const auto colors = t::findByType<vf::DualSlider<std::int64_t>>(*f.window)->environment().get<vf::SliderColorsKey>();
    struct Case {
        const char* member;
        ui::Color actual, expected;
    };
    const auto clear = ui::Color::clear();
    // The clear entries matter as much as the coloured ones: a member that fell back to a library
    // colour would add a border, shadow or tick mark to the slider. The name in each row
    // identifies the failing member, since the loop goes on after a mismatch.
    const Case cases[] = {
        {"track", colors->track(), TWColors::Slider::track()},
        {"trackFill", colors->trackFill(), TWColors::Slider::fillLight()},
        {"thumb", colors->thumb(), TWColors::Slider::fill()},
        {"indicator", colors->indicator(), clear},
        {"borderTop", colors->borderTop(), clear},
        {"borderBottom", colors->borderBottom(), clear},
        {"fillTop", colors->fillTop(), clear},
        {"fillBottom", colors->fillBottom(), clear},
        {"handleShadow", colors->handleShadow(), clear},
        {"trackShadow", colors->trackShadow(), TWColors::Slider::trackShadow()},
        {"tickmark", colors->tickmark(), clear},
        {"tickmarkEmphasized", colors->tickmarkEmphasized(), clear},
        {"modulationLine", colors->modulationLine(), clear},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.member;
}

TEST(TWNoteRangeDualSlider, TheTrackAndEachHandleSayWhatTheyAreToAssistiveTechnologies) {
    NoteRangeFixture f;
    // Checks the formatter's text first. The literals below repeat it, so a different format stops
    // the test here instead of failing at each later line.
    ASSERT_EQ(f.viewModel->accessibilityLowerValue, "25%");
    const auto track = f.element("noteRangeSlider");
    ASSERT_TRUE(track);
    EXPECT_EQ(track->properties.label, "Note Range");
    EXPECT_EQ(track->properties.value, "25% 75%");
    // With its children ignored the track is spoken as one element holding both values. The
    // handles are still reached as elements of their own through their identifiers, and they take
    // the adjustments in place of the track.
    EXPECT_EQ(track->properties.children, ui::AccessibilityChildBehavior::ignore);
    EXPECT_TRUE(track->children.empty());
    EXPECT_FALSE(track->isAdjustable);

    struct Case {
        const char* identifier;
        const char* label;
        const char* value;
    };
    for (const auto& c : {Case{"noteRangeLeft", "Lowest Note", "25%"}, Case{"noteRangeRight", "Highest Note", "75%"}}) {
        const auto handle = f.element(c.identifier);
        ASSERT_TRUE(handle) << c.identifier;
        EXPECT_EQ(handle->properties.label, c.label);
        EXPECT_EQ(handle->properties.value, c.value);
        // The handle's text is exposed twice, as the spoken value and as a parameter of the
        // identifier, and the two must agree.
        EXPECT_EQ(handle->properties.parameter("value"), c.value);
        EXPECT_TRUE(handle->isAdjustable) << "one element per handle, the library's step on it";
    }
    EXPECT_EQ(t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(t::findByIdentifier(*f.window, "noteRangeLeft"))->scope,
              ZRAccessibility::IdentifierScope::element);
}

// The space is added without looking at the texts, so an empty lower text leaves it in front, an
// empty upper text leaves it at the end, and two empty ones give a single space.
TEST(TWNoteRangeDualSlider, TheTracksValueIsBothTextsJoinedByOneSpaceAlsoWhenEitherIsEmpty) {
    struct Case {
        const char* lower;
        const char* upper;
        const char* expected;
    };
    for (const auto& c : {Case{"C1", "G4", "C1 G4"}, Case{"", "G4", " G4"}, Case{"C1", "", "C1 "}, Case{"", "", " "}}) {
        NoteRangeFixture f;
        // The texts are written straight into the view model, past the formatter. The notification
        // and then the update are what bring them to the window.
        f.viewModel->accessibilityLowerValue = c.lower;
        f.viewModel->accessibilityUpperValue = c.upper;
        f.viewModel->sendObjectDidChange();
        f.window->update();
        EXPECT_EQ(f.element("noteRangeSlider")->properties.value, c.expected);
        // The lower handle carries its own text alone, without the joining space, also when that
        // text is empty.
        EXPECT_EQ(t::identifierParameter(t::findByIdentifier(*f.window, "noteRangeLeft"), "value"), c.lower);
    }
}

// The first drag moves 30 points, from 54 to 84, which is 15 values: 25 becomes 40. The second
// asks for 100 but stops at 65, the upper value 75 less the distance of 10. The last argument of 1
// makes the drag a single move, hence one setValue between the start and the end of the edit.
TEST(TWNoteRangeDualSlider, ADragWritesItsNoteAndTheHandlesKeepTheMinimumDistance) {
    NoteRangeFixture f(10);
    t::dragFrom(*f.window, {xOf(25), 15}, {xOf(40), 15}, 1);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lower, 40)", "endEditing"}));
    EXPECT_EQ(t::identifierParameter(t::findByIdentifier(*f.window, "noteRangeLeft"), "value"), "40%");
    EXPECT_EQ(f.element("noteRangeSlider")->properties.value, "40% 75%");
    f.host->clearCalls();
    t::dragFrom(*f.window, {xOf(40), 15}, {xOf(100), 15}, 1);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lower, 65)", "endEditing"}));
}

// With a range of 60...60 there is no span to take a fraction of. Both handles fall back to the
// start, a leading edge of 2, and their text is 0% although the value itself is 60.
TEST(TWNoteRangeDualSlider, AnEmptyRangeFromTheHostShowsBothHandlesAtTheStartWithTheValueZero) {
    NoteRangeFixture f(0, 60, 60, 60, 60);
    for (const auto* identifier : {"noteRangeLeft", "noteRangeRight"}) {
        EXPECT_EQ(t::identifierParameter(t::findByIdentifier(*f.window, identifier), "value"), "0%") << identifier;
        EXPECT_EQ(t::findByIdentifier(*f.window, identifier)->frame().origin.x, 2) << identifier;
    }
}

} // namespace
