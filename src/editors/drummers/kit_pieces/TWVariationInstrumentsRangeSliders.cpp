/*
 * Draws the row of complexity range sliders and works out where the complexity dot sits inside
 * each range. The row view asks its builder for one view per kit piece; the group view stacks a
 * mute button over a slider, and both share the toggle view model, so one switch drives the
 * button, the colours and whether the slider reacts. The slider puts its colours into the
 * environment, where the handle and the track fill pick them up. Each body observes the view
 * models whose changes must redraw it.
 */
#include "editors/drummers/kit_pieces/TWVariationInstrumentsRangeSliders.hpp"

#include <algorithm>
#include <cmath>

#include "controls/buttons/TWGlyphToggleViews.hpp"
#include "controls/dual/TWDualSliderViews.hpp"
#include "controls/layout/TWPaddingModifiers.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/sliders/TWSliderPieces.hpp"
#include "controls/style/TWColors.hpp"
#include "texts/AxStrings.hpp"
#include "vistaform/DualSliderAccessibility.hpp"
#include "vistaform/DualSliderGenericStyle.hpp"
#include "vistaform/SliderColors.hpp"

namespace ZRTonewrightUI {

namespace {

namespace vf = ZRVistaformControls;
using vf::SliderColorsKey;

// Only the fill and the thumb depend on the on state, and they are fixed at construction. The
// borders, shadows, tick marks and modulation line are clear, so the generic slider style shows
// none of them.
struct TWComplexityDualSliderColors final : vf::SliderColors {
    ui::Color trackFillColor;
    ui::Color thumbColor;

    explicit TWComplexityDualSliderColors(bool isOn)
        : trackFillColor(isOn ? TWColors::DualSlider::rangeFillOn() : TWColors::DualSlider::rangeFillOff()),
          thumbColor(isOn ? TWColors::DualSlider::tickGlyph() : TWColors::DualSlider::tickGlyphOff()) {}

    ui::Color track() const override { return TWColors::DualSlider::track(); }
    ui::Color trackFill() const override { return trackFillColor; }
    ui::Color thumb() const override { return thumbColor; }
    ui::Color indicator() const override { return TWColors::DualSlider::rangeCenterDot(); }
    ui::Color borderTop() const override { return ui::Color::clear(); }
    ui::Color borderBottom() const override { return ui::Color::clear(); }
    ui::Color fillTop() const override { return ui::Color::clear(); }
    ui::Color fillBottom() const override { return ui::Color::clear(); }
    ui::Color handleShadow() const override { return ui::Color::clear(); }
    ui::Color trackShadow() const override { return ui::Color::clear(); }
    ui::Color tickmark() const override { return ui::Color::clear(); }
    ui::Color tickmarkEmphasized() const override { return ui::Color::clear(); }
    ui::Color modulationLine() const override { return ui::Color::clear(); }
};

// Made once each: the switched-on and the switched-off look.
const std::shared_ptr<const vf::SliderColors>& colorsFor(bool isOn) {
    // Both looks are created on the first call, whichever is asked for, and later builds of a
    // slider reuse the same two objects.
    static const std::shared_ptr<const vf::SliderColors> on = std::make_shared<TWComplexityDualSliderColors>(true);
    static const std::shared_ptr<const vf::SliderColors> off = std::make_shared<TWComplexityDualSliderColors>(false);
    return isOn ? on : off;
}

// The colour comes from the environment set in TWComplexityDualSlider::body, so one handle type
// serves both ends of the range and both looks.
struct SliderHandle {
    static constexpr std::string_view name = "TWComplexityDualSlider.SliderHandle";
    ui::View body(ui::Context& ctx) const {
        return ui::RoundedRectangle(1, ui::RoundedCornerStyle::continuous).fill(ctx.environment<SliderColorsKey>()->thumb());
    }
};

// The filled part between the two handles, with the complexity dot laid over it.
struct TrackFill {
    static constexpr std::string_view name = "TWComplexityDualSlider.TrackFill";
    std::shared_ptr<TWGenericSliderViewModel<double>> indicatorViewModel;
    double handleSize = 2;

    ui::View body(ui::Context& ctx) const {
        // The slider's own body does not observe the complexity, so this call is what moves the
        // dot when the complexity changes.
        ctx.observe(indicatorViewModel);
        const auto colors = ctx.environment<SliderColorsKey>();
        const auto& vm = *indicatorViewModel;
        // Copied into locals so that the geometry closure carries plain numbers and no pointer to
        // this view.
        const double value = vm.value.get(), minimum = vm.minValue, maximum = vm.maxValue, handle = handleSize;
        const auto indicator = colors->indicator();
        return ui::ZStack(ui::Alignment::top(),
                          {ui::Rectangle().fill(colors->trackFill()),
                           ui::GeometryReader([=](const ui::GeometryProxy& proxy) {
                               const double down = TWComplexityDualSlider::indicatorOffset(proxy.size.height, handle,
                                                                                          value, minimum, maximum);
                               // The order matters: the dot gets its size, is shifted down, and is
                               // then placed in a frame that fills the reader and aligns to the
                               // top, so the shift counts from the top edge of the fill.
                               return ui::View(ui::Circle().fill(indicator))
                                   .frame(TWComplexityDualSlider::indicatorSize, TWComplexityDualSlider::indicatorSize)
                                   .offset(0, down)
                                   .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity,
                                                            .alignment = ui::Alignment::top()});
                           })});
    }
};

} // namespace

