/*
 * Draws a toggle as a coloured plate around its label and flips the binding on a click. The style
 * reads the binding once to draw the plate, which picks its colours from the environment by that
 * state.
 */
#include "vistaform/GenericToggleStyle.hpp"

#include "vistaform/PointerModifiers.hpp"
#include "vistaform/ToggleColors.hpp"

namespace ZRVistaformControls {

ui::View GenericTogglePlate::body(ui::Context& ctx) const {
    const auto colors = ctx.environment<ToggleColorsKey>();
    const auto plate = ui::RoundedRectangle(metrics.cornerRadius, ui::RoundedCornerStyle::continuous);
    // Padding is applied before the frames, so the minimum width and the height count it in.
    return label.foregroundColor(isOn ? colors->labelOn() : colors->labelOff())
        .multilineTextAlignment(ui::TextAlignment::center)
        .padding(ui::Edges::horizontal, metrics.horizontalPadding)
        .padding(ui::Edges::vertical, metrics.verticalPadding)
        .frame(ui::FlexibleFrame{.minWidth = metrics.minWidth})
        .frame(std::nullopt, metrics.height)
        .background(ui::ZStack({
            plate.fill(ui::Paint(isOn ? colors->backgroundOn() : colors->backgroundOff()).dropShadow(colors->shadow(), 2, 0, 1)),
            plate.strokeBorder(colors->borderGradient(), 1),
        }));
}

// The tap handler reads the binding again when clicked, so it flips the current value, not the one
// the plate was drawn with.
ui::View GenericToggleStyle::makeBody(const ui::ToggleStyleConfiguration& configuration) const {
    auto isOn = configuration.isOn;
    // The plate takes the click, so the platform toggle below never flips it a second time.
    return withHoverEffect(ui::View(GenericTogglePlate{configuration.label, metrics_, isOn.get()})
                               .contentShape(ui::Rectangle())
                               .onTapGesture(1, [isOn] { isOn.set(!isOn.get()); })
                               .modifier(acceptsFirstMouse()),
                           InternalHoverEffect::brighten, [](bool) {});
}

} // namespace ZRVistaformControls
