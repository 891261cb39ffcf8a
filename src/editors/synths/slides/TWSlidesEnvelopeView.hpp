#pragma once
// The slide-curve display: one fixed point across the display whose curve handle edits the slide
// curve; the S-curve flag chooses the kind of curve. Rebuilt whenever either view model changes.

#include <memory>

#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "editors/synths/envelope/TWEnvelopeStyle.hpp"
#include "editors/synths/envelope/TWEnvelopeValuesBuilder.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

template <TWSliderValue T>
struct TWSlidesEnvelopeView {
    std::shared_ptr<TWGenericSliderViewModel<T>> attackCurveViewModel;
    std::shared_ptr<TWGenericBooleanViewModel> sCurveViewModel;

    ui::View body(ui::Context& ctx) const {
        ctx.observe(attackCurveViewModel);
        ctx.observe(sCurveViewModel);
        // The library's own dimensions: none are set here.
        return ui::View(ZRVistaformControls::Envelope(
                            TWEnvelopeValuesBuilder<T>::makeSlidesEnvelopeValues(attackCurveViewModel, sCurveViewModel->isOn.get()), false))
            .modifier(ZRVistaformControls::envelopeColors(TWEnvelopeColors()));
    }
};

} // namespace ZRTonewrightUI
