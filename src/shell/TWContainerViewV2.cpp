/*
 * Picks one of two views that were made beforehand and wraps it in a geometry reader, so the size
 * classes follow the space actually offered. The content type comes from the view model alone; the
 * view keeps no state.
 */
#include "shell/TWContainerViewV2.hpp"

#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"

namespace ZRTonewrightUI {

ui::View TWContainerViewV2::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const bool showsEditor = viewModel->contentType.get() == TWContainerContentType::editor;
    auto content = ui::If(showsEditor, rootEditorView, emptyRegionView);
    // The closure holds its own copy of the chosen view, so it doesn't depend on this function's
    // locals once body has returned.
    return ui::GeometryReader([content = ui::View(content)](const ui::GeometryProxy& proxy) {
        // The accessibility text sizes would not fit the editor's fixed panels.
        return ui::Group({content})
            .dynamicTypeSize(ui::DynamicTypeSize::xSmall, ui::DynamicTypeSize::xxxLarge)
            .menuOrder(ui::MenuOrder::fixed)
            .environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass(proxy.size.width))
            .environment<TWVerticalSizeClassKey>(TWVerticalSizeClass(proxy.size.height))
            .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity})
            .background(TWColors::editorContainerBackground(), ui::Alignment::center(), ui::Edges::all);
    });
}

} // namespace ZRTonewrightUI
