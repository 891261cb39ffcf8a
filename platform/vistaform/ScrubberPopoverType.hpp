#pragma once
// Where a scrubber takes typed text. A click on the scrubber opens it; a drag never does.

#include <cstdint>

namespace ZRVistaformControls {

enum class ScrubberPopoverType : std::uint8_t {
    // A popover below the scrubber with its label and a text field holding the value.
    textField = 0,
};

} // namespace ZRVistaformControls
