/*
 * Turns the LFO's raw slider values into a waveform closure for the display, and supplies the
 * display's colours and background lines. The waveform function normalises phase and symmetry
 * once, then captures them by value, so each closure is a fixed snapshot; the view builds a new
 * one when an observed value changes. The handles passed in are separate from that snapshot and
 * edit the live view models.
 */
#include "editors/synths/lfo/TWLFOView.hpp"

#include <algorithm>

#include "controls/style/TWColorAsset.hpp"
#include "editors/synths/lfo/TWSynthEditorFactoryLFO.hpp"

namespace ZRTonewrightUI {

namespace {

// Rounds to the nearest device pixel: at scale 2, 10.3 becomes 21 / 2 = 10.5. A scale of 0 or less
// leaves the value alone, which avoids a division by zero.
double snapped(double v, double scale) { return scale > 0 ? std::round(v * scale) / scale : v; }

} // namespace

TWLFOColors::TWLFOColors() {
    line = namedColor(TWColorAsset::BandlingDisplayLineInner);
    lineBorder = namedColor(TWColorAsset::BandlingDisplayLineOutter);
    backgroundGradient = ui::LinearGradient(
        std::vector<ui::Color>{namedColor(TWColorAsset::BandlingDisplayFillGradient1), namedColor(TWColorAsset::BandlingDisplayFillGradient0),
                               namedColor(TWColorAsset::BandlingDisplayFillGradient1)},
        ui::UnitPoint::top(), ui::UnitPoint::bottom());
}

ZRVistaformControls::Waveform lfoWaveform(std::int64_t selectedIndex, double phase, double symmetry, double curve, bool sCurve,
                                          ZRVistaformControls::ValueConfiguration phaseHandle,
                                          ZRVistaformControls::ValueConfiguration symmetryHandle) {
    using ZRVistaformControls::Waveform;
    // Symmetry -100, 0 and 100 become 0, 0.5 and 1. Phase becomes a fraction of a cycle, so 90
    // degrees gives 0.25 and 360 wraps to 0.
    const double s = (symmetry + 100) / 200;
    const double phi = ZRVistaformControls::modulo(phase, 360.0) / 360;
    switch (static_cast<TWLFOWaveform>(selectedIndex)) {
    case TWLFOWaveform::sine:
        return Waveform::custom(
            [sCurve, phi, s, curve](double x) {
                // The inset keeps the sampled positions between phi + 0.002 and phi + 1.998, just
                // inside the two cycles.
                return lfoSineShape(sCurve, phi + 2 * ZRVistaformControls::convert(x, {0.0, 1.0}, {0.001, 0.999}), s, curve);
            },
            std::move(phaseHandle), std::move(symmetryHandle));
    case TWLFOWaveform::pulse: {
        // At a symmetry of exactly 0 or 1 one level of the pulse would vanish; the limits leave it
        // at least a hundredth of each cycle.
        const double limited = std::clamp(s, 0.01, 0.99);
        return Waveform::custom([sCurve, phi, limited, curve](double x) { return lfoPulseShape(sCurve, phi + 2 * x, limited, curve); },
                                std::move(phaseHandle), std::move(symmetryHandle));
    }
    case TWLFOWaveform::random: {
        // Shifted by the raw phase as a fraction of one step; symmetry plays no part.
        const double shift = (phase + 180) / 360 / 6;
        // Phase -180 shifts by nothing, 0 by half a step (1/12 of the cycle) and 180 by a whole
        // step. Here x is not doubled, so the display spans one cycle.
        return Waveform::custom([sCurve, shift, curve](double x) { return lfoRandomShape(6, sCurve, shift + x, curve); },
                                std::move(phaseHandle), std::nullopt);
    }
    case TWLFOWaveform::triangle:
    // An index outside the enum also draws the triangle.
    default:
        return Waveform::custom([sCurve, phi, s, curve](double x) { return lfoTriangleShape(sCurve, phi + 2 * x, s, curve); },
                                std::move(phaseHandle), std::move(symmetryHandle));
    }
}

ui::View TWLFOBackgroundView::body(ui::Context&) const {
    // The closure gets its own copy of the colour and so does not depend on this view still
    // existing when the canvas draws.
    const ui::Color lineColor = color;
    return ui::Canvas(
        [lineColor](ui::GraphicsContext& context, ui::Size size) {
            const double scale = context.displayScale();
            ui::Path leading;
            leading.move({snapped(0, scale), snapped(0, scale)});
            leading.addLine({snapped(0, scale), snapped(size.height, scale)});
            context.stroke(leading, lineColor, ui::StrokeStyle{.lineWidth = 2, .dash = {1, 2}, .dashPhase = 1});
            ui::Path centre;
            // Starts at 2 to clear the leading line, whose stroke of width 2 around 0 reaches to
            // 1.
            centre.move({snapped(2, scale), snapped(size.height / 2, scale)});
            centre.addLine({snapped(size.width, scale), snapped(size.height / 2, scale)});
            context.stroke(centre, lineColor, ui::StrokeStyle{.lineWidth = 1, .dashPhase = 1});
        },
        ui::CanvasOptions{.opaque = false, .colorMode = ui::ColorRenderingMode::nonLinear, .rendersAsynchronously = false});
}

} // namespace ZRTonewrightUI
