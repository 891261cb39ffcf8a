#pragma once
// How a popover's content is presented. `automatic` is where a presenter starts before it knows
// its surroundings; `sheet` is a modal sheet, which needs its own Done button; `popover` is an
// attached popover, closed by a click outside it.

#include <cstdint>

namespace ZRVistaformControls {

enum class PresentationStyle : std::uint8_t {
    automatic = 0,
    sheet = 1,
    popover = 2,
};

} // namespace ZRVistaformControls
