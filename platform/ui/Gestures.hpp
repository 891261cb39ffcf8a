#pragma once
// Gestures as values: tap, and drag with begin, change and end. Hover is `onHover(bool)`.

#include <functional>

#include "ui/EventModifiers.hpp"
#include "ui/Geometry.hpp"

namespace ui {

struct TapGesture {
    int count = 1;
    std::function<void()> action = {};
};

struct DragValue {
    Point startLocation = {};
    Point location = {};
    EventModifiers modifiers = EventModifiers::none; // held at the latest event
    Size translation() const { return {location.x - startLocation.x, location.y - startLocation.y}; }
};

// A drag whose node goes away mid-gesture still gets onEnded, with the last location seen.
struct DragGesture {
    double minimumDistance = 10;
    std::function<void(const DragValue&)> onBegan = {};
    std::function<void(const DragValue&)> onChanged = {};
    std::function<void(const DragValue&)> onEnded = {};
};

} // namespace ui
