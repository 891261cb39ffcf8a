#pragma once
// Pointer input by point for tests: events sent through the host's pointerInput(), as a platform
// bridge sends them, at window coordinates. Each helper stamps its events after the last one the
// host saw: separate calls are a second apart (never one double click), the clicks of one call
// a tenth of a second apart. Each returns whether a view took its events.
//
//   ui::testing::click(host, ui::testing::centre(button));
//   ui::testing::dragFrom(host, {10, 5}, {60, 5});

#include "ui/PointerInput.hpp"
#include "ui/ViewHost.hpp"

namespace ui::testing {

// The centre of the node's frame, or a point of it given as a unit point.
Point centre(const NodePtr& node);
Point pointIn(const NodePtr& node, UnitPoint unit);

// `count` presses and releases in a row at `point` (2: a double click).
bool click(ViewHost& host, Point point, int count = 1, EventModifiers modifiers = EventModifiers::none);
// A press at `from`, moves in `steps` equal steps to `to`, and a release there.
bool dragFrom(ViewHost& host, Point from, Point to, int steps = 4, EventModifiers modifiers = EventModifiers::none);
// The parts of a press, for tests that change the tree in between.
bool mouseDown(ViewHost& host, Point point, EventModifiers modifiers = EventModifiers::none);
bool moveMouse(ViewHost& host, Point point, EventModifiers modifiers = EventModifiers::none);
bool mouseUp(ViewHost& host, Point point, EventModifiers modifiers = EventModifiers::none);
bool cancelPointer(ViewHost& host);
// A wheel scroll at `point`; a positive height brings content from above into view.
bool scrollWheel(ViewHost& host, Point point, Size delta);

} // namespace ui::testing
