/*
 * Draws a slider with one handle per hand by dressing the generic integer dual slider in its own
 * style, colours and accessibility texts. The body observes the slider's view model and builds the
 * style anew on each pass, so the handles and the track receive the current spoken values as
 * finished strings. Each handle also observes its own hand's toggle, which lets a glyph change
 * colour without any change of position. The handle background takes its colour from the
 * environment, so it depends on the colours that the body sets around the slider.
 */
#include "editors/bass_keys_pads/keyboard/TWHandPositionDualSlider.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/dual/TWDualSliderViews.hpp"
#include "controls/sliders/TWSliderPieces.hpp"
#include "controls/style/TWColors.hpp"
#include "vistaform/DualSliderAccessibility.hpp"
#include "vistaform/DualSliderGenericStyle.hpp"
#include "vistaform/Hintcard.hpp"
#include "vistaform/PointerModifiers.hpp"
#include "vistaform/SliderColors.hpp"

namespace ZRTonewrightUI {

namespace {

namespace vf = ZRVistaformControls;
using ZRAccessibility::IdentifierParameter;
using ZRAccessibility::IdentifierScope;
using ZRAccessibility::zrAccessibilityIdentifier;
using ZRAccessibility::zrIdentifierAdditionalParameters;

constexpr double handleSize = 32;
constexpr double sliderHeight = 30;
// Added outside the fixed frame, so the whole control takes 30 + 4 = 34 points of height.
constexpr double bottomPadding = 4;

enum class Hand { left, right };

// Colours answered as clear leave their part invisible wherever the style asks for it. The two
// glyph colours do not override anything, so they are reached through this concrete type and not
// through the colours in the environment.
struct TWHandPositionDualSliderColors final : vf::SliderColors {
    ui::Color track() const override { return TWColors::Slider::track(); }
    ui::Color trackFill() const override { return TWColors::Slider::fillLight(); }
    ui::Color thumb() const override { return TWColors::DualSlider::thumbGlyph(); }
    // The hand glyph's, while its hand plays and while it rests.
    ui::Color thumbGlyphOn() const { return TWColors::DualSlider::tickGlyph(); }
    ui::Color thumbGlyphOff() const { return TWColors::DualSlider::tickGlyphOff(); }
    ui::Color indicator() const override { return ui::Color::clear(); }
    ui::Color borderTop() const override { return ui::Color::clear(); }
    ui::Color borderBottom() const override { return ui::Color::clear(); }
    ui::Color fillTop() const override { return ui::Color::clear(); }
    ui::Color fillBottom() const override { return ui::Color::clear(); }
    ui::Color handleShadow() const override { return ui::Color::clear(); }
    ui::Color trackShadow() const override { return TWColors::Slider::trackShadow(); }
    ui::Color tickmark() const override { return ui::Color::clear(); }
    ui::Color tickmarkEmphasized() const override { return ui::Color::clear(); }
    ui::Color modulationLine() const override { return ui::Color::clear(); }
};

// The 2-point rounded plate behind the glyph, the same for both hands and unaffected by the
// toggle.
struct SliderHandleBackground {
    static constexpr std::string_view name = "SliderHandleBackground";
    ui::View body(ui::Context& ctx) const {
        const auto colors = ctx.environment<vf::SliderColorsKey>();
        return ui::View(ui::RoundedRectangle(2, ui::RoundedCornerStyle::continuous)).foregroundColor(colors->thumb());
    }
};

// Observes the hand's toggle, so the glyph follows the header's hand icons.
struct SliderHandle {
    static constexpr std::string_view name = "SliderHandle";
    Hand hand;
    std::shared_ptr<TWGlyphSymbolToggleViewModel> toggleViewModel;
    std::string accessibilityLabel;
    std::string accessibilityIdentifier;
    std::string accessibilityValue;

    // Both toggles must be set before the slider is shown, since the state is read here without a
    // null check.
    ui::View body(ui::Context& ctx) const {
        ctx.observe(toggleViewModel);
        // Made here rather than read from the environment, because the glyph colours exist on this
        // type alone.
        const TWHandPositionDualSliderColors colors;
        auto glyph = ui::View(ui::Image::system("hand.raised"))
                         .font(ui::Font::system(13))
                         .foregroundColor(toggleViewModel->state.get() ? colors.thumbGlyphOn() : colors.thumbGlyphOff());
        // Later children of the stack lie in front, so the plate comes first. The left hand passes
        // false for both flips and keeps the symbol as it is drawn. The stack's children are
        // hidden from accessibility, and the label, identifier and value are put on the handle as
        // a whole.
        return ui::View(ui::ZStack(ui::Alignment::center(), {SliderHandleBackground{}, vf::flipped(glyph, hand == Hand::right, false)}))
            .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
            .accessibilityLabel(accessibilityLabel)
            .modifier(zrAccessibilityIdentifier(accessibilityIdentifier, false, IdentifierScope::element))
            .modifier(zrIdentifierAdditionalParameters({IdentifierParameter::make("value", accessibilityValue)}));
    }
};

// Joins the two spoken values with one space, so "40" and "64" are read as "40 64".
ui::View handPositionTrack(const std::string& lowerValue, const std::string& upperValue) {
    return ui::View(TWSliderTrack(3))
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityValue(lowerValue + " " + upperValue)
        .modifier(zrAccessibilityIdentifier("handPositionSlider", false, IdentifierScope::element));
}

} // namespace

ui::View TWHandPositionDualSlider::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto& vm = *viewModel;
    // The left hand comes first because the first handle is the lower one. Swapping the two would
    // pair each glyph and label with the other hand's value.
    vf::DualSliderGenericStyle style(
        vf::DualSliderMetricsFactory::horizontal(handleSize, 2, 2),
        SliderHandle{Hand::left, leftHandToggle, leftLabel, "leftHandPosition", vm.accessibilityLowerValue},
        SliderHandle{Hand::right, rightHandToggle, rightLabel, "rightHandPosition", vm.accessibilityUpperValue},
        handPositionTrack(vm.accessibilityLowerValue, vm.accessibilityUpperValue), [] { return ui::View(TWSliderTrackFill{}); },
        true, 0);
    // The frame fixes the height and leaves the width open, and the padding follows it so that the
    // 4 points are not taken out of the 30.
    return ui::View(TWDualSliderIntView<std::int64_t>{viewModel})
        .modifier(vf::dualSliderStyle(std::move(style)))
        .modifier(vf::sliderColors(TWHandPositionDualSliderColors{}))
        .modifier(vf::dualSliderAccessibilityLowerLabel(leftLabel))
        .modifier(vf::dualSliderAccessibilityUpperLabel(rightLabel))
        .modifier(vf::dualSliderAccessibilityLowerValue(vm.accessibilityLowerValue))
        .modifier(vf::dualSliderAccessibilityUpperValue(vm.accessibilityUpperValue))
        .frame(std::nullopt, sliderHeight)
        .padding(ui::Edges::bottom, bottomPadding);
}

// Adds the hintcard identifier alone; the accessibility identifiers are already on the handles and
// the track.
ui::View handPositionHintcardAndAXId(const ui::View& slider) {
    return slider.modifier(vf::hintcardID("BDE_057_HandPostionSlider"));
}

} // namespace ZRTonewrightUI
