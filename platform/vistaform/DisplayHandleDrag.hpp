#pragma once
// The drag of a display's handle: one edit of one coordinate from the press to the release. The
// coordinate moves by the pointer's travel: `span` points of travel cross its whole range.

#include <memory>
#include <optional>

#include "ui/ui.hpp"
#include "vistaform/ValueConfiguration.hpp"

namespace ZRVistaformControls {

struct DisplayHandleDragSession {
    struct Open {
        ui::Point start;
        ValueConfiguration coordinate;
        double startFraction;
    };
    std::optional<Open> open;
};

enum class DisplayDragAxis : std::uint8_t { horizontal, vertical };

// Upward travel raises a vertical coordinate.
ui::DragGesture displayHandleDrag(std::shared_ptr<DisplayHandleDragSession> session, ValueConfiguration coordinate, DisplayDragAxis axis,
                                  double span);

} // namespace ZRVistaformControls
