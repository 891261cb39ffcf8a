// The titled scrubber of the editor pages, for integer and real parameters of the sample host.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/ControlsTesting.hpp"
#include "controls/scrubbers/ScrubberTesting.hpp"
#include "controls/scrubbers/TWTitledScrubber.hpp"
#include "controls/style/TWColors.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/Scrubber.hpp"
#include "vistaform/ScrubberStyles.hpp"

namespace {

using namespace scrubber_testing;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

template <class T>
ui::NodePtr scrubberNode(const ui::ViewHost& window) {
    return t::findByType<TWTitledScrubber<T>>(window);
}

TEST(TWTitledScrubber, TheShortFormHasItsTitleAboveTheValueWithTheLayoutsPaddings) {
    HostedSlider<std::int64_t> f(0, 127, std::int64_t{64});
    f.show(TWTitledScrubber<std::int64_t>("Velocity", f.viewModel));
    // The parameter is an integer, but the library scrubber inside works in doubles. Looking for
    // the 64-bit integer form, as the popover row's tests do, would find nothing here.
    const auto scrubber = t::findByType<vf::Scrubber<double>>(f.shown());
    ASSERT_TRUE(scrubber);
    // The names are compared as a sequence, so a change in the order of the modifiers fails here
    // as much as a missing one.
    EXPECT_EQ(controls_testing::modifierNames(scrubber),
              (std::vector<std::string>{"scrubberColors", "scrubberStyle", "accessibilityRepresentation",
                                        "accessibilityLabel", "accessibilityValue", "padding", "padding"}));
    // The two paddings are separate modifiers and are told apart by position: the first adds 6
    // above the title, the second 12 below the value. The frame checks further down measure the
    // same two numbers in the layout.
    const auto paddings = t::modifiers<ui::Padding>(scrubber);
    ASSERT_EQ(paddings.size(), 2u);
    EXPECT_EQ(paddings[0]->insets(), (ui::EdgeInsets{6, 0, 0, 0}));
    EXPECT_EQ(paddings[1]->insets(), (ui::EdgeInsets{0, 0, 12, 0}));

    const auto* style = dynamic_cast<const vf::DefaultScrubberStyle*>(t::modifier<vf::ScrubberStyleModifier>(scrubber)->style.get());
    ASSERT_TRUE(style);
    EXPECT_EQ(style->alignment, ui::alignment::hCenter);
    EXPECT_EQ(style->spacing, 1);
    EXPECT_FALSE(style->useTwoLineSizing);
    EXPECT_EQ(style->labelFont, vf::ScaleableFont::system(11, ui::FontWeight::regular));
    EXPECT_EQ(style->scrubberFont, vf::ScaleableFont::system(13, ui::FontWeight::regular));
    EXPECT_FALSE(style->unitFont);
    EXPECT_FALSE(style->hideLabel);
    // Label and value colours come from the palette, while the edit background is left as the
    // library's default colours have it.
    const auto* colors = t::modifier<vf::ScrubberColorsModifier>(scrubber)->colors.get();
    EXPECT_EQ(colors->label(), TWColors::controlLabel());
    EXPECT_EQ(colors->value(), TWColors::controlValue());
    EXPECT_EQ(colors->editBackground(), vf::DefaultScrubberColors().editBackground()) << "the library's own";

    const auto title = t::findByText(f.shown(), "Velocity");
    const auto value = t::findByText(f.shown(), "64");
    ASSERT_TRUE(title && value);
    // The gap from the title's bottom edge to the value's top edge is the style's spacing of 1.
    EXPECT_DOUBLE_EQ(value->frame().origin.y - (title->frame().origin.y + title->frame().size.height), 1);
    // This frame includes both paddings, so the title starts 6 below its top and the value ends 12
    // above its bottom.
    const auto outer = scrubber->frame();
    EXPECT_DOUBLE_EQ(title->frame().origin.y - outer.origin.y, 6);
    EXPECT_DOUBLE_EQ(outer.origin.y + outer.size.height - (value->frame().origin.y + value->frame().size.height), 12);
    EXPECT_EQ(t::findAllByType<ui::Text>(f.shown()).size(), 2u) << "no unit";
}

TEST(TWTitledScrubber, TheFullFormTakesItsTextUnitAndSpacing) {
    HostedSlider<double> f(0, 10, 2.5);
    auto binding = TWScrubberStringBindingFactory::makeDecimalBinding(f.viewModel, nullptr);
    // The text comes from the binding, which writes 2.5 with two decimals as "2.50". Of the
    // closing numbers, 4 arrives as the style's spacing and the last one, 2, as the bottom padding
    // in place of the short form's 12.
    f.show(TWTitledScrubber<double>("Rate", f.viewModel, binding, vf::ParameterUnit{"Hz"}, 4, 0, 2));
    EXPECT_TRUE(t::findByText(f.shown(), "2.50"));
    EXPECT_TRUE(t::findByText(f.shown(), "Hz"));
    const auto scrubber = t::findByType<vf::Scrubber<double>>(f.shown());
    const auto* style = dynamic_cast<const vf::DefaultScrubberStyle*>(t::modifier<vf::ScrubberStyleModifier>(scrubber)->style.get());
    EXPECT_EQ(style->spacing, 4);
    EXPECT_EQ(t::modifiers<ui::Padding>(scrubber)[1]->insets(), (ui::EdgeInsets{0, 0, 2, 0}));
}

// The proposed value gives a direction and a size class, not the result. On 0 to 100 from 50, a
// proposal of 10 is 40 away, more than a hundredth of the range, so the value moves a tenth down
// to 40. A proposal of 50.5 is within a hundredth, so it moves by 1 to 51. Results stop at the
// range's ends: 95 plus 10 gives 100. Integers move at least one unit: on 0 to 5, 2 plus 0.5 would
// truncate back to 2, so 3 is sent.
TEST(TWTitledScrubber, AssistiveTechnologiesMoveATenthOrAHundredthOfTheRange) {
    const struct {
        const char* name;
        double minimum, maximum, value, proposed;
        bool integer;
        Calls calls;
    } cases[] = {
        {"a large proposal moves a tenth", 0, 100, 50, 60, false, {"startEditing", "setValue(Test.value, 60)", "endEditing"}},
        {"a tenth down", 0, 100, 50, 10, false, {"startEditing", "setValue(Test.value, 40)", "endEditing"}},
        {"a small proposal moves a hundredth", 0, 100, 50, 50.5, false, {"startEditing", "setValue(Test.value, 51)", "endEditing"}},
        {"limited at the top", 0, 100, 95, 100, false, {"startEditing", "setValue(Test.value, 100)", "endEditing"}},
        {"exactly a hundredth is small", 0, 100, 99, 100, false, {"startEditing", "setValue(Test.value, 100)", "endEditing"}},
        {"a range below zero", -10, 10, 0, 10, false, {"startEditing", "setValue(Test.value, 2)", "endEditing"}},
        {"whole numbers", 0, 100, 50, 60, true, {"startEditing", "setValue(Test.value, 60)", "endEditing"}},
        {"a whole unit where a tenth truncates back", 0, 5, 2, 3, true, {"startEditing", "setValue(Test.value, 3)", "endEditing"}},
        {"a whole unit below zero", -5, 0, -2, -3, true, {"startEditing", "setValue(Test.value, -3)", "endEditing"}},
        {"a zero span sends the value unchanged", 50, 50, 50, 50, false, {"startEditing", "setValue(Test.value, 50)", "endEditing"}},
    };
    for (const auto& c : cases) {
        // The argument is there for its type alone: it picks the scrubber's value type at compile
        // time, while the table picks the case at run time. A failed ASSERT leaves the lambda and
        // not the test, so the remaining cases still run.
        auto run = [&c](auto tag) {
            using T = decltype(tag);
            // The stored value is wrapped in the type that the scrubber is built for, a 64-bit
            // integer or a double.
            HostedSlider<T> f(c.minimum, c.maximum, c.integer ? base::AnyValue(static_cast<std::int64_t>(c.value)) : base::AnyValue(c.value));
            f.show(TWTitledScrubber<T>("Amount", f.viewModel));
            // Title, value and box together give one slider element, which is the one to adjust.
            const auto elements = ui::buildAccessibilityTree(f.shown());
            ASSERT_EQ(elements.size(), 1u) << c.name;
            EXPECT_EQ(elements[0].role, ui::AccessibilityRole::slider);
            ui::setSliderValue(f.shown(), elements[0].node, c.proposed);
            EXPECT_EQ(f.host->calls(), c.calls) << c.name;
        };
        if (c.integer) {
            run(std::int64_t{});
        } else {
            run(double{});
        }
    }
}

TEST(TWTitledScrubber, IncrementsMoveATenthAndStopAtTheEnd) {
    HostedSlider<double> f(0, 100, 95.0);
    f.show(TWTitledScrubber<double>("Amount", f.viewModel));
    // The tree is built anew for each action, so that each starts from the current value. The
    // first moves 95 by a tenth, 10, and stops at 100. The second has no room left, returns false
    // and makes no host calls. The third goes down from 100 to 90, so the log holds two edits for
    // three actions.
    EXPECT_TRUE(ui::increment(f.shown(), ui::buildAccessibilityTree(f.shown()).at(0)));
    EXPECT_FALSE(ui::increment(f.shown(), ui::buildAccessibilityTree(f.shown()).at(0)));
    EXPECT_TRUE(ui::decrement(f.shown(), ui::buildAccessibilityTree(f.shown()).at(0)));
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 100)", "endEditing", "startEditing",
                                      "setValue(Test.value, 90)", "endEditing"}));
}

