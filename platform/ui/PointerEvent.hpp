#pragma once
// What a platform bridge hands the runtime for the pointer: presses, moves, releases, cancels and
// wheel scrolls, in window coordinates.

#include <cstdint>

#include "ui/EventModifiers.hpp"
#include "ui/Geometry.hpp"

namespace ui {

enum class PointerPhase : std::uint8_t {
    down,
    move,   // with a button held (a drag) or none (hover)
    up,
    cancel, // the platform took the pointer away: what the press began ends without acting
    scroll, // a wheel or trackpad scroll by `scrollDelta`
};

enum class PointerButton : std::uint8_t { none, primary, secondary, middle };

struct PointerEvent {
    PointerPhase phase = PointerPhase::move;
    Point location = {};
    PointerButton button = PointerButton::primary;
    EventModifiers modifiers = EventModifiers::none;
    double timestamp = 0; // seconds, increasing
    // How far the content moves: positive y brings content from above into view (the offset falls).
    Size scrollDelta = {};
};

} // namespace ui
