/*
 * Draws a text toggle's plate in the colours of its state and turns a click into a write of the
 * opposite state. The style passes a snapshot of the state to an inner view, which looks up the
 * colours and draws the face.
 */
#include "controls/buttons/TWToggleStyle.hpp"

#include "controls/buttons/TWButtonBackground.hpp"
#include "vistaform/PointerModifiers.hpp"
#include "vistaform/ToggleColors.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;

// The colour lookup needs a Context, which makeBody is not given, so it is done in this view's
// body.
ui::View TWToggleViewInternal::body(ui::Context& ctx) const {
    const auto colors = ctx.environment<vf::ToggleColorsKey>();
    return buttonFace(label, isOn ? colors->labelOn() : colors->labelOff(), metrics,
                      TWButtonBackground{.color = isOn ? colors->backgroundOn() : colors->backgroundOff(),
                                         .border = colors->borderGradient(),
                                         .shadow = colors->shadow(),
                                         .cornerRadius = metrics.cornerRadius});
}

ui::View TWToggleStyle::makeBody(const ui::ToggleStyleConfiguration& configuration) const {
    // The copy lets the tap closure read the binding at the click, rather than negate the value
    // that was drawn.
    auto isOn = configuration.isOn;
    return vf::withHoverEffect(ui::View(TWToggleViewInternal{configuration.label, metrics_, isOn.get()})
                                   .modifier(vf::acceptsFirstMouse())
                                   .onTapGesture(1, [isOn] { isOn.set(!isOn.get()); }),
                               vf::InternalHoverEffect::brighten, [](bool) {});
}

} // namespace ZRTonewrightUI
