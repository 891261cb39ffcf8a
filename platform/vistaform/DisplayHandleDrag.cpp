/*
 * Turns a handle's drag into one edit of a coordinate, using three closures that share the
 * session's open edit: one begins it, one moves it, one ends it.
 */
#include "vistaform/DisplayHandleDrag.hpp"

#include "vistaform/HeldDrag.hpp"
#include "vistaform/Numeric.hpp"

namespace ZRVistaformControls {

ui::DragGesture displayHandleDrag(std::shared_ptr<DisplayHandleDragSession> session, ValueConfiguration coordinate, DisplayDragAxis axis,
                                  double span) {
    return heldDrag(
        std::move(session),
        [coordinate](const ui::DragValue& value, DisplayHandleDragSession& held) {
            // The copied coordinate lets later moves and the end reach what the press reached.
            held.open = DisplayHandleDragSession::Open{value.startLocation, coordinate, coordinate.fraction()};
            held.open->coordinate.onEditingChanged(true);
        },
        [axis, span](DisplayHandleDragSession::Open& open, ui::Point location) {
            // Also turns away NaN, which `span <= 0` would let through.
            if (!(span > 0)) return;
            const double travel = axis == DisplayDragAxis::horizontal ? location.x - open.start.x : open.start.y - location.y;
            // Counted from the press, so errors don't add up: 0.25 plus 50 of 200 points gives
            // 0.5.
            const double fraction = clamped(open.startFraction + travel / span, {0.0, 1.0});
            if (fraction != open.coordinate.fraction()) open.coordinate.setFraction(fraction);
        },
        [](DisplayHandleDragSession::Open& open) { open.coordinate.onEditingChanged(false); });
}

} // namespace ZRVistaformControls
