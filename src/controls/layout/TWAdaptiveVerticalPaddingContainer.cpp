/*
 * Stacks a spacer, the content and a second spacer with no gap of its own, so the padding seen is
 * exactly what the spacers choose from the vertical size class.
 */
#include "controls/layout/TWAdaptiveVerticalPaddingContainer.hpp"

#include "controls/layout/TWDynamicSpacers.hpp"

namespace ZRTonewrightUI {

ui::View TWAdaptiveVerticalPaddingContainer::body(ui::Context&) const {
    return ui::VStack(ui::alignment::hCenter, 0,
                      {
                          TWDynamicVSpacerView{topMinHeight, topMaxHeight},
                          content.frame(ui::FlexibleFrame{.minHeight = 80, .maxHeight = 230}).layoutPriority(3),
                          TWDynamicVSpacerView{bottomMinHeight, bottomMaxHeight},
                      });
}

} // namespace ZRTonewrightUI
