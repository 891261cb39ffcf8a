// The pieces the knob groups are built from: knob colours, captions, the label row with a glyph
// and the lock glyph with its toggle style.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "binding/TWToggleViewModels.hpp"
#include "controls/ControlsTesting.hpp"
#include "controls/knobs/InternalGlyphedLabelView.hpp"
#include "controls/knobs/LockGlyph.hpp"
#include "controls/knobs/TWKnobBottomLabels.hpp"
#include "controls/knobs/TWKnobGroupKnobColors.hpp"
#include "controls/knobs/TWKnobHCenterAlignment.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;

TEST(TWKnobGroupKnobColorsDeskora, DrawsTheControlColoursAtOneOpacityAndKeepsTheFillsTransparent) {
    // The two opacities are those of an unlocked and a locked knob. The expected colours are built
    // from the shared control colours, so a change of palette doesn't break the test.
    for (double opacity : {1.0, TWColors::lockedOpacity}) {
        const TWKnobGroupKnobColorsDeskora colors(opacity);
        EXPECT_EQ(colors.body(), TWColors::controlKnob().opacity(opacity)) << opacity;
        EXPECT_EQ(colors.track(), TWColors::controlTrackBackground().opacity(opacity)) << opacity;
        EXPECT_EQ(colors.trackFill(), TWColors::controlFill().opacity(opacity)) << opacity;
        EXPECT_EQ(colors.indicator(), TWColors::controlFill().opacity(opacity)) << opacity;
        // The fills are transparent at both opacities, so dimming has no effect on them.
        EXPECT_EQ(colors.fillTop(), ui::Color::rgb(0, 0, 0, 0)) << opacity;
        EXPECT_EQ(colors.fillBottom(), ui::Color::rgb(0, 0, 0, 0)) << opacity;
        // The borders and the shadow are the library's.
        const ZRVistaformControls::DefaultKnobColors library;
        EXPECT_EQ(colors.borderTop(), library.borderTop()) << opacity;
        EXPECT_EQ(colors.borderBottom(), library.borderBottom()) << opacity;
        EXPECT_EQ(colors.shadow(), library.shadow()) << opacity;
    }
    // Without this check the loop would also pass if opacity() changed nothing, as both sides of
    // its comparisons go through it.
    EXPECT_NE(TWKnobGroupKnobColorsDeskora(0.35).body(), TWKnobGroupKnobColorsDeskora(1).body());
}

// A knob-wide box over the captions, lined up on the knob's centre as a knob group does.
ui::View underAKnob(const TWKnobBottomLabels& captions) {
    // The 50x50 box stands in for the knob and is identified as "knob" so that tests can measure
    // from it. With the spacing of 0, any extra height comes from the captions themselves.
    return ui::VStack(knobHCenter(), 0, {controls_testing::box(50, 50, "knob"), ui::View(captions)});
}

// The root must be exactly the box's 50x50: an empty row that kept a line height or a gap would
// make the group taller.
TEST(TWKnobBottomLabels, TwoEmptyCaptionsDrawNothingAndTakeNoSpace) {
    ui::ViewHost host(underAKnob({"", ""}), {200, 200});
    EXPECT_EQ(t::texts(host.root()), std::vector<std::string>{});
    EXPECT_EQ(host.root()->frame().size, (ui::Size{50, 50}));
}

// The distance is measured from the knob's centre, so the captions stand 21 points apart whatever
// their widths. The pair "Less" and "Much more" would show an error, because centring the row as a
// whole would push the gap away from the knob's centre.
TEST(TWKnobBottomLabels, EachCaptionKeepsTenAndAHalfPointsFromTheKnobsCentre) {
    struct Case {
        std::string left;
        std::string right;
    };
    for (const auto& c : std::vector<Case>{{"Pull", "Push"}, {"Pull", ""}, {"", "Push"}, {"Less", "Much more"}}) {
        ui::ViewHost host(underAKnob({c.left, c.right}), {300, 200});
        // The centre is read from the layout, not assumed, since a wide caption on one side moves
        // the box within the window. Half of its 50 points is 25.
        const double centre = controls_testing::frameOf(host, "knob").origin.x + 25;
        // An empty caption has no text node to look up, so just the side that is there gets
        // measured.
        if (!c.left.empty()) {
            const auto left = t::findByText(host, c.left)->frame();
            EXPECT_DOUBLE_EQ(left.origin.x + left.size.width, centre - 10.5) << c.left << "|" << c.right;
        }
        if (!c.right.empty()) {
            EXPECT_DOUBLE_EQ(t::findByText(host, c.right)->frame().origin.x, centre + 10.5) << c.left << "|" << c.right;
        }
    }
}

