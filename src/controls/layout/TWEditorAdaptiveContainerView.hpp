#pragma once
// Shows one of two arrangements of the same content: `horizontalSplitContent` for ample space,
// `verticalSplitContent` for scarce space. Ample means the horizontal class is above the
// horizontal threshold and the vertical class above the vertical one; a threshold at the top of
// its scale places no condition on its axis. Switching is never animated.
//
//   TWEditorAdaptiveContainerView{.horizontalThreshold = TWHorizontalSizeClass::medium,
//                                 .horizontalSplitContent = [] { return sideBySide(); },
//                                 .verticalSplitContent = [] { return stacked(); }}

#include <functional>

#include "controls/layout/TWSizeClass.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWEditorAdaptiveContainerView {
    TWVerticalSizeClass verticalThreshold = TWVerticalSizeClass::regular;
    TWHorizontalSizeClass horizontalThreshold;
    std::function<ui::View()> horizontalSplitContent;
    std::function<ui::View()> verticalSplitContent;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
