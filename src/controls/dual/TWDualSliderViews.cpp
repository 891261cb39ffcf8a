/*
 * Translates the library's slider edit into the view model's boundary, treating whatever is not
 * upper as lower.
 */
#include "controls/dual/TWDualSliderViews.hpp"

namespace ZRTonewrightUI {

TWDualSliderBoundary boundaryOf(ZRVistaformControls::DualSliderEdit edit) {
    return edit == ZRVistaformControls::DualSliderEdit::upper ? TWDualSliderBoundary::upper : TWDualSliderBoundary::lower;
}

} // namespace ZRTonewrightUI