TEST(TWKnobBottomLabels, CaptionsAreSmallTickLabelsOfTwoLinesCutInTheMiddleAndSilent) {
    ui::ViewHost host(underAKnob({"Pull", "Push"}), {300, 200});
    const auto pull = t::findByText(host, "Pull");
    ASSERT_TRUE(pull);
    const auto& environment = pull->environment();
    // Font, line limit and truncation are read from the text's environment, so the check holds
    // whichever ancestor sets them.
    EXPECT_EQ(environment.get<ui::FontKey>(), TWFont::label2.font());
    EXPECT_EQ(environment.get<ui::LineLimitKey>(), 2);
    EXPECT_EQ(environment.get<ui::TruncationModeKey>(), ui::TruncationMode::middle);
    ASSERT_TRUE(pull->parent());
    // The colour is set on the row that holds the captions, so it is looked up on the first HStack
    // of the tree and not on the text.
    EXPECT_EQ(t::modifier<ui::ForegroundColor>(t::find(host.root(), [](const ui::Node& node) { return node.as<ui::HStack>() != nullptr; }))->color,
              TWColors::controlTickLabel());
    // Searching the dump of the accessibility tree proves that the captions are seen but not
    // spoken.
    const auto spoken = t::dumpAccessibilityTree(host);
    EXPECT_EQ(spoken.find("Pull"), std::string::npos) << spoken;
    EXPECT_EQ(spoken.find("Push"), std::string::npos) << spoken;
}

// The frame of 120 points forces the long caption to wrap. "Push" fits on one line and supplies
// the line height; the caption must be taller than one line, which shows that it wrapped, and no
// taller than two, with one point allowed for rounding.
TEST(TWKnobBottomLabels, ALongCaptionWrapsOntoTwoLinesAtMost) {
    const std::string longCaption = "A caption far too long for the narrow space beside a knob";
    ui::ViewHost host(ui::View(underAKnob({longCaption, "Push"})).frame(120), {300, 300});
    const auto caption = t::findByText(host, longCaption);
    ASSERT_TRUE(caption);
    const auto lineHeight = t::findByText(host, "Push")->frame().size.height;
    EXPECT_GT(caption->frame().size.height, lineHeight);
    EXPECT_LE(caption->frame().size.height, 2 * lineHeight + 1);
}

TEST(InternalGlyphedLabelView, PutsTheLabelCutInTheMiddleBeforeTheGlyph) {
    ui::ViewHost host(InternalGlyphedLabelView{[] { return ui::View(ui::Text("Swing")); },
                                               [] { return controls_testing::box(10, 10, "glyph"); }, 4},
                      {300, 100});
    const auto label = t::findByText(host, "Swing");
    ASSERT_TRUE(label);
    EXPECT_EQ(t::modifier<ui::TruncationModeModifier>(label)->mode, ui::TruncationMode::middle);
    const auto glyph = controls_testing::frameOf(host, "glyph");
    // The gap between the label's trailing edge and the glyph equals the 4 handed to the view as
    // its last argument.
    EXPECT_DOUBLE_EQ(glyph.origin.x, label->frame().origin.x + label->frame().size.width + 4);
    // The glyph is 10 high, so its middle is 5 below its top and must meet the middle of the
    // label.
    EXPECT_DOUBLE_EQ(glyph.origin.y + 5, label->frame().origin.y + label->frame().size.height / 2) << "centred vertically";
}

