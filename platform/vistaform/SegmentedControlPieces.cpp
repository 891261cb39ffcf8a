/*
 * Draws two shared parts of a segmented control: the line between segments and the ground behind
 * them. The divider first decides whether it has a place in the row, then whether it is seen
 * there, and its body turns the first answer into a view or nothing and the second into opacity.
 */
#include "vistaform/SegmentedControlPieces.hpp"

namespace ZRVistaformControls {

bool DefaultSegmentedControlDivider::takesPlace() const {
    // The sign test must come first: cast to size_t, -1 would wrap to 0 with the + 1 and pass.
    // Adding on the left also keeps an itemCount of 0 from wrapping, as itemCount - 1 would.
    return index >= 0 && static_cast<std::size_t>(index) + 1 < itemCount;
}

bool DefaultSegmentedControlDivider::isVisible() const {
    return takesPlace() && index != selectedIndex && index + 1 != selectedIndex;
}

std::string DefaultSegmentedControlDivider::describe() const {
    return std::to_string(index) + " of " + std::to_string(itemCount) + ", selected " + std::to_string(selectedIndex) +
           (isVisible() ? ", shown" : ", hidden");
}

ui::View DefaultSegmentedControlDivider::body(ui::Context&) const {
    if (!takesPlace()) return ui::EmptyView();
    const ui::Paint paint = fade ? ui::Paint(ui::LinearGradient({color.opacity(0), color, color.opacity(0)},
                                                               ui::UnitPoint::top(), ui::UnitPoint::bottom()))
                                 : ui::Paint(color);
    auto line = ui::Rectangle()
                    .fill(paint)
                    .frame(width, height)
                    .opacity(isVisible() ? 1 : 0)
                    .allowsHitTesting(false)
                    .accessibilityHidden(true);
    // The animation is keyed to visibility, not to selectedIndex, so a selection change elsewhere
    // in the row leaves this line's key as it was.
    if (animated) return std::move(line).animation("easeInOut", ui::AnyEquatable(isVisible()));
    return line;
}

std::string SegmentedGroupEffect::describe() const { return color.description() + ", radius " + ui::describeValue(cornerRadius); }

ui::View SegmentedGroupEffect::body(ui::Context&) const {
    return ui::RoundedRectangle(cornerRadius, ui::RoundedCornerStyle::continuous)
        .fill(ui::Paint(color).innerShadow(ui::Color::black().opacity(0.35), 1, 0, 0.5))
        .accessibilityHidden(true);
}

} // namespace ZRVistaformControls
