// The hand-position slider: its size and pieces, the hand glyphs that follow the hand toggles, what
// the handles and the track say to assistive technologies, and its drags through the sample host.

#include "editors/bass_keys_pads/keyboard/TWHandPositionDualSlider.hpp"

#include <gtest/gtest.h>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/ControlsTesting.hpp"
#include "controls/buttons/ButtonsTesting.hpp"
#include "controls/dual/DualSliderHosting.hpp"
#include "controls/dual/TWDualSliderViews.hpp"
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
using Positions = HostedDualSlider<std::int64_t>;

// 236 wide: 32-point handles 2 clear of the ends travel 200 points, so a value v of 0...100 has its
// handle's leading edge at 2 + 2 v and its centre at 18 + 2 v.
constexpr double width = 236;
// Turns a value into the x of its handle's centre, for pointer positions in the drag test: 25
// gives 68, 40 gives 98, 75 gives 168 and 100 gives 218.
double xOf(double value) { return 18 + 2 * value; }

// Both hands share one symbol; the flipped flag is what makes a right hand of it.
std::shared_ptr<TWGlyphSymbolToggleViewModel> hand(const char* label, bool flipped, bool on) {
    return TWGlyphSymbolToggleViewModel::make({"hand.raised.fill", label, flipped}, on);
}

// Puts the slider in a window over the sample host. The base is constructed first, so its view
// model is ready when the body builds the view. The toggles are kept as members because tests
// switch them after the window exists, and the window is declared last so that it is destroyed
// before the toggles and the base.
struct HandPositions : Positions {
    explicit HandPositions(bool leftOn = true, bool rightOn = true, std::int64_t lower = 25, std::int64_t upper = 75)
        : Positions(lower, upper), leftHand(hand("Left hand", false, leftOn)), rightHand(hand("Right hand", true, rightOn)) {
        // The window is exactly as high as the control: 30 for the slider and 4 of padding below.
        window = std::make_unique<ui::ViewHost>(
            ui::VStack({handPositionHintcardAndAXId(TWHandPositionDualSlider{viewModel, "Left Hand", "Right Hand", leftHand, rightHand})}),
            ui::Size{width, 34});
        // Drops whatever building the window sent to the host, so that a test sees only the calls
        // of its own drags.
        host->clearCalls();
    }
    ui::NodePtr node(const std::string& identifier) const { return t::findByIdentifier(*window, identifier); }
    std::optional<ui::AccessibilityElement> element(const std::string& identifier) const {
        return t::accessibilityElement(*window, node(identifier));
    }
    // The hand glyph drawn inside the handle.
    std::optional<render::ImageItem> glyphOf(const std::string& identifier) const {
        const auto handle = node(identifier)->frame();
        // Matches by horizontal centre only and returns the first hit, so the answer is clear only
        // while the handles are apart. At the default 25 and 75 they span 52 to 84 and 152 to 184.
        // The identifier must belong to an existing node, as its frame is read without a check.
        for (const auto& image : buttons_testing::drawing(*window).images) {
            const double x = image.frame.origin.x + image.frame.size.width / 2;
            if (x > handle.origin.x && x < handle.origin.x + handle.size.width) return image;
        }
        return std::nullopt;
    }
    std::shared_ptr<TWGlyphSymbolToggleViewModel> leftHand, rightHand;
    std::unique_ptr<ui::ViewHost> window;
};

TEST(TWHandPositionDualSlider, Is30HighWith4BelowWithTheHandleMetricsAndNoDistanceBetweenTheHandles) {
    HandPositions f;
    const auto control = t::findByType<TWHandPositionDualSlider>(*f.window);
    EXPECT_EQ(control->frame().size, (ui::Size{width, 34}));
    EXPECT_EQ(t::findByType<vf::DualSlider<std::int64_t>>(*f.window)->frame().size, (ui::Size{width, 30}));
    // The order matters: the frame comes before the padding, so the slider itself is 30 high and
    // the 4 points are added outside it, making 34.
    EXPECT_EQ(controls_testing::modifierNames(t::findByType<TWDualSliderIntView<std::int64_t>>(*f.window)),
              (std::vector<std::string>{"dualSliderStyle", "sliderColors", "dualSliderAccessibility", "dualSliderAccessibility",
                                        "dualSliderAccessibility", "dualSliderAccessibility", "frame", "padding"}));
    // The environment holds the style by its base type; the cast gives null for another kind of
    // style, which the next assertion catches before the metrics are read.
    const auto style = std::dynamic_pointer_cast<const vf::DualSliderGenericStyle>(
        t::findByType<vf::DualSlider<std::int64_t>>(*f.window)->environment().get<vf::DualSliderStyleKey>());
    ASSERT_TRUE(style);
    EXPECT_EQ(style->metrics(), vf::DualSliderMetricsFactory::horizontal(32, 2, 2));
    EXPECT_TRUE(style->isEnabled());
    // A distance of 0 is what allows both handles to stand on the same value, as the drag test
    // relies on.
    EXPECT_EQ(style->minimumValueDistance(), 0);
    EXPECT_EQ(t::helpIdentifier(control), "BDE_057_HandPostionSlider");
}

