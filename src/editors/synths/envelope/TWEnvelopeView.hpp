/*
 * Connects five slider view models to one Envelope control. Each evaluation first observes all
 * five, then builds points over the same objects and applies the pad's colours and dimensions, so
 * the display shows changes made by other controls that share those view models.
 */
#pragma once
// The envelope display of the synth pages: attack, hold and decay with their curve handles,
// rebuilt from the five view models at every evaluation.

#include <memory>

#include "binding/TWGenericSliderViewModel.hpp"
#include "editors/synths/envelope/TWEnvelopeStyle.hpp"
#include "editors/synths/envelope/TWEnvelopeValuesBuilder.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

template <TWSliderValue T>
struct TWEnvelopeView {
    using ViewModel = std::shared_ptr<TWGenericSliderViewModel<T>>;
    // All five members have the same type and are filled by position, so swapping two still
    // compiles but ties a stage to the wrong parameter.
    ViewModel attackViewModel;
    ViewModel attackCurveViewModel;
    ViewModel holdViewModel;
    ViewModel decayViewModel;
    ViewModel decayCurveViewModel;

    ui::View body(ui::Context& ctx) const {
        // Loops over addresses to avoid copying the shared pointers.
        for (const auto* model : {&attackViewModel, &attackCurveViewModel, &holdViewModel, &decayViewModel, &decayCurveViewModel})
            ctx.observe(*model);
        return ui::View(ZRVistaformControls::Envelope(TWEnvelopeValuesBuilder<T>::makeEnvelopeValues(attackViewModel, attackCurveViewModel,
                                                                                                     holdViewModel, decayViewModel,
                                                                                                     decayCurveViewModel),
                                                      false))
            .modifier(ZRVistaformControls::envelopeColors(TWEnvelopeColors()))
            .modifier(ZRVistaformControls::envelopeDimensions(TWEnvelopeDimensions()));
    }
};

} // namespace ZRTonewrightUI
