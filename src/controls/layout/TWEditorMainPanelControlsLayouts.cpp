/*
 * Places controls in a side panel. The main-panel form groups its left controls and passes on to
 * the two-column layout, which wraps its columns in the padded container; the compact form is a
 * plain row that bypasses both.
 */
#include "controls/layout/TWEditorMainPanelControlsLayouts.hpp"

#include "controls/layout/TWEditorPanelContainers.hpp"
#include "controls/layout/TWLayoutDefinition.hpp"
#include "controls/layout/TWViewBuilders.hpp"

namespace ZRTonewrightUI {

namespace {

// 90 + 24 = 114, and 12 + 114 + 114 = 240, so a wider column would overflow a panel at its minimum
// width.
constexpr double columnWidth = TWLayoutDeskora::controlColumnWidth + 24;

ui::View column(const ui::View& views) {
    return ui::VStack(ui::alignment::hCenter, 0, {views}).frame(columnWidth, std::nullopt);
}

} // namespace

ui::View TWEditorMainPanelControlsViewLayout::body(ui::Context&) const {
    // In a panel 260 wide the fixed parts take 240 and the last spacer 10; leading alignment
    // leaves the other 10 at the right.
    const ui::View columns =
        ui::HStack(ui::alignment::vCenter, 0,
                   {
                       ui::Color::clear().frame(12, std::nullopt),
                       column(leftViews),
                       column(rightViews),
                       ui::Spacer(0).frame(ui::FlexibleFrame{.maxWidth = 10}),
                   })
            .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()});
    return TWEditorSidePanelControlsContainerView{columns};
}

ui::View TWEditorMainPanelControlsView::body(ui::Context&) const {
    // The spacer separates the two controls only when the column is offered more height than they
    // need.
    const ui::View left = ui::Group({topLeftView, ui::Spacer(0), bottomLeftView});
    return TWEditorMainPanelControlsViewLayout(returning(left), returning(rightViews));
}

ui::View TWEditorMainPanelControlsCompactView::body(ui::Context&) const {
    return ui::HStack(ui::alignment::top, 10,
                      {
                          built(leftView),
                          built(middleView),
                          ui::VStack(ui::alignment::hCenter, std::nullopt, {built(rightView)}),
                      })
        .frame(std::nullopt, 158);
}

} // namespace ZRTonewrightUI
