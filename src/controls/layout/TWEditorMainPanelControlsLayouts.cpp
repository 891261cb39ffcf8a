#include "controls/layout/TWEditorMainPanelControlsLayouts.hpp"

#include "controls/layout/TWEditorPanelContainers.hpp"
#include "controls/layout/TWLayoutDefinition.hpp"

namespace ZRTonewrightUI {

namespace {

constexpr double columnWidth = TWLayoutDeskora::controlColumnWidth + 24;

ui::View column(const ui::View& views) {
    return ui::VStack(ui::alignment::hCenter, 0, {views}).frame(columnWidth, std::nullopt);
}

ui::View build(const std::function<ui::View()>& builder) { return builder ? builder() : ui::View(); }

} // namespace

ui::View TWEditorMainPanelControlsViewLayout::body(ui::Context&) const {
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
    const ui::View left = ui::Group({topLeftView, ui::Spacer(0), bottomLeftView});
    const ui::View right = rightViews;
    return TWEditorMainPanelControlsViewLayout([left] { return left; }, [right] { return right; });
}

ui::View TWEditorMainPanelControlsCompactView::body(ui::Context&) const {
    return ui::HStack(ui::alignment::top, 10,
                      {
                          build(leftView),
                          build(middleView),
                          ui::VStack(ui::alignment::hCenter, std::nullopt, {build(rightView)}),
                      })
        .frame(std::nullopt, 158);
}

} // namespace ZRTonewrightUI
