/*
 * Turns slider view models into the points that an Envelope control draws and edits. The envelope
 * path makes one point per stage through TWEnvelopeValueBuilder, which leaves x and the curve tied
 * to view models and fixes y. The slides path makes a single point whose curve is its one editable
 * part. Nothing is kept between calls, so a caller asks again whenever it needs fresh points.
 */
#pragma once
// The points the envelope and slides displays edit, from the slider view models of their pages.

#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "editors/synths/envelope/TWValueConfigurationBuilder.hpp"
#include "vistaform/Envelope.hpp"

namespace ZRTonewrightUI {

namespace TWEnvelopeValuesDetail {
// A coordinate that never moves: range 0...1, no neutral value, no edit.
inline ZRVistaformControls::ValueConfiguration constant(double value) {
    // Negative infinity lies outside 0...1, so no coordinate can coincide with it, and the empty
    // callback drops its argument.
    return ZRVistaformControls::ValueConfiguration(ui::Binding<double>::constant(value), {0.0, 1.0},
                                                   -std::numeric_limits<double>::infinity(), [](bool) {});
}
} // namespace TWEnvelopeValuesDetail

// An aggregate around the x view model: callers brace that one in, then give makeValue the height
// and the curve.
template <TWSliderValue T>
struct TWEnvelopeValueBuilder {
    std::shared_ptr<TWGenericSliderViewModel<T>> viewModel;

    // The point's x follows the view model; y is constant (whole for whole-number sliders).
    ZRVistaformControls::EnvelopeValue makeValue(double y, const std::shared_ptr<TWGenericSliderViewModel<T>>& curveViewModel,
                                                 bool signChangedCurve) const {
        using Builder = TWValueConfigurationBuilder<T>;
        // Stays empty when there is no curve view model, which is how hold gets its straight
        // segment; signChangedCurve is not read then.
        std::optional<ZRVistaformControls::EnvelopeCurve> curve;
        if (curveViewModel) {
            curve = ZRVistaformControls::EnvelopeCurve::plain(signChangedCurve ? Builder::makeSignChangedConfiguration(curveViewModel)
                                                                                : Builder::makeConfiguration(curveViewModel));
        }
        // The round trip through T gives y the precision of the slider type. The heights used
        // below, 1 and 0, come back unchanged even for integers.
        const double shownY = TWSliderValueProtocol<T>::doubleValue(TWSliderValueProtocol<T>::make(y));
        return ZRVistaformControls::EnvelopeValue{.xValue = Builder::makeConfiguration(viewModel),
                                                  .yValue = TWEnvelopeValuesDetail::constant(shownY),
                                                  .editDirections = ui::Axes::both,
                                                  .segmentWidth = ZRVistaformControls::SegmentWidth::proportional,
                                                  .curve = std::move(curve),
                                                  .showHandle = true};
    }
};

template <TWSliderValue T>
struct TWEnvelopeValuesBuilder {
    using ViewModel = std::shared_ptr<TWGenericSliderViewModel<T>>;

    // Attack (up to 1, its curve shown negated), hold (at 1, straight), decay (down to 0).
    static std::vector<ZRVistaformControls::EnvelopeValue> makeEnvelopeValues(const ViewModel& attack, const ViewModel& attackCurve,
                                                                              const ViewModel& hold, const ViewModel& decay,
                                                                              const ViewModel& decayCurve) {
        // The heights 1, 1 and 0 make the shape rise, stay level and fall, so the order of the
        // three points must stay attack, hold, decay.
        return {TWEnvelopeValueBuilder<T>{attack}.makeValue(1, attackCurve, true), TWEnvelopeValueBuilder<T>{hold}.makeValue(1, nullptr, false),
                TWEnvelopeValueBuilder<T>{decay}.makeValue(0, decayCurve, false)};
    }

    // One fixed point across the whole display; only its curve is edited.
    static std::vector<ZRVistaformControls::EnvelopeValue> makeSlidesEnvelopeValues(const ViewModel& curve, bool sCurve) {
        // Moved from in exactly one branch of the choice below, so it must not be read afterwards.
        auto configuration = TWValueConfigurationBuilder<T>::makeConfiguration(curve);
        auto bent = sCurve ? ZRVistaformControls::EnvelopeCurve::sCurve(std::move(configuration))
                           : ZRVistaformControls::EnvelopeCurve::plain(std::move(configuration));
        // Both coordinates sit at the upper end of their 0...1 range.
        return {ZRVistaformControls::EnvelopeValue{.xValue = TWEnvelopeValuesDetail::constant(1),
                                                   .yValue = TWEnvelopeValuesDetail::constant(1),
                                                   .editDirections = ui::Axes::none,
                                                   .segmentWidth = ZRVistaformControls::SegmentWidth::proportional,
                                                   .curve = std::move(bent),
                                                   .showHandle = false}};
    }
};

} // namespace ZRTonewrightUI
