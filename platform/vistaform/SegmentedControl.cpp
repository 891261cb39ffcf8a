/*
 * Hands the segments, the selection binding and the editing callback to the style in the
 * environment and returns the row it makes. Picks are written by the style through the
 * configuration, so nothing here changes the selection.
 */
#include "vistaform/SegmentedControl.hpp"

#include "vistaform/DefaultSegmentedControlStyle.hpp"

namespace ZRVistaformControls {

SegmentedControlStyleKey::Value SegmentedControlStyleKey::defaultValue() {
    static const Value style = std::make_shared<const DefaultSegmentedControlStyle>();
    return style;
}

std::string SegmentedControl::describe() const {
    return ui::describeValue(title) + ", " + std::to_string(items.size()) + " items, selection: " +
           std::to_string(selection.get());
}

ui::View SegmentedControl::body(ui::Context& ctx) const {
    const auto style = ctx.environment<SegmentedControlStyleKey>();
    // Editing callbacks are optional for callers; styles may call them unconditionally.
    auto editing = onEditingChanged ? onEditingChanged : [](bool) {};
    auto row = style->makeBody(SegmentedControlStyleConfiguration{items, selection, std::move(editing)})
                   .accessibilityElement(ui::AccessibilityChildBehavior::contain);
    // An empty title sets no label at all, rather than giving the row an empty name.
    if (!title.empty()) return std::move(row).accessibilityLabel(title);
    return row;
}

} // namespace ZRVistaformControls
