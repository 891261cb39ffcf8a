/*
 * Lays out the two columns of a drummer grid row and the strip of toggle buttons, wrapping content
 * that the caller supplies.
 */
#include "editors/drummers/shared/TWDrummerGridRowViews.hpp"

#include "controls/layout/TWDynamicSpacers.hpp"
#include "controls/layout/TWViewBuilders.hpp"

namespace ZRTonewrightUI {

ui::View TWDrummerGridRowFirstColumnView::body(ui::Context&) const {
    return TWSpacerContainerView(ui::Alignment::center(), returning(content));
}

// The unlimited maximum width lets this column grow into whatever space the row offers it.
ui::View TWDrummerGridRowSecondColumnView::body(ui::Context&) const {
    return ui::View(ui::HStack(ui::alignment::vCenter, 0, {content})).frame(ui::FlexibleFrame{.maxWidth = ui::infinity});
}

ui::View TWSharedDrummerToggleButtonsLayoutView::body(ui::Context&) const {
    return ui::View(ui::HStack(ui::alignment::vCenter, 16, {built(content)}))
        .padding(ui::Edges::horizontal, 24)
        .accessibilityElement(ui::AccessibilityChildBehavior::contain);
}

} // namespace ZRTonewrightUI
