#pragma once
// A view without end along an axis (a frame of infinite length) is placed as long as the room
// its container has for it there: its guides, without end too, would leave its place and the
// places after it no number.

#include <cmath>

#include "ui/Geometry.hpp"

namespace ui::detail {

inline double withinRoom(double length, double room) { return std::isinf(length) && std::isfinite(room) ? room : length; }

inline Size withinRoom(Size size, Size room) { return {withinRoom(size.width, room.width), withinRoom(size.height, room.height)}; }

} // namespace ui::detail
