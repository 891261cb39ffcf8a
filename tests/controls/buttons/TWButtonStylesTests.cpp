/*
 * Checks the plate that buttons and toggles are drawn on, and how the two styles size it, colour
 * it and react to the pointer. Each fixture hosts one control over a plain bool or a counter and
 * gives it a palette of known colours. Simulated clicks drive the control, and the tests read the
 * result from the layout frames and from the display list that drawing() flattens. As the
 * palette's values differ from one another, a colour found in a fill or a text tells which entry
 * reached it. The fixtures' closures point back into the fixture, which must stay where it was
 * built.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ButtonsTesting.hpp"
#include "controls/ControlsTesting.hpp"
#include "controls/buttons/TWButtonBackground.hpp"
#include "controls/buttons/TWButtonStyle.hpp"
#include "controls/buttons/TWToggleStyle.hpp"
#include "vistaform/ButtonColors.hpp"
#include "vistaform/PointerModifiers.hpp"
#include "vistaform/ToggleColors.hpp"

namespace {

using namespace ZRTonewrightUI;
using namespace buttons_testing;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

// Six colours that cannot be mistaken for one another.
const ui::Color kFillA = ui::Color::rgb(0.1, 0, 0);
const ui::Color kFillB = ui::Color::rgb(0.2, 0, 0);
const ui::Color kLabelA = ui::Color::rgb(0, 0.1, 0);
const ui::Color kLabelB = ui::Color::rgb(0, 0.2, 0);
const ui::Color kShadow = ui::Color::rgb(0, 0, 0.3);
const ui::LinearGradient kBorder({ui::Color::rgb(0, 0, 0.4), ui::Color::rgb(0, 0, 0.5)}, ui::UnitPoint::top(), ui::UnitPoint::bottom());

// Off maps to the A colours and on to the B colours, so a style that swapped the states, or took a
// label colour for a fill, fails the comparison.
struct TestToggleColors final : vf::ToggleColors {
    ui::Color backgroundOff() const override { return kFillA; }
    ui::Color backgroundOn() const override { return kFillB; }
    ui::Color labelOff() const override { return kLabelA; }
    ui::Color labelOn() const override { return kLabelB; }
    ui::LinearGradient borderGradient() const override { return kBorder; }
    ui::Color shadow() const override { return kShadow; }
};

// The same values as the toggle palette, with rest taking the A colours and pressed the B colours.
// Border and shadow have one value for both states, so they are expected unchanged while the
// button is held.
struct TestButtonColors final : vf::ButtonColors {
    ui::Color background() const override { return kFillA; }
    ui::Color backgroundPressed() const override { return kFillB; }
    ui::Color label() const override { return kLabelA; }
    ui::Color labelPressed() const override { return kLabelB; }
    ui::LinearGradient borderGradient() const override { return kBorder; }
    ui::Color shadow() const override { return kShadow; }
};

// A toggle of the style over a plain Bool, counting the writes.
struct ToggleUnderTest {
    // The binding's closures capture this, so a copied or moved fixture would leave the host
    // reading and writing the old object. The palette is applied outside the style, which has to
    // pick it up from its surroundings.
    explicit ToggleUnderTest(bool initial, TWButtonMetrics metrics = TWButtonMetrics::toggle, std::string title = "Auto Length")
        : isOn(initial),
          host(ui::View(ui::Toggle(ui::Binding<bool>([this] { return isOn; },
                                                     [this](bool value) {
                                                         isOn = value;
                                                         ++writes;
                                                     }),
                                   ui::Text(std::move(title))))
                   .toggleStyle(std::make_shared<const TWToggleStyle>(metrics))
                   .modifier(vf::toggleColors(TestToggleColors{})),
               {300, 120}) {}

    // The node whose frame is the visible plate, paddings included; the label's own frame is
    // smaller.
    ui::NodePtr plate() const { return t::findByType<TWToggleViewInternal>(host); }

    // Members are built in the order declared here, whatever the initialiser list says. isOn and
    // writes come before host because the view may call the binding while the host is built.
    bool isOn;
    int writes = 0;
    ui::ViewHost host;
};

TEST(TWButtonBackground, FillsWithADropShadowAndKeepsItsBorderInside) {
    ui::ViewHost host(ui::View(TWButtonBackground{kFillA, kBorder, kShadow, 4}).frame(60, 20), {100, 40});
    const auto drawn = drawing(host);
    ASSERT_EQ(drawn.fills.size(), 1u);
    ASSERT_EQ(drawn.strokes.size(), 1u);
    const auto& fill = drawn.fills[0];
    EXPECT_EQ(colorOf(fill), kFillA);
    EXPECT_EQ(fill.outline.kind, render::Outline::Kind::roundedRectangle);
    EXPECT_EQ(fill.outline.cornerStyle, ui::RoundedCornerStyle::continuous);
    EXPECT_EQ(fill.outline.cornerSize, (ui::Size{4, 4}));
    // The 60 by 20 frame sits centred in the 100 by 40 host: (100 - 60) / 2 = 20 across and (40 -
    // 20) / 2 = 10 down.
    EXPECT_EQ(fill.outline.rect, (ui::Rect{{20, 10}, {60, 20}}));
    EXPECT_EQ(fill.paint.shadow, (ui::ShadowStyle{false, kShadow, 3, 0, 1}));
    // The 1-point line lies wholly inside the fill: its centre line is inset by half its width.
    const auto& border = drawn.strokes[0];
    // Half of the line width 1 is 0.5, so the origin moves from 20, 10 to 20.5, 10.5 and the size
    // shrinks by 1 both ways, from 60 by 20 to 59 by 19.
    EXPECT_EQ(border.outline.rect, (ui::Rect{{20.5, 10.5}, {59, 19}}));
    EXPECT_EQ(border.style.lineWidth, 1);
    // A paint may hold a plain colour instead, so the gradient has to be there before it is
    // dereferenced.
    ASSERT_TRUE(border.paint.gradient());
    EXPECT_EQ(*border.paint.gradient(), kBorder);
    // Drawn back to front: the fill first.
    EXPECT_EQ(drawn.effects.size(), 0u);
}

TEST(TWToggleStyle, DrawsEachStateInItsColoursWithTheSameBorderAndShadow) {
    const struct {
        bool isOn;
        ui::Color label;
        ui::Color fill;
    } cases[] = {{false, kLabelA, kFillA}, {true, kLabelB, kFillB}};
    // A new toggle per state: the colours follow from the initial value here, not from a click.
    for (const auto& c : cases) {
        ToggleUnderTest toggle(c.isOn);
        const auto drawn = drawing(toggle.host);
        ASSERT_EQ(drawn.fills.size(), 1u);
        ASSERT_EQ(drawn.texts.size(), 1u);
        EXPECT_EQ(colorOf(drawn.fills[0]), c.fill) << c.isOn;
        EXPECT_EQ(drawn.fills[0].paint.shadow, (ui::ShadowStyle{false, kShadow, 3, 0, 1}));
        EXPECT_EQ(drawn.texts[0].color, c.label) << c.isOn;
        ASSERT_EQ(drawn.strokes.size(), 1u);
        EXPECT_EQ(*drawn.strokes[0].paint.gradient(), kBorder);
        EXPECT_EQ(drawn.fills[0].outline.cornerSize, (ui::Size{4, 4}));
    }
}

TEST(TWToggleStyle, SizesThePlateByItsMetrics) {
    ToggleUnderTest reference(false, TWButtonMetrics{}, "OK");
    // The label is measured in a hosted toggle, so the expected sizes below follow the font's real
    // extent and not fixed numbers.
    const auto text = t::findByText(reference.host, "OK")->contentFrame().size;
    const struct {
        const char* name;
        TWButtonMetrics metrics;
        const char* title;
        // Paddings count twice: 7 on either side add 14 to the text's width, 3 above and below add
        // 6 to its height. The least width applies when that sum is smaller, and a given height
        // replaces text height and paddings together.
        ui::Size expected;
    } cases[] = {
        {"a short label widens to the least width; no height: the text's plus the paddings", TWButtonMetrics::toggle, "OK",
         {50, text.height + 6}},
        {"without a least width a short label shrinks below 50",
         TWButtonMetrics{.horizontalPadding = 7, .verticalPadding = 3, .minWidth = std::nullopt, .height = std::nullopt, .cornerRadius = 4},
         "OK", {text.width + 14, text.height + 6}},
        {"a fixed height wins over the content's",
         TWButtonMetrics{.horizontalPadding = 7, .verticalPadding = 3, .minWidth = 50, .height = 30, .cornerRadius = 4}, "OK", {50, 30}},
    };
    for (const auto& c : cases) {
        ToggleUnderTest toggle(false, c.metrics, c.title);
        // The laid-out frame and the drawn fill are checked apart, as a background could be drawn
        // at a size other than its view's.
        EXPECT_EQ(toggle.plate()->frame().size, c.expected) << c.name;
        const auto drawn = drawing(toggle.host);
        ASSERT_EQ(drawn.fills.size(), 1u) << c.name;
        EXPECT_EQ(drawn.fills[0].outline.rect.size, c.expected) << c.name;
    }
    // The least width is a floor and not a fixed width. The title has to be long enough that its
    // width plus 14 exceeds 50, or the floor would decide the result.
    ToggleUnderTest wide(false, TWButtonMetrics::toggle, "Dynamic Mute");
    const auto label = t::findByText(wide.host, "Dynamic Mute")->contentFrame();
    EXPECT_EQ(wide.plate()->frame().size.width, label.size.width + 14) << "a long label keeps its paddings";
}

TEST(TWToggleStyle, OneClickAnywhereOnThePlateFlipsTheStateOnce) {
    // The corners lie in the padding, away from the label.
    const ui::UnitPoint points[] = {ui::UnitPoint::center(), {0.02, 0.1}, {0.98, 0.9}, {0.5, 0.05}};
    // A new toggle per point starts writes at 0. The writes are counted because a click that
    // flipped the state three times would leave isOn looking right.
    for (const auto& point : points) {
        ToggleUnderTest toggle(false);
        const auto target = t::pointIn(toggle.plate(), point);
        ASSERT_TRUE(t::click(toggle.host, target));
        EXPECT_EQ(toggle.writes, 1) << point.x << ", " << point.y;
        EXPECT_TRUE(toggle.isOn);
        ASSERT_TRUE(t::click(toggle.host, target));
        EXPECT_EQ(toggle.writes, 2);
        EXPECT_FALSE(toggle.isOn) << "each click negates the state it shows";
    }
}

TEST(TWToggleStyle, AClickOutsideThePlateOrOnADisabledOneDoesNothing) {
    ToggleUnderTest outside(false);
    const auto plate = outside.plate()->frame();
    // Two points left of the plate's edge at half its height, so the miss is a purely horizontal
    // one.
    t::click(outside.host, {plate.origin.x - 2, plate.origin.y + plate.size.height / 2});
    EXPECT_EQ(outside.writes, 0);

    // Built by hand because the fixture offers no way to disable its toggle. The binding holds
    // isOn by reference, so it is declared before the host.
    bool isOn = false;
    ui::ViewHost disabled(ui::View(ui::Toggle("Invert", ui::Binding<bool>([&] { return isOn; }, [&](bool v) { isOn = v; })))
                              .toggleStyle(std::make_shared<const TWToggleStyle>(TWButtonMetrics::toggle))
                              .disabled(),
                          {300, 120});
    t::click(disabled, t::centre(t::findByType<TWToggleViewInternal>(disabled)));
    EXPECT_FALSE(isOn);
}

TEST(TWToggleStyle, TakesTheFirstClickAndHighlightsOnHover) {
    ToggleUnderTest toggle(false);
    const auto plate = toggle.plate();
    EXPECT_TRUE(t::modifier<vf::AcceptsFirstMouseModifier>(plate));
    const auto* hover = t::modifier<vf::HoverEffectModifier>(plate);
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->effect, vf::InternalHoverEffect::brighten);
    EXPECT_FALSE(hover->contentShape);
}

// A button of the style whose presses are counted.
struct ButtonUnderTest {
    // As in the toggle fixture, the action captures this, so the object has to stay in place once
    // built.
    ButtonUnderTest()
        : host(ui::View(ui::Button([this] { ++presses; }, ui::Text("Perform Again")))
                   .buttonStyle(std::make_shared<const TWButtonStyle>())
                   .modifier(vf::buttonColors(TestButtonColors{})),
               {300, 120}) {}

    ui::NodePtr face() const { return t::findByType<TWButtonStyleView>(host); }

    int presses = 0;
    ui::ViewHost host;
};

// The steps share one button and run in order, since each starts from the state the last one left.
// The action belongs to the release: presses is still 0 while the button is held and 1 afterwards.
TEST(TWButtonStyle, DrawsThePressedStateWhileHeldAndActsOnceOnRelease) {
    ButtonUnderTest button;
    const auto centre = t::centre(button.face());
    const struct {
        const char* moment;
        ui::Color label;
        ui::Color fill;
        int presses;
    } steps[] = {{"at rest", kLabelA, kFillA, 0}, {"held", kLabelB, kFillB, 0}, {"released", kLabelA, kFillA, 1}};
    for (const auto& step : steps) {
        // The conversion to std::string makes == compare characters; two plain char pointers would
        // be compared by address.
        if (std::string(step.moment) == "held") t::mouseDown(button.host, centre);
        if (std::string(step.moment) == "released") t::mouseUp(button.host, centre);
        const auto drawn = drawing(button.host);
        // Once the pointer is over it, the hover highlight lies over the plate.
        ASSERT_EQ(drawn.fills.size(), std::string(step.moment) == "at rest" ? 1u : 2u) << step.moment;
        // Items come in drawing order, so index 0 stays the plate's fill and the highlight, when
        // present, is index 1.
        EXPECT_EQ(colorOf(drawn.fills[0]), step.fill) << step.moment;
        EXPECT_EQ(drawn.fills[0].paint.shadow, (ui::ShadowStyle{false, kShadow, 3, 0, 1})) << step.moment;
        // at(0) throws when nothing was drawn, which fails the test instead of reading past the
        // end.
        EXPECT_EQ(drawn.texts.at(0).color, step.label) << step.moment;
        EXPECT_EQ(*drawn.strokes.at(0).paint.gradient(), kBorder) << step.moment;
        EXPECT_EQ(button.presses, step.presses) << step.moment;
    }
}

TEST(TWButtonStyle, HasTheToggleButtonsMetricsAndMarksThePointerBehaviourAfterTheBackground) {
    ButtonUnderTest button;
    ToggleUnderTest toggle(false, TWButtonMetrics::toggle, "Perform Again");
    // Both controls carry the same title, so equal frames mean that the two styles put the same
    // space around it.
    EXPECT_EQ(button.face()->frame().size, toggle.plate()->frame().size);
    const auto names = controls_testing::modifierNames(t::findByText(button.host, "Perform Again"));
    // Gives a name's index in the chain, or names.size() when it is absent.
    const auto at = [&names](const std::string& name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    // Testing the last name is enough: with the two checks below, background < acceptsFirstMouse <
    // hoverEffect < size holds, so none of the three can be absent.
    ASSERT_LT(at("hoverEffect"), static_cast<std::ptrdiff_t>(names.size()));
    EXPECT_LT(at("background"), at("acceptsFirstMouse"));
    EXPECT_LT(at("acceptsFirstMouse"), at("hoverEffect"));
    EXPECT_EQ(t::modifier<vf::HoverEffectModifier>(t::findByText(button.host, "Perform Again"))->effect,
              vf::InternalHoverEffect::brighten);
}

} // namespace
