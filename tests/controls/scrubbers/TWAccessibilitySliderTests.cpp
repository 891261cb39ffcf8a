// The platform slider that stands in for the editor's sliders before assistive technologies: each
// adjustment is one host edit, the slider follows the host, and a range the wrong way round never
// proposes a value beyond the reported minimum.

#include <gtest/gtest.h>

#include "controls/scrubbers/ScrubberTesting.hpp"
#include "controls/scrubbers/TWAccessibilitySlider.hpp"

namespace {

using namespace scrubber_testing;
namespace t = ui::testing;

// Looks the slider up afresh on each call, so a test that calls it after a change reads the
// current node and not one from before.
ui::NodePtr slider(ui::ViewHost& window) { return t::findByType<ui::Slider>(window); }

TEST(TWAccessibilitySlider, IsAPlainSliderOverTheViewModelsRangeWithoutStepOrLabel) {
    HostedSlider<double> f(-10, 30, 5.0);
    f.show(TWAccessibilitySlider(f.viewModel));
    const auto* platform = slider(f.shown())->as<ui::Slider>();
    EXPECT_EQ(platform->value.get(), 5.0);
    EXPECT_EQ(platform->bounds, (ui::ClosedRange{-10, 30}));
    EXPECT_FALSE(platform->step);
    // The whole tree is compared, so a label or a second element would show up in this line.
    EXPECT_EQ(t::dumpAccessibilityTree(f.shown()), "slider value=\"5\"\n");
}

TEST(TWAccessibilitySlider, EachAdjustmentIsOneHostEditAndTheSliderFollowsTheHost) {
    enum class Adjust { increment, decrement, setValue };
    // Without a step, an increment or decrement moves by a tenth of the range: from 40 in 0 to 100
    // it goes to 50 or 30. A proposed 130 is limited to 100 before it is sent.
    const struct {
        const char* name;
        double value;
        Adjust adjust;
        double proposed;
        Calls calls;
        double shownAfter;
    } cases[] = {
        {"increment", 40, Adjust::increment, 0, {"startEditing", "setValue(Test.value, 50)", "endEditing"}, 50},
        {"decrement", 40, Adjust::decrement, 0, {"startEditing", "setValue(Test.value, 30)", "endEditing"}, 30},
        {"set by the platform", 40, Adjust::setValue, 72.5, {"startEditing", "setValue(Test.value, 72.5)", "endEditing"}, 72.5},
        {"set beyond the end", 40, Adjust::setValue, 130, {"startEditing", "setValue(Test.value, 100)", "endEditing"}, 100},
        {"increment at the top", 100, Adjust::increment, 0, {}, 100},
        {"decrement at the bottom", 0, Adjust::decrement, 0, {}, 0},
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps the call logs apart, and its constructor clears the
        // calls made while binding.
        HostedSlider<double> f(0, 100, c.value);
        f.show(TWAccessibilitySlider(f.viewModel));
        auto& window = f.shown();
        switch (c.adjust) {
        case Adjust::increment: ui::increment(window, slider(window)); break;
        case Adjust::decrement: ui::decrement(window, slider(window)); break;
        case Adjust::setValue: ui::setSliderValue(window, slider(window), c.proposed); break;
        }
        // At either end the list is empty: an adjustment that cannot move the value does not even
        // open an edit.
        EXPECT_EQ(f.host->calls(), c.calls) << c.name;
        EXPECT_EQ(slider(window)->as<ui::Slider>()->value.get(), c.shownAfter) << c.name;
    }
}

TEST(TWAccessibilitySlider, AValueTheHostChangesShowsAfterTheAnnouncement) {
    HostedSlider<double> f(0, 100, 10.0);
    f.show(TWAccessibilitySlider(f.viewModel));
    // The change starts at the host, so the value reaches the view model by announcement, and
    // update() then brings it to the slider.
    f.host->change(kParameter, 64.0);
    f.shown().update();
    EXPECT_EQ(slider(f.shown())->as<ui::Slider>()->value.get(), 64.0);
    EXPECT_EQ(f.host->calls(), Calls{}) << "the slider writes nothing it is not asked to";
}

TEST(TWAccessibilitySlider, ARangeWithItsMinimumAboveItsMaximumCollapsesToTheMinimum) {
    // The minimum of 60 lies above the maximum of 20, and the stored 40 is outside the collapsed
    // range that results.
    HostedSlider<double> f(60, 20, 40.0);
    f.show(TWAccessibilitySlider(f.viewModel));
    auto& window = f.shown();
    EXPECT_EQ(slider(window)->as<ui::Slider>()->bounds, (ui::ClosedRange{60, 60}));
    // The value is 40 and the range is 60 to 60, so the first increment lands on 60 and counts as
    // a change. From there neither direction has anywhere to go, and both report false.
    EXPECT_TRUE(ui::increment(window, slider(window))) << "into the collapsed range";
    EXPECT_FALSE(ui::increment(window, slider(window))) << "nothing beyond it";
    EXPECT_FALSE(ui::decrement(window, slider(window)));
    // The proposed 10 is raised to 60. Setting a value writes even when it equals the current one,
    // which is where the second edit in the log comes from.
    ui::setSliderValue(window, slider(window), 10);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 60)", "endEditing", "startEditing",
                                      "setValue(Test.value, 60)", "endEditing"}));
}

TEST(TWAccessibilitySlider, StandsInForACustomControlWithTheLabelTheControlGives) {
    HostedSlider<double> f(0, 10, 2.0);
    // The circle is what is drawn, while the slider only takes its place in the accessibility
    // tree. The label is added outside the representation, and the slider takes it over.
    f.show(ui::Circle()
               .frame(40, 40)
               .accessibilityRepresentation(TWAccessibilitySlider(f.viewModel))
               .accessibilityLabel("Swing"));
    const auto elements = ui::buildAccessibilityTree(f.shown());
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].role, ui::AccessibilityRole::slider);
    EXPECT_EQ(elements[0].properties.label, "Swing");
    // The adjustment is made on the accessibility element, not on a node. A tenth of 0 to 10 is 1,
    // so 2 becomes 3.
    EXPECT_TRUE(ui::increment(f.shown(), elements[0]));
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 3)", "endEditing"}));
}

} // namespace