TEST(TWHandPositionDualSlider, HandlesAre32By26AtTheirValuesOnARoundedTrack) {
    HandPositions f;
    const auto track = t::findByType<TWSliderTrack>(*f.window);
    ASSERT_TRUE(track);
    EXPECT_EQ(track->as<TWSliderTrack>()->cornerRadius, 3);
    EXPECT_EQ(track->frame(), (ui::Rect{{0, 0}, {width, 30}}));
    // Worked out, the leading edges are 2 + 50 = 52 and 2 + 150 = 152. The height of 26 is the 30
    // of the track less 2 above and 2 below.
    for (const auto& [identifier, value] : {std::pair{"leftHandPosition", 25.0}, {"rightHandPosition", 75.0}}) {
        ASSERT_TRUE(f.node(identifier)) << identifier;
        EXPECT_EQ(f.node(identifier)->frame(), (ui::Rect{{2 + 2 * value, 2}, {32, 26}})) << identifier;
    }
    ASSERT_TRUE(t::findByType<TWSliderTrackFill>(*f.window));
}

TEST(TWHandPositionDualSlider, TheSliderColoursAreTheHandPositionSet) {
    HandPositions f;
    const auto colors = t::findByType<vf::DualSlider<std::int64_t>>(*f.window)->environment().get<vf::SliderColorsKey>();
    struct Case {
        const char* member;
        ui::Color actual, expected;
    };
    const auto clear = ui::Color::clear();
    const Case cases[] = {
        {"track", colors->track(), TWColors::Slider::track()},
        {"trackFill", colors->trackFill(), TWColors::Slider::fillLight()},
        {"thumb", colors->thumb(), TWColors::DualSlider::thumbGlyph()},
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
    // Checks each role by name, so a failure tells which colour is off. Roles expected to be clear
    // matter as much as the others: a colour there would add a border, shadow or tickmark to the
    // slider.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.member;
    // The comparison above reads only the environment; counting painted fills shows that the thumb
    // colour also reaches the drawing, once for each handle.
    const auto fills = buttons_testing::drawing(*f.window).fills;
    const auto plates = std::count_if(fills.begin(), fills.end(), [](const render::FillItem& fill) {
        return fill.paint == ui::Paint(TWColors::DualSlider::thumbGlyph());
    });
    EXPECT_EQ(plates, 2) << "each handle is a plate in the thumb colour";
}

TEST(TWHandPositionDualSlider, EachHandsGlyphLightsWhileThatHandPlaysAndTheRightOneIsMirrored) {
    struct Case {
        bool leftOn, rightOn;
    };
    const auto on = TWColors::DualSlider::tickGlyph(), off = TWColors::DualSlider::tickGlyphOff();
    // All four combinations are tried, so a glyph that followed the wrong toggle would fail in the
    // mixed cases.
    for (const auto& c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.leftOn) + std::to_string(c.rightOn));
        HandPositions f(c.leftOn, c.rightOn);
        const auto left = f.glyphOf("leftHandPosition"), right = f.glyphOf("rightHandPosition");
        ASSERT_TRUE(left && right);
        EXPECT_EQ(left->tint, c.leftOn ? on : off);
        EXPECT_EQ(right->tint, c.rightOn ? on : off);
    }
    HandPositions f;
    std::vector<render::Transform> mirrors;
    // Transforms are collected from the whole drawing, so the count of one also proves that the
    // left glyph is not flipped. A scale of -1 by 1 mirrors left to right and keeps the height.
    for (const auto& effect : buttons_testing::drawing(*f.window).effects) {
        if (const auto* transform = std::get_if<render::TransformEffect>(&effect)) mirrors.push_back(transform->transform);
    }
    ASSERT_EQ(mirrors.size(), 1u) << "only the right hand's glyph is mirrored";
    EXPECT_EQ(mirrors[0].kind, render::Transform::Kind::scale);
    EXPECT_EQ(mirrors[0].x, -1);
    EXPECT_EQ(mirrors[0].y, 1);
}

