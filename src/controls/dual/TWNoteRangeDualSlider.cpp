/*
 * Assembles the note-range slider by dressing the plain integer dual slider in a style, colours
 * and spoken texts. The body reads the current texts from the observed view model, builds both
 * handles and the track from them, and hands these to the style. Dragging is left to the inner
 * slider, which reports to the view model, so the code here deals with appearance and
 * accessibility alone.
 */
#include "controls/dual/TWNoteRangeDualSlider.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/dual/TWDualSliderViews.hpp"
#include "controls/sliders/TWHorizontalSliderDimensions.hpp"
#include "controls/sliders/TWSliderPieces.hpp"
#include "controls/style/TWColors.hpp"
#include "vistaform/DualSliderAccessibility.hpp"
#include "vistaform/DualSliderGenericStyle.hpp"
#include "vistaform/SliderColors.hpp"

namespace ZRTonewrightUI {

namespace {

namespace vf = ZRVistaformControls;
using ZRAccessibility::IdentifierParameter;
using ZRAccessibility::IdentifierScope;
using ZRAccessibility::zrAccessibilityIdentifier;
using ZRAccessibility::zrIdentifierAdditionalParameters;

// Added outside the slider's fixed height: a 30-point track takes up 34 points in the layout.
constexpr double bottomPadding = 4;

// The track, its fill, its shadow and the thumb have visible colours. The remaining parts are
// clear, which keeps the slider flat even where the library would paint an indicator, border or
// tickmark.
struct TWNoteRangeDualSliderColors final : vf::SliderColors {
    ui::Color track() const override { return TWColors::Slider::track(); }
    ui::Color trackFill() const override { return TWColors::Slider::fillLight(); }
    ui::Color thumb() const override { return TWColors::Slider::fill(); }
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

// The children are ignored so that the track is met as one element, and the label, value and
// identifier then attach to it. The two texts are joined by a space: "C1" and "G4" are spoken as
// "C1 G4".
ui::View noteRangeTrack(const std::string& label, const std::string& lowerValue, const std::string& upperValue) {
    return ui::View(TWSliderTrack(TWHorizontalSliderDimensions::standard.trackCornerRadius))
        .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
        .accessibilityLabel(label)
        .accessibilityValue(lowerValue + " " + upperValue)
        .modifier(zrAccessibilityIdentifier("noteRangeSlider", false, IdentifierScope::element));
}

} // namespace

// The value goes into the identifier's parameters only; the spoken value of a handle is set by the
// modifiers in body.
ui::View TWNoteRangeDualSlider::SliderHandle::view() const {
    const auto& d = TWHorizontalSliderDimensions::standard;
    // The bar is shorter than the track by the inner padding at both ends: a 30-point track with a
    // padding of 3 would leave 24.
    return ui::View(TWSliderHandle(true, d.handleSize, d.trackSize - 2 * d.trackInnerPadding, d.handleCornerRadius))
        .accessibilityLabel(accessibilityLabel)
        .modifier(zrAccessibilityIdentifier(accessibilityIdentifier, false, IdentifierScope::element))
        .modifier(zrIdentifierAdditionalParameters({IdentifierParameter::make("value", accessibilityValue)}));
}

ui::View TWNoteRangeDualSlider::body(ui::Context& ctx) const {
    // The view model must not be null, as it is dereferenced just below. Observing it here matters
    // because the value texts are copied into the handles and track, and stay as they were until
    // this body runs again.
    ctx.observe(viewModel);
    const auto& vm = *viewModel;
    const auto& d = TWHorizontalSliderDimensions::standard;
    // The lower handle comes before the upper one, matching the left and right labels. The minimum
    // distance is an integer in the view model and is converted to the double the style takes.
    vf::DualSliderGenericStyle style(vf::DualSliderMetricsFactory::horizontal(d.handleSize, 2, 2),
                                     SliderHandle{leftLabel, "noteRangeLeft", vm.accessibilityLowerValue}.view(),
                                     SliderHandle{rightLabel, "noteRangeRight", vm.accessibilityUpperValue}.view(),
                                     noteRangeTrack(accessibilityLabel, vm.accessibilityLowerValue, vm.accessibilityUpperValue),
                                     [] { return ui::View(TWSliderTrackFill{}); }, true,
                                     static_cast<double>(vm.minimumValueDistance));
    // The style and colours are set around the inner slider so that it finds them when it draws.
    // Frame comes before padding: in the opposite order the 4 points would be taken out of the
    // fixed height instead of added below it.
    return ui::View(TWDualSliderIntView<std::int64_t>{viewModel})
        .modifier(vf::dualSliderStyle(std::move(style)))
        .modifier(vf::sliderColors(TWNoteRangeDualSliderColors{}))
        .modifier(vf::dualSliderAccessibilityLowerLabel(leftLabel))
        .modifier(vf::dualSliderAccessibilityUpperLabel(rightLabel))
        .modifier(vf::dualSliderAccessibilityLowerValue(vm.accessibilityLowerValue))
        .modifier(vf::dualSliderAccessibilityUpperValue(vm.accessibilityUpperValue))
        .frame(std::nullopt, d.trackSize)
        .padding(ui::Edges::bottom, bottomPadding);
}

} // namespace ZRTonewrightUI
