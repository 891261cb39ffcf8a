#pragma once
// The side panel of a details page: feel, speed, dynamics and humanize. Beside the main content
// they stand in two columns (feel over speed, dynamics over humanize), announced as one group;
// below it, in one row of four, or in the two columns where the width is xsmall.

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// The top view at the top of the column, the bottom view 12 points above its foot.
struct TWDetailsEditorSidePanelControlsLeftLayout {
    ui::View topView;
    ui::View bottomView;

    TWDetailsEditorSidePanelControlsLeftLayout(const std::function<ui::View()>& makeTopView,
                                               const std::function<ui::View()>& makeBottomView)
        : topView(makeTopView()), bottomView(makeBottomView()) {}

    ui::View body(ui::Context& ctx) const;
};

// The four controls of the panel, each built once when the panel is created.
struct TWDetailsPanelControls {
    ui::View feelView;
    ui::View speedView;
    ui::View dynamicsView;
    ui::View humanizeView;

    TWDetailsPanelControls(const std::function<ui::View()>& makeFeelView,
                           const std::function<ui::View()>& makeSpeedView,
                           const std::function<ui::View()>& makeDynamicsView,
                           const std::function<ui::View()>& makeHumanizeView)
        : feelView(makeFeelView()),
          speedView(makeSpeedView()),
          dynamicsView(makeDynamicsView()),
          humanizeView(makeHumanizeView()) {}
};

struct TWDetailsEditorSidePanelControlsLayout : TWDetailsPanelControls {
    using TWDetailsPanelControls::TWDetailsPanelControls;

    ui::View body(ui::Context& ctx) const;
};

struct TWEditorDetailsPanelControlsCompactView : TWDetailsPanelControls {
    using TWDetailsPanelControls::TWDetailsPanelControls;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
