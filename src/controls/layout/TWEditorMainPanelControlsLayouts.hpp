#pragma once
// The arrangements of controls inside a side panel: two columns of 114 points after a 12-point
// gap (240 in all, the panel's minimum width), the main-panel form of a top-left, a bottom-left
// and a right group, and its one-row compact form for the stacked arrangement.

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// Each column's views are centred in it, spacing 0; a column is 114 wide whatever they measure.
struct TWEditorMainPanelControlsViewLayout {
    ui::View leftViews;
    ui::View rightViews;

    TWEditorMainPanelControlsViewLayout(const std::function<ui::View()>& makeLeftViews,
                                        const std::function<ui::View()>& makeRightViews)
        : leftViews(makeLeftViews()), rightViews(makeRightViews()) {}

    ui::View body(ui::Context& ctx) const;
};

// The two left controls at the top and the foot of their column; the right views as they are.
struct TWEditorMainPanelControlsView {
    ui::View topLeftView;
    ui::View bottomLeftView;
    ui::View rightViews;

    TWEditorMainPanelControlsView(const std::function<ui::View()>& makeTopLeftView,
                                  const std::function<ui::View()>& makeBottomLeftView,
                                  const std::function<ui::View()>& makeRightViews)
        : topLeftView(makeTopLeftView()), bottomLeftView(makeBottomLeftView()), rightViews(makeRightViews()) {}

    ui::View body(ui::Context& ctx) const;
};

// One row, top-aligned, 158 points high; the views are built each time the row is.
struct TWEditorMainPanelControlsCompactView {
    std::function<ui::View()> leftView;
    std::function<ui::View()> middleView;
    std::function<ui::View()> rightView;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