// The images come in tree order. The lock tests rely on it: index 0 is the hidden spacer and index
// 1 the lock that is shown.
std::vector<ui::NodePtr> images(const ui::ViewHost& host) { return t::findAllByType<ui::Image>(host); }

// The hidden open lock is there in both states and reserves its width, so changing the symbol
// doesn't move what stands beside it. When unlocked the two images have the same symbol and differ
// in being hidden or not.
TEST(LockGlyphView, ShowsTheClosedLockInTheAccentColourWhileLockedOverAHiddenOpenLock) {
    struct Case {
        bool locked;
        std::string symbol;
        ui::Color color;
    };
    for (const auto& c : std::vector<Case>{{true, "lock.fill", TWColors::yellow()}, {false, "lock.open.fill", TWColors::controlLabel()}}) {
        ui::ViewHost host(LockGlyphView{ui::Binding<bool>::constant(c.locked)}, {100, 100});
        const auto found = images(host);
        ASSERT_EQ(found.size(), 2u);
        // Both pointers belong to nodes held in the vector, which therefore has to outlive them.
        const auto* spacer = found[0]->as<ui::Image>();
        const auto* shown = found[1]->as<ui::Image>();
        EXPECT_EQ(spacer->imageName(), "lock.open.fill");
        EXPECT_TRUE(t::modifier<ui::Hidden>(found[0])) << "takes space, not drawn";
        EXPECT_EQ(shown->imageName(), c.symbol);
        EXPECT_EQ(shown->scale(), ui::ImageScale::small);
        EXPECT_EQ(t::modifier<ui::ForegroundColor>(found[1])->color, c.color);
        EXPECT_FALSE(t::modifier<ui::Hidden>(found[1]));
        EXPECT_GE(host.root()->frame().size.width, found[0]->frame().size.width);
        EXPECT_EQ(found[0]->frame().origin.x, found[1]->frame().origin.x) << "leading edges lined up";
    }
}

// A small host view for the style: it redraws when the lock changes and counts the writes that
// arrive through its binding.
struct LockToggle {
    std::shared_ptr<TWGenericBooleanViewModel> lock;
    std::shared_ptr<int> writes;
    ui::View body(ui::Context& ctx) const {
        // Without observing the lock, the glyph would keep its old colour after a click.
        ctx.observe(lock);
        auto model = lock;
        auto count = writes;
        // The closures hold their own shared pointers, so the binding stays valid independently of
        // this view value.
        return ui::Toggle(ui::Binding<bool>([model] { return model->isOn.get(); },
                                            [model, count](bool value) {
                                                // Counting in the setter also catches a second write
                                                // of the same value, which the final state alone
                                                // would hide.
                                                ++*count;
                                                model->isOn.set(value);
                                            }),
                          ui::View())
            .toggleStyle(std::make_shared<const LockGlyphToggleStyle>())
            .accessibilityIdentifier("lock");
    }
};

// Two taps take the lock from off to on and back, with one write each. The nodes are looked up
// again after each tap because the redraw may have replaced them.
TEST(LockGlyphToggleStyle, AClickOnTheGlyphWritesTheOppositeStateOnce) {
    auto lock = TWGenericBooleanViewModel::make(false);
    auto writes = std::make_shared<int>(0);
    ui::ViewHost host(LockToggle{lock, writes}, {100, 100});
    ASSERT_TRUE(t::findByType<LockGlyphView>(host));
    EXPECT_TRUE(t::tap(host, t::findByIdentifier(host, "lock")));
    EXPECT_TRUE(lock->isOn.get());
    EXPECT_EQ(*writes, 1);
    EXPECT_EQ(t::modifier<ui::ForegroundColor>(images(host)[1])->color, TWColors::yellow()) << "the glyph follows the state";
    EXPECT_TRUE(t::tap(host, t::findByIdentifier(host, "lock")));
    EXPECT_FALSE(lock->isOn.get());
    EXPECT_EQ(*writes, 2);
}

} // namespace
