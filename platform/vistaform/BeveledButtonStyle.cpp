/*
 * Builds the button's body by setting the coloured, padded label on a plate of stacked layers.
 * Nothing is kept between calls: the configuration's isPressed alone picks the colours, the shadow
 * and whether the upper light is drawn.
 */
#include "vistaform/BeveledButtonStyle.hpp"

#include "vistaform/PointerModifiers.hpp"

namespace ZRVistaformControls {

namespace {

// The upper edge catches the light; pressed, the plate lies flat and shows none.
ui::View bevel(const BeveledButtonColors& colors, bool isPressed) {
    const auto plate = ui::RoundedRectangle(BeveledButtonStyle::cornerRadius, ui::RoundedCornerStyle::continuous);
    std::vector<ui::View> layers{
        plate.fill(ui::Paint(isPressed ? colors.backgroundPressed : colors.background).dropShadow(colors.shadow, isPressed ? 0.5 : 1.5, 0, isPressed ? 0 : 1)),
    };
    // Inset by the outline's width, so the light runs just inside the outline, and faded out by
    // half the plate's height.
    if (!isPressed) {
        layers.push_back(plate.inset(1).strokeBorder(
            ui::LinearGradient({colors.highlight, colors.highlight.opacity(0)}, ui::UnitPoint::top(), ui::UnitPoint::center()), 1));
    }
    layers.push_back(plate.strokeBorder(colors.outline, 1));
    return ui::ZStack(std::move(layers));
}

} // namespace

ui::View BeveledButtonStyle::makeBody(const ui::ButtonStyleConfiguration& configuration) const {
    auto label = configuration.label;
    if (font_) label = label.font(*font_);
    // Padding comes before the background so that the plate covers it too: a 40 by 16 label gets a
    // 68 by 26 plate.
    return label.foregroundColor(configuration.isPressed ? colors_.labelPressed : colors_.label)
        .lineLimit(1)
        .padding(ui::Edges::horizontal, horizontalPadding)
        .padding(ui::Edges::vertical, verticalPadding)
        .background(bevel(colors_, configuration.isPressed))
        .contentShape(ui::RoundedRectangle(cornerRadius, ui::RoundedCornerStyle::continuous))
        .modifier(acceptsFirstMouse());
}

} // namespace ZRVistaformControls
