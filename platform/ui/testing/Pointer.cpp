/*
 * Builds pointer events for clicks, drags, single presses and wheel scrolls and hands them one at
 * a time to the host's input handler. Every helper goes through send, which counts time from the
 * handler's last timestamp, so no clock is read. Nothing here remembers an open press: after
 * mouseDown the caller has to send mouseUp or cancelPointer.
 */
#include "ui/testing/Pointer.hpp"

#include <algorithm>

namespace ui::testing {

namespace {

// The wait before a fresh press has to stay longer than the double click interval, and
// betweenClicks shorter, or separate calls merge and counted clicks fall apart.
constexpr double betweenCalls = 1.0;
constexpr double betweenClicks = 0.1;
constexpr double betweenMoves = 0.01;

bool send(ViewHost& host, PointerPhase phase, Point point, double after, EventModifiers modifiers = EventModifiers::none,
          Size delta = {}) {
    auto& input = host.pointerInput();
    PointerEvent event;
    event.phase = phase;
    event.location = point;
    // Moves carry no button even in the middle of a drag; down, up and cancel name the primary
    // one.
    event.button = phase == PointerPhase::move || phase == PointerPhase::scroll ? PointerButton::none : PointerButton::primary;
    event.modifiers = modifiers;
    event.timestamp = input.lastTimestamp() + after;
    event.scrollDelta = delta;
    return input.handle(event);
}

} // namespace

Point centre(const NodePtr& node) { return pointIn(node, UnitPoint::center()); }

Point pointIn(const NodePtr& node, UnitPoint unit) {
    // A null node yields the default point rather than an error, so check the node before clicking
    // there.
    if (!node) return {};
    const Rect frame = node->frame();
    return {frame.origin.x + unit.x * frame.size.width, frame.origin.y + unit.y * frame.size.height};
}

bool click(ViewHost& host, Point point, int count, EventModifiers modifiers) {
    bool taken = false;
    for (int index = 0; index < count; ++index) {
        // send stands left of || so that the event still goes out once taken is true; swapped,
        // short-circuiting would drop it.
        taken = send(host, PointerPhase::down, point, index == 0 ? betweenCalls : betweenClicks, modifiers) || taken;
        taken = send(host, PointerPhase::up, point, betweenMoves, modifiers) || taken;
    }
    return taken;
}

bool dragFrom(ViewHost& host, Point from, Point to, int steps, EventModifiers modifiers) {
    bool taken = send(host, PointerPhase::down, from, betweenCalls, modifiers);
    steps = std::max(steps, 1);
    for (int step = 1; step <= steps; ++step) {
        // From x = 10 to 60 in 4 steps, the moves land on 22.5, 35, 47.5 and 60, so the release
        // repeats the last point.
        const double t = static_cast<double>(step) / steps;
        const Point at{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        taken = send(host, PointerPhase::move, at, betweenMoves, modifiers) || taken;
    }
    return send(host, PointerPhase::up, to, betweenMoves, modifiers) || taken;
}

bool mouseDown(ViewHost& host, Point point, EventModifiers modifiers) {
    return send(host, PointerPhase::down, point, betweenCalls, modifiers);
}
bool moveMouse(ViewHost& host, Point point, EventModifiers modifiers) {
    return send(host, PointerPhase::move, point, betweenMoves, modifiers);
}
bool mouseUp(ViewHost& host, Point point, EventModifiers modifiers) {
    return send(host, PointerPhase::up, point, betweenMoves, modifiers);
}
bool cancelPointer(ViewHost& host) { return send(host, PointerPhase::cancel, {}, betweenMoves); }
bool scrollWheel(ViewHost& host, Point point, Size delta) {
    return send(host, PointerPhase::scroll, point, betweenMoves, EventModifiers::none, delta);
}

} // namespace ui::testing
