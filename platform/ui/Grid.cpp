/*
 * Turns grids, their rows and canvases into what the view tree needs: a text of their settings,
 * and their expansion. Rows and grids pass their children on in order and leave sizes to layout,
 * while a canvas runs its renderer and stores the recorded commands.
 */
#include "ui/Grid.hpp"

#include "ui/Canvas.hpp"
#include "ui/EnvironmentKeys.hpp"
#include "ui/Modifiers.hpp"

namespace ui {

std::string GridRow::attributes() const {
    return alignment ? "alignment: " + std::string(alignment->name()) : std::string();
}

void GridRow::expand(detail::Expansion& expansion) const {
    for (const auto& cell : cells) expansion.child(cell);
}

std::string Grid::attributes() const {
    std::string text = "alignment: " + describe(alignment);
    if (horizontalSpacing) text += ", horizontalSpacing: " + describe(*horizontalSpacing);
    if (verticalSpacing) text += ", verticalSpacing: " + describe(*verticalSpacing);
    return text;
}

void Grid::expand(detail::Expansion& expansion) const {
    for (const auto& row : rows) expansion.child(row);
}

std::string Canvas::attributes() const {
    std::string text;
    if (options.opaque) text += "opaque";
    // The separator depends on what is already written: "opaque, linear" together, "linear" alone.
    if (options.colorMode != ColorRenderingMode::nonLinear) text += text.empty() ? "linear" : ", linear";
    if (options.rendersAsynchronously) text += text.empty() ? "asynchronous" : ", asynchronous";
    return text;
}

// It draws once layout has given it a size.
void Canvas::expand(detail::Expansion& expansion) const {
    const auto size = expansion.layoutSize();
    if (!size) return;
    GraphicsContext context(*size, expansion.environment().get<DisplayScaleKey>());
    // Without a renderer the canvas still resolves, to a recording made from an untouched context.
    if (renderer) renderer(context, *size);
    expansion.setResolved(CanvasRecording{*size, context.displayScale(), context.commands()});
}

} // namespace ui
