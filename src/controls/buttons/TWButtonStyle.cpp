/*
 * Draws a push button through buttonFace, picking the pressed or resting colours. makeBody
 * receives no context, so it only passes the configuration to a view, whose body can then read the
 * button colours from the environment.
 */
#include "controls/buttons/TWButtonStyle.hpp"

#include "controls/buttons/TWButtonBackground.hpp"
#include "vistaform/ButtonColors.hpp"
#include "vistaform/PointerModifiers.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;

ui::View TWButtonStyleView::body(ui::Context& ctx) const {
    const auto colors = ctx.environment<vf::ButtonColorsKey>();
    // Only label and background change with the press; border, shadow and metrics stay the same.
    const auto face = buttonFace(label, isPressed ? colors->labelPressed() : colors->label(), metrics,
                                 TWButtonBackground{.color = isPressed ? colors->backgroundPressed() : colors->background(),
                                                    .border = colors->borderGradient(),
                                                    .shadow = colors->shadow(),
                                                    .cornerRadius = metrics.cornerRadius});
    // The hover callback is empty because the brightening needs no state here.
    return vf::withHoverEffect(face.modifier(vf::acceptsFirstMouse()), vf::InternalHoverEffect::brighten, [](bool) {});
}

ui::View TWButtonStyle::makeBody(const ui::ButtonStyleConfiguration& configuration) const {
    return TWButtonStyleView{configuration.label, configuration.isPressed, TWButtonMetrics::button};
}

} // namespace ZRTonewrightUI
