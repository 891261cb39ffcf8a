// The integer scrubber row of the synth popovers, over the sample host.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/scrubbers/ScrubberTesting.hpp"
#include "controls/scrubbers/TWPopoverScrubberView.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/Scrubber.hpp"
#include "vistaform/ScrubberStyles.hpp"

namespace {

using namespace scrubber_testing;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

// The value box is the library's scrubber in its 64-bit integer form. The search goes by exact
// type, so a scrubber of doubles in the row would not be found.
ui::NodePtr scrubberNode(const ui::ViewHost& window) { return t::findByType<vf::Scrubber<std::int64_t>>(window); }

TEST(TWPopoverScrubberView, IsATitleAtTheLeadingEdgeAndAnEightyPointValueBoxAtTheTrailingEdge) {
    HostedSlider<std::int64_t> f(0, 12, std::int64_t{7});
    // The fixed width of 300 gives the edges their numbers: the title starts at 0, and a box of 80
    // that ends at 300 starts at 220.
    f.show(ui::View(TWPopoverScrubberView("Glide", f.viewModel)).frame(300), {300, 100});
    const auto title = t::findByText(f.shown(), "Glide");
    const auto scrubber = scrubberNode(f.shown());
    ASSERT_TRUE(title && scrubber);
    EXPECT_DOUBLE_EQ(title->frame().origin.x, 0);
    EXPECT_DOUBLE_EQ(scrubber->frame().size.width, 80);
    EXPECT_DOUBLE_EQ(scrubber->frame().origin.x + scrubber->frame().size.width, 300);
    EXPECT_TRUE(t::findByText(scrubber, "7"));
    EXPECT_EQ(t::texts(scrubber), (std::vector<std::string>{"7"})) << "no label and no unit inside the box";

    // The cast gives null for another style class, so the assertion below has to come before the
    // fields are read.
    const auto* style = dynamic_cast<const vf::PopoverScrubberStyle*>(t::modifier<vf::ScrubberStyleModifier>(scrubber)->style.get());
    ASSERT_TRUE(style);
    EXPECT_EQ(style->alignment, ui::alignment::hCenter);
    EXPECT_EQ(style->spacing, 2);
    EXPECT_EQ(style->labelFont, vf::ScaleableFont::system(11, ui::FontWeight::regular));
    EXPECT_EQ(style->scrubberFont, vf::ScaleableFont::system(13, ui::FontWeight::regular));
    EXPECT_TRUE(style->hideLabel);
    // The style leaves units visible. That the box shows just "7" therefore comes from the
    // scrubber having no unit text, not from hiding one.
    EXPECT_FALSE(style->hideUnit);
    EXPECT_EQ(style->width, 80);
    EXPECT_TRUE(dynamic_cast<const vf::PopoverScrubberColors*>(t::modifier<vf::ScrubberColorsModifier>(scrubber)->colors.get()));
}

TEST(TWPopoverScrubberView, ATitleThatFitsBesideTheBoxKeepsToOneLine) {
    HostedSlider<std::int64_t> f(1, 64, std::int64_t{12});
    // Of the 240 points the box takes 80, which leaves at most 160 for the title.
    f.show(ui::View(TWPopoverScrubberView("Length in bars", f.viewModel)).frame(240), {240, 100});
    const auto title = t::findByText(f.shown(), "Length in bars");
    const auto box = scrubberNode(f.shown());
    EXPECT_LT(title->frame().size.height, box->frame().size.height + 4) << "one line, not wrapped";
    EXPECT_LE(title->frame().origin.x + title->frame().size.width, box->frame().origin.x);
}

TEST(TWPopoverScrubberView, TypedWholeNumbersGoOutUnchangedAndOtherTextSendsNothing) {
    // The range here is 0 to 5, yet 7 and -2 reach the host as typed. Space before the number and
    // words after it are dropped, and a number too large for 64 bits becomes the largest one,
    // 9223372036854775807. Text with no finite number makes no calls at all, not even
    // startEditing.
    const struct {
        const char* typed;
        Calls calls;
    } cases[] = {
        {"7", {"startEditing", "setValue(Test.value, 7)", "endEditing"}}, // beyond the range: the host decides
        {" -2 bars", {"startEditing", "setValue(Test.value, -2)", "endEditing"}},
        {"99999999999999999999999", {"startEditing", "setValue(Test.value, 9223372036854775807)", "endEditing"}},
        {"bars", {}},
        {"inf", {}},
    };
    for (const auto& c : cases) {
        HostedSlider<std::int64_t> f(0, 5, std::int64_t{3});
        f.show(TWPopoverScrubberView("Bars", f.viewModel));
        // A click without movement opens the entry as a presentation of its own, so the field is
        // looked up there and not in the row.
        t::click(f.shown(), t::centre(scrubberNode(f.shown())));
        ASSERT_EQ(f.shown().presentations().size(), 1u) << c.typed;
        const auto field = t::findByType<ui::TextField>(f.shown().presentations()[0].content);
        EXPECT_EQ(field->as<ui::TextField>()->text.get(), "3");
        EXPECT_TRUE(t::findByText(f.shown().presentations()[0].content, "Bars")) << "the entry's title";
        t::type(f.shown(), field, c.typed, true);
        EXPECT_EQ(f.host->calls(), c.calls) << c.typed;
    }
}

TEST(TWPopoverScrubberView, ADragAndEachStepIsOneHostEditNamedByTheRowsTitle) {
    HostedSlider<std::int64_t> f(0, 30, std::int64_t{10});
    f.show(TWPopoverScrubberView("Bars", f.viewModel));
    const auto centre = t::centre(scrubberNode(f.shown()));
    // Moving down lowers the value: 20 points take 2 off a range of 30, which fits 300 points of
    // travel for the whole range. With one move there is one setValue between the start and the
    // end of the edit.
    t::dragFrom(f.shown(), centre, {centre.x, centre.y + 20}, 1);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 8)", "endEditing"}));
    f.host->clearCalls();
    const auto scrubber = ui::testing::accessibilityElement(f.shown(), scrubberNode(f.shown()));
    ASSERT_TRUE(scrubber);
    EXPECT_EQ(scrubber->properties.label, "Bars");
    EXPECT_EQ(scrubber->properties.value, "8");
    // The step starts from the 8 that the drag left and adds one whole unit, giving 9 in an edit
    // of its own.
    EXPECT_TRUE(ui::increment(f.shown(), *scrubber));
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.value, 9)", "endEditing"}));
}

} // namespace
