// The vertical slider group over a slider interactor and the sample host: its layout, the whole
// percent it names its identifier's value with, the lock's dimming, and what a drag, a reset and
// an assistive adjustment send to the host.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/TWEditorControlLabelView.hpp"
#include "controls/scrubbers/ScrubberTesting.hpp"
#include "controls/scrubbers/TWDynamicScrubber.hpp"
#include "controls/sliders/TWVerticalSliderGroup.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWSliderColors.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/SliderColors.hpp"
#include "vistaform/ValueSlider.hpp"

namespace {

using namespace scrubber_testing;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

// Puts one slider group in a 200 by 300 window over a hosted value, by default 10 in 0...100 with
// a default value of 50. Tests read the tree through shown(), aim the pointer with at(), and
// compare what reached the host through host->calls().
struct GroupFixture : HostedSlider<double> {
    GroupFixture(double minimum = 0, double maximum = 100, double value = 10, double defaultValue = 50, bool locked = false)
        : HostedSlider<double>(minimum, maximum, value, defaultValue) {
        // The lock is set before the first show, so the first tree is already built locked or
        // unlocked.
        label->showLockGlyph.set(locked);
        show(group(), {200, 300});
    }
    // The tests here leave the generation at 0, so a group shown a second time carries the same id
    // as the one it replaces.
    ui::View group(int generation = 0) const {
        return ui::View(TWVerticalSliderGroup(viewModel, label, "complexitySlider", "BDE_015_ComplexitySlider")).id(generation);
    }
    ui::NodePtr slider() { return t::findByType<vf::ValueSlider>(shown()); }
    // The window point of a value: the slider's 8-point thumb centre runs up its height.
    ui::Point at(double share) {
        // The share is a fraction of the range and not a value: 0 is the bottom and 1 the top,
        // while window y grows downwards. The thumb's centre stays 4 points off either end, so on
        // a slider 208 points high a share of 0.25 lies 4 + 0.25 * 200 = 54 points above the
        // bottom edge.
        const auto frame = slider()->contentFrame();
        return {frame.origin.x + frame.size.width / 2, frame.origin.y + frame.size.height - 4 - share * (frame.size.height - 8)};
    }
    ui::AccessibilityElement element() {
        const auto tree = t::accessibilityTree(shown().root());
        // EXPECT and not ASSERT, because gtest's fatal assertions can only be used in a function
        // that returns void.
        EXPECT_EQ(tree.size(), 1u) << t::dumpAccessibilityTree(shown());
        return tree.front();
    }

    // Initialised before the constructor's body, which sets the lock on it and builds the group
    // from it. The fixture keeps hold of it so that a test can flip the lock on a group already
    // shown.
    std::shared_ptr<TWLockGlyphLabelViewModel> label = TWLockGlyphLabelViewModel::make("Complexity");
};

TEST(TWVerticalSliderGroup, NamesItsIdentifiersValueWithTheWholePercentTruncated) {
    struct Case {
        double minimum, maximum, value;
        std::string parameter, spoken;
    };
    // 0.999 in 0...1 is 99.9 percent and must give 99, so rounding would fail here. 0 in -1...1 is
    // halfway and gives 50. The empty range 5...5 would divide by zero, and the reversed 40...10
    // would give 50 if simply divided; both must give 0.
    for (const auto& c : {Case{0, 1, 0.25, "25", "25%"}, Case{0, 1, 0.999, "99", "99%"}, Case{-1, 1, 0, "50", "50%"},
                          Case{0, 100, 100, "100", "100%"}, Case{5, 5, 5, "0", "0%"}, Case{40, 10, 25, "0", "0%"}}) {
        // The minimum serves as the default value because the fixture's own 50 lies outside most
        // of these ranges.
        GroupFixture f(c.minimum, c.maximum, c.value, c.minimum);
        const auto element = f.element();
        EXPECT_EQ(t::identifierParameter(t::findByIdentifier(f.shown(), "complexitySlider"), "value"), c.parameter)
            << c.value << " in " << c.minimum << "..." << c.maximum;
        EXPECT_EQ(element.properties.value, c.spoken) << c.value << " in " << c.minimum << "..." << c.maximum;
    }
}

TEST(TWVerticalSliderGroup, IsOneAdjustableSliderElementWithItsNameHelpResetAndFrequentUpdates) {
    GroupFixture f;
    const auto element = f.element();
    EXPECT_EQ(element.role, ui::AccessibilityRole::slider);
    EXPECT_EQ(element.properties.label, "Complexity");
    EXPECT_EQ(element.properties.identifier, "complexitySlider");
    EXPECT_EQ(element.properties.helpIdentifier, "BDE_015_ComplexitySlider");
    EXPECT_TRUE(element.properties.hasTrait(ui::AccessibilityTraits::updatesFrequently));
    // Fatal on a wrong count, so that front() below is never called on an empty list.
    ASSERT_EQ(element.properties.actions.size(), 1u);
    EXPECT_EQ(element.properties.actions.front().name, "Reset Value");
    EXPECT_EQ(element.activationPoint, ui::UnitPoint::center());
    // One increment moves 10 to 20, a tenth of the range 0...100, and reaches the host as a whole
    // edit of its own.
    EXPECT_TRUE(ui::increment(f.shown(), element));
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 20)", "endEditing"}));
}