TEST(TWHandPositionDualSlider, AGlyphFollowsItsHandsToggleWithoutARebuild) {
    HandPositions f(true, true);
    f.leftHand->state.set(false);
    // The same window stays in use throughout; only its update stands between the changed toggle
    // and the new drawing.
    f.window->update();
    EXPECT_EQ(f.glyphOf("leftHandPosition")->tint, TWColors::DualSlider::tickGlyphOff());
    // The other hand's glyph must keep its tint when only the left toggle changes.
    EXPECT_EQ(f.glyphOf("rightHandPosition")->tint, TWColors::DualSlider::tickGlyph());
    f.leftHand->state.set(true);
    f.window->update();
    EXPECT_EQ(f.glyphOf("leftHandPosition")->tint, TWColors::DualSlider::tickGlyph());
}

TEST(TWHandPositionDualSlider, TheTrackAndEachHandleSayWhatTheyAreToAssistiveTechnologies) {
    HandPositions f;
    const auto track = f.element("handPositionSlider");
    ASSERT_TRUE(track);
    // The track speaks for both handles at once, the lower value first, and ignores its children
    // so that they are not repeated under it.
    EXPECT_EQ(track->properties.value, "25% 75%");
    EXPECT_EQ(track->properties.children, ui::AccessibilityChildBehavior::ignore);
    EXPECT_TRUE(track->children.empty());
    for (const auto& [identifier, label, value] :
         {std::tuple{"leftHandPosition", "Left Hand", "25%"}, {"rightHandPosition", "Right Hand", "75%"}}) {
        SCOPED_TRACE(identifier);
        const auto handle = f.element(identifier);
        ASSERT_TRUE(handle);
        EXPECT_EQ(handle->properties.label, label);
        EXPECT_EQ(handle->properties.value, value);
        // The value is also offered as a parameter named "value", and the two must agree.
        EXPECT_EQ(handle->properties.parameter("value"), value);
        EXPECT_TRUE(handle->children.empty()) << "the glyph is not an element of its own";
        EXPECT_EQ(t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(f.node(identifier))->scope,
                  ZRAccessibility::IdentifierScope::element);
    }
}

TEST(TWHandPositionDualSlider, BothHandlesMoveWhateverTheHandsAndMayMeet) {
    HandPositions f(false, true);
    // Moves the lower handle from x 68 to 98, which is 30 points or 15 values, so 25 becomes 40.
    // The left toggle is off here and affects only the glyph, not the drag.
    t::dragFrom(*f.window, {xOf(25), 15}, {xOf(40), 15}, 1);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lower, 40)", "endEditing"})) << "the resting hand still moves";
    f.host->clearCalls();
    // The pointer goes on to x 218, the place of value 100, but the lower handle stops at the
    // upper one's 75 and does not push it.
    t::dragFrom(*f.window, {xOf(40), 15}, {xOf(100), 15}, 1);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lower, 75)", "endEditing"})) << "stops on the other hand";
    EXPECT_EQ(f.element("handPositionSlider")->properties.value, "75% 75%");
    f.host->clearCalls();
    // Both handles now lie on 75 with their centre at 168, so only the side of the press can tell
    // them apart: 169 is one point to the right.
    t::dragFrom(*f.window, {xOf(75) + 1, 15}, {xOf(90), 15}, 1);
    const auto calls = f.host->calls();
    ASSERT_FALSE(calls.empty());
    // The last call ends the edit, so the one before it carries the final value.
    EXPECT_EQ(calls.at(calls.size() - 2), "setValue(Test.upper, 90)") << "the press on the right side of both takes the upper";
    // The lower handle lies under the same press, so this makes sure that its unchanged value is
    // not written as well.
    EXPECT_EQ(dual_testing::count(calls, "setValue(Test.lower, 75)"), 0u);
}

} // namespace
