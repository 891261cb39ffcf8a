// The knob as assistive technologies meet it, over a slider bound to the sample host.
#include <gtest/gtest.h>

#include "controls/knobs/AccessibilityKnob.hpp"
#include "controls/scrubbers/ScrubberTesting.hpp"
#include "texts/AxStrings.hpp"

namespace {

using namespace scrubber_testing;
namespace t = ui::testing;

// The knob is found through the ui::Slider it is made of, which carries the role, label, range and
// actions these tests read.
std::optional<ui::AccessibilityElement> element(const ui::ViewHost& window) {
    return t::accessibilityElement(window, t::findByType<ui::Slider>(window));
}

TEST(AccessibilityKnob, IsASliderNamedByTheTitleOverTheViewModelsRange) {
    HostedSlider<double> f(0, 100, 25.0);
    // The last argument enables the knob; the test of the disabled knob passes false.
    f.show(ZRTonewrightUI::AccessibilityKnob{f.viewModel, "Swing", true});
    const auto spoken = element(f.shown());
    ASSERT_TRUE(spoken);
    EXPECT_EQ(spoken->role, ui::AccessibilityRole::slider);
    EXPECT_EQ(spoken->properties.label, "Swing");
    EXPECT_TRUE(spoken->enabled);
    EXPECT_EQ(t::findByType<ui::Slider>(f.shown())->as<ui::Slider>()->bounds, (ui::ClosedRange{0, 100}));
}

// The start value of 50 equals the default, so that pass proves the reset doesn't skip a write
// that changes nothing: the host gets the same three calls as when starting from 20.
TEST(AccessibilityKnob, ResetIsOneCompleteEditToTheDefaultAlsoWhenAlreadyThere) {
    for (double value : {20.0, 50.0}) {
        HostedSlider<double> f(0, 100, value, 50.0);
        f.show(ZRTonewrightUI::AccessibilityKnob{f.viewModel, "Swing", true});
        const auto spoken = element(f.shown());
        ASSERT_TRUE(spoken);
        EXPECT_TRUE(ui::performAccessibilityAction(f.shown(), *spoken, ZRTonewrightUI::AxStrings::resetValueActionName()));
        EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 50)", "endEditing"})) << value;
    }
}

// Adjustments and reset report false instead of being accepted and dropped, and the empty call
// list shows that no edit was even opened.
TEST(AccessibilityKnob, ADisabledKnobOffersNoAdjustmentAndNoReset) {
    HostedSlider<double> f(0, 100, 20.0, 50.0);
    f.show(ZRTonewrightUI::AccessibilityKnob{f.viewModel, "Swing", false});
    const auto spoken = element(f.shown());
    ASSERT_TRUE(spoken);
    EXPECT_FALSE(spoken->enabled);
    EXPECT_FALSE(ui::increment(f.shown(), *spoken));
    EXPECT_FALSE(ui::decrement(f.shown(), *spoken));
    EXPECT_FALSE(ui::performAccessibilityAction(f.shown(), *spoken, ZRTonewrightUI::AxStrings::resetValueActionName()));
    EXPECT_EQ(f.host->calls(), Calls{});
}

TEST(AccessibilityKnob, AnIncrementIsOneHostEdit) {
    HostedSlider<double> f(0, 100, 20.0);
    f.show(ZRTonewrightUI::AccessibilityKnob{f.viewModel, "Swing", true});
    // The fixture sets no step of its own here, and one increment moves a tenth of the range: from
    // 20 to 30 in 0...100.
    EXPECT_TRUE(ui::increment(f.shown(), *element(f.shown())));
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 30)", "endEditing"}));
}

} // namespace