double TWComplexityDualSlider::indicatorOffset(double fillHeight, double handleSize, double value, double minimum,
                                               double maximum) {
    const double span = maximum - minimum;
    // A span that is zero, negative or not finite, or a value that is not finite, gives 0 here.
    // This avoids a division by zero and keeps NaN away from the clamp, which would let it
    // through.
    double n = span > 0 && std::isfinite(span) && std::isfinite(value) ? (value - minimum) / span : 0;
    n = std::clamp(n, 0.0, 1.0);
    // Half a handle stays free at each end, and the dot's own height is taken off because the
    // offset is that of its top edge. For a fill 50 tall, handle 2 and value 0.75 in 0 to 1,
    // travel is 44 and the result 1 + 44 * 0.25 = 12; the ends are 1 and 45. A fill of 6 or less
    // leaves no travel, so the dot stays at 1.
    const double travel = std::max(0.0, fillHeight - handleSize - indicatorSize);
    return handleSize / 2 + travel * (1 - n);
}

ui::View TWVariationInstrumentsRangeSliderView::body(ui::Context& ctx) const {
    const auto horizontal = ctx.environment<TWHorizontalSizeClassKey>();
    const auto vertical = ctx.environment<TWVerticalSizeClassKey>();
    // The comparison relies on the horizontal size classes being declared from small to large.
    const bool showsLabel = horizontal >= TWHorizontalSizeClass::large && vertical == TWVerticalSizeClass::regular;
    std::vector<ui::View> rows;
    // The label is optional, and calling an empty std::function would throw.
    if (showsLabel && label) rows.push_back(label().padding(ui::Edges::bottom, 16));
    // A copy, so the row's closure does not depend on this view staying alive. Unlike the label,
    // the builder is called unchecked and must be set.
    const auto build = viewBuilder;
    rows.push_back(ui::HStack(ui::alignment::vCenter, 1,
                              {ui::ForEach(instruments, [](const TWVariationInstrument& i) { return i.id(); },
                                           [build](const TWVariationInstrument& i) { return build(i); })}));
    return defaultBottomPadding(defaultTopPadding(ui::VStack(ui::alignment::hCenter, 0, std::move(rows))));
}

ui::View TWVariationInstrumentsRangeSliderGroup::body(ui::Context& ctx) const {
    // Both are observed before the early return, so a hidden column is built again once its kit
    // piece appears.
    ctx.observe(visibilityStateViewModel);
    ctx.observe(toggleViewModel);
    if (!visibilityStateViewModel->isOn.get()) return ui::EmptyView();
    const bool isOn = toggleViewModel->state.get();
    // The spoken name is read from the glyph description each time this body runs, as the glyph
    // itself is not observed.
    return ui::View(ui::VStack(ui::alignment::hCenter, 4,
                               {TWGlyphToggleView{toggleViewModel, toggleController, glyphSize},
                                TWComplexityDualSlider(sliderViewModel, toggleViewModel, complexityViewModel)}))
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(toggleViewModel->glyphDescription.accessibilityLabel)
        .accessibilityValue(isOn ? std::string() : AxStrings::dimmedState());
}

ui::View TWComplexityDualSlider::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    ctx.observe(toggleViewModel);
    const bool isOn = toggleViewModel->state.get();
    const auto& vm = *viewModel;
    // The metrics and the fill get the same handle size; the dot's offset would not match the
    // drawn handles if they differed. The closure holds the complexity view model itself and not
    // this view.
    vf::DualSliderGenericStyle style(vf::DualSliderMetricsFactory::vertical(handleSize, 3, 3), SliderHandle{},
                                     SliderHandle{}, TWSliderTrack(2),
                                     [complexity = complexityViewModel, handle = handleSize] {
                                         return ui::View(TrackFill{complexity, handle});
                                     },
                                     isOn, 0);
    // The colours set here are what SliderHandle and TrackFill read. The accessibility values are
    // copied at build time, so they stay current through the observation of the view model above.
    return ui::View(TWDualSliderFloatView<double>{viewModel})
        .modifier(vf::dualSliderStyle(std::move(style)))
        .modifier(vf::sliderColors(colorsFor(isOn)))
        .modifier(vf::dualSliderAccessibilityLowerLabel(AxStrings::minimumHandleLabel()))
        .modifier(vf::dualSliderAccessibilityUpperLabel(AxStrings::maximumHandleLabel()))
        .modifier(vf::dualSliderAccessibilityLowerValue(vm.accessibilityLowerValue))
        .modifier(vf::dualSliderAccessibilityUpperValue(vm.accessibilityUpperValue))
        .disabled(!isOn)
        .frame(width, std::nullopt)
        // Where nothing proposes a height (the stacked page scrolls), a slider one can still drag.
        .frame(ui::FlexibleFrame{.idealHeight = idealHeight});
}

} // namespace ZRTonewrightUI