TEST(TWVerticalSliderGroup, TheResetActionIsACompleteEditAlsoAtTheDefaultAndAlsoWhileLocked) {
    struct Case {
        double value;
        bool locked;
    };
    // With 50 the value already equals the default and the write must still be sent. The locked
    // case shows that the lock, which stops a drag, does not stop this action.
    for (const auto& c : {Case{10, false}, Case{50, false}, Case{10, true}}) {
        GroupFixture f(0, 100, c.value, 50, c.locked);
        ASSERT_TRUE(ui::performAccessibilityAction(f.shown(), f.element(), "Reset Value"));
        EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 50)", "endEditing"})) << c.value << c.locked;
    }
}

TEST(TWVerticalSliderGroup, ADragIsOneEditAndTheScrubberShowsTheValueWhileItLasts) {
    GroupFixture f;
    EXPECT_TRUE(t::findByText(f.shown(), "Complexity"));
    // The press itself already opens the edit and writes 30; each move then writes its own value
    // under that same edit.
    t::mouseDown(f.shown(), f.at(0.3));
    t::moveMouse(f.shown(), f.at(0.25));
    const auto scrubber = t::findByType<TWDynamicScrubber<TWEditorControlLabelView>>(f.shown());
    ASSERT_TRUE(scrubber);
    EXPECT_TRUE(scrubber->as<TWDynamicScrubber<TWEditorControlLabelView>>()->isEditing.get());
    EXPECT_FALSE(t::findByText(f.shown(), "Complexity")) << "the label gave way to the value";
    t::moveMouse(f.shown(), f.at(0.75));
    f.show(f.group()); // the host's window rebuilt mid-drag: a new tree, the same edit closed once
    // The release lands where the last move ended, and the host gets only endEditing from it, with
    // no second write of 75.
    t::mouseUp(f.shown(), f.at(0.75));
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 30)", "setValue(Test.value, 25)",
                                      "setValue(Test.value, 75)", "endEditing"}));
    // Looked up again, because the scrubber found during the drag belongs to the tree that was
    // replaced.
    EXPECT_FALSE(t::findByType<TWDynamicScrubber<TWEditorControlLabelView>>(f.shown())
                     ->as<TWDynamicScrubber<TWEditorControlLabelView>>()
                     ->isEditing.get());
}

TEST(TWVerticalSliderGroup, WhileLockedTheSliderIsDimmedAndDeafButTheScrubberIsNot) {
    struct Case {
        bool locked;
        double opacity;
    };
    for (const auto& c : {Case{false, 1}, Case{true, TWColors::lockedOpacity}}) {
        GroupFixture f(0, 100, 10, 50, c.locked);
        // The colours are read from the environment that reaches the slider, so this covers what
        // the group hands down. The track fill is compared because it is one of the colours the
        // opacity changes.
        const auto colors = f.slider()->environment().get<vf::SliderColorsKey>();
        EXPECT_EQ(colors->trackFill(), TWSliderColorsDeskora(c.opacity).trackFill()) << c.locked;
        EXPECT_EQ(t::isEnabled(f.slider()), !c.locked);
        // The same drag is made in both cases: unlocked it opens exactly one edit, locked it must
        // not even send startEditing.
        t::dragFrom(f.shown(), f.at(0.2), f.at(0.6));
        EXPECT_EQ(f.calls("startEditing"), c.locked ? 0u : 1u) << c.locked;
        EXPECT_TRUE(t::isEnabled(t::findByType<TWDynamicScrubber<TWEditorControlLabelView>>(f.shown())));
    }
    GroupFixture f;
    // This group is first shown unlocked and locked afterwards, so the state must come from the
    // label's view model at the redraw and not from a copy made when the group was built.
    f.label->showLockGlyph.set(true);
    f.shown().update();
    EXPECT_FALSE(t::isEnabled(f.slider())) << "the lock is read on every redraw";
}

TEST(TWVerticalSliderGroup, StacksTheScrubberOverTheSliderWithItsPaddings) {
    GroupFixture f;
    const auto group = t::findByType<TWVerticalSliderGroup>(f.shown());
    const auto scrubber = t::findByType<TWDynamicScrubber<TWEditorControlLabelView>>(f.shown());
    const auto slider = f.slider();
    // frame() includes a view's own paddings and contentFrame() leaves them out, so the gaps
    // between the two measure the paddings. The slider's frame, for example, is 30 + 2 * 23 = 76
    // points wide.
    EXPECT_EQ(scrubber->contentFrame().origin.y - group->frame().origin.y, 6) << "top padding";
    EXPECT_EQ(slider->frame().origin.y - (scrubber->contentFrame().origin.y + scrubber->contentFrame().size.height), 1 + 8)
        << "the scrubber's bottom padding and the spacing";
    EXPECT_EQ(group->frame().origin.y + group->frame().size.height - (slider->frame().origin.y + slider->frame().size.height), 4);
    EXPECT_EQ(slider->frame().size.width - slider->contentFrame().size.width, 46) << "23 each side";
    EXPECT_EQ(slider->contentFrame().size.width, 30);
}

} // namespace
