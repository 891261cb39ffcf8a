/*
 * Arranges the four detail controls. The two-column form builds its left column here and hands
 * both columns to the shared main-panel layout; the compact form falls back to that form when the
 * width is xsmall.
 */
#include "controls/layout/TWDetailsSidePanels.hpp"

#include "controls/layout/TWEditorMainPanelControlsLayouts.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/layout/TWViewBuilders.hpp"
#include "texts/AxStrings.hpp"

namespace ZRTonewrightUI {

ui::View TWDetailsEditorSidePanelControlsLeftLayout::body(ui::Context&) const {
    // In the second stack the open spacer takes up the slack and pushes bottomView down, while the
    // last one is capped so the gap at the foot cannot grow.
    return ui::VStack(
        ui::alignment::hCenter, 0,
        {
            ui::VStack(ui::alignment::hCenter, 0, {topView, ui::Spacer(0)}),
            ui::VStack(ui::alignment::hCenter, 0,
                       {ui::Spacer(), bottomView, ui::Spacer(12).frame(ui::FlexibleFrame{.maxHeight = 12})}),
        });
}

ui::View TWDetailsEditorSidePanelControlsLayout::body(ui::Context&) const {
    const ui::View left = TWDetailsEditorSidePanelControlsLeftLayout(returning(feelView), returning(speedView));
    // The spacer drives the two controls to opposite ends of the column and may shrink to nothing.
    const ui::View right = ui::Group({dynamicsView, ui::Spacer(0), humanizeView});
    return ui::View(TWEditorMainPanelControlsViewLayout(returning(left), returning(right)))
        .accessibilityElement(ui::AccessibilityChildBehavior::contain)
        .accessibilityLabel(AxStrings::detailsEditorPanelLabel());
}

ui::View TWEditorDetailsPanelControlsCompactView::body(ui::Context& ctx) const {
    if (ctx.environment<TWHorizontalSizeClassKey>() == TWHorizontalSizeClass::xsmall) {
        // All four parameters have the same type, so swapping two still compiles; keep the order
        // feel, speed, dynamics, humanize.
        return TWDetailsEditorSidePanelControlsLayout(returning(feelView), returning(speedView),
                                                      returning(dynamicsView), returning(humanizeView));
    }
    // The row takes the tops of the two columns first, then their feet.
    return ui::HStack(ui::alignment::top, 10, {feelView, dynamicsView, speedView, humanizeView})
        .frame(std::nullopt, 128);
}

} // namespace ZRTonewrightUI