TEST(TWTitledScrubber, TellsAssistiveTechnologiesItsTitleAndTheViewModelsValueText) {
    HostedSlider<double> f(0, 100, 25.0);
    // The spoken value is the view model's own text, not one formed from the number 25.
    f.viewModel->accessibilityValue = "25 percent";
    f.show(TWTitledScrubber<double>("Amount", f.viewModel));
    EXPECT_EQ(t::dumpAccessibilityTree(f.shown()), "slider \"Amount\" value=\"25 percent\"\n");
}

TEST(TWTitledScrubber, ADragOrATypedValueIsOneHostEdit) {
    HostedSlider<std::int64_t> f(0, 10, std::int64_t{5});
    f.show(TWTitledScrubber<std::int64_t>("Steps", f.viewModel));
    const auto centre = t::centre(t::findByText(f.shown(), "5"));
    // Up raises the value. The 60 points are covered in two moves of 30, each worth 1 on a range
    // of 10, so 5 goes to 6 and then 7. Both writes share a single start and end of the edit.
    t::dragFrom(f.shown(), centre, {centre.x, centre.y - 60}, 2);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 6)", "setValue(Test.value, 7)", "endEditing"}));
    f.host->clearCalls();
    // The point found for the "5" still lies on the scrubber after the drag, so it serves for the
    // click that opens the entry.
    t::click(f.shown(), centre);
    ASSERT_EQ(f.shown().presentations().size(), 1u);
    // The words after the number are dropped and the fraction is cut off, not rounded: 9.9 becomes
    // 9 and not 10.
    t::type(f.shown(), t::findByType<ui::TextField>(f.shown().presentations()[0].content), "9.9 steps", true);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 9)", "endEditing"}));
    EXPECT_TRUE(t::findByText(f.shown(), "9"));
}

} // namespace
