/*
 * Draws lines by fixing one side of a colour at 1 and leaving the other open, so the parent
 * decides the length.
 */
#include "controls/layout/TWDividers.hpp"

#include "controls/style/TWColors.hpp"

namespace ZRTonewrightUI {

ui::View TWEditorViewDivider::body(ui::Context&) const {
    return TWColors::editorViewDivider().frame(std::nullopt, 1);
}

ui::View TWControlDivider::body(ui::Context&) const { return TWColors::divider().frame(1, std::nullopt); }

ui::View TWGridRowEditorViewDivider::body(ui::Context&) const {
    return ui::View(TWEditorViewDivider{}).gridCellUnsizedAxes(ui::Axes::both).layoutPriority(1);
}

} // namespace ZRTonewrightUI
