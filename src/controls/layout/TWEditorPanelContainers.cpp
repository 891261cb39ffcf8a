/*
 * Sizes main content and side panels for the regular and narrow arrangements. Frames come first
 * and the background last, so the colour fills the whole framed area and not just the controls.
 * Both side panels share one helper and differ only in the height limit they pass.
 */
#include "controls/layout/TWEditorPanelContainers.hpp"

#include "controls/layout/TWAdaptiveVerticalPaddingContainer.hpp"
#include "controls/layout/TWLayoutDefinition.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"

namespace ZRTonewrightUI {

namespace {

using Layout = TWLayoutDeskora;

// The inner frame holds the controls to their column, and the outer one widens the band around it.
// Merging them would let the controls stretch to 460.
ui::View sidePanel(const ui::View& content, std::optional<double> maxHeight) {
    return content
        .frame(ui::FlexibleFrame{.minWidth = Layout::sidePanelMinWidth, .maxWidth = Layout::sidePanelMaxWidth})
        .frame(ui::FlexibleFrame{.maxWidth = Layout::mainEditorMaxWidth, .maxHeight = maxHeight})
        .background(TWColors::editorViewBackground1(), ui::Alignment::center(), ui::Edges::all);
}

} // namespace

ui::View TWEditorMainRegularContentView::body(ui::Context&) const {
    return content
        .frame(ui::FlexibleFrame{.minWidth = Layout::mainEditorMinWidth,
                                 .maxWidth = Layout::mainEditorMaxWidth,
                                 .minHeight = Layout::minHeight})
        .background(TWColors::editorViewBackground2(), ui::Alignment::center(), ui::Edges::all);
}

ui::View TWEditorMainNarrowContainerView::body(ui::Context& ctx) const {
    // Above medium the width is fixed at 460 whatever is offered; otherwise it is only capped, so
    // an offer of 400 can be met.
    const bool wide = ctx.environment<TWHorizontalSizeClassKey>() > TWHorizontalSizeClass::medium;
    const ui::View framed =
        wide ? content.frame(Layout::mainEditorMaxWidth, std::nullopt)
                   .frame(ui::FlexibleFrame{.minHeight = Layout::minHeight})
             : content.frame(ui::FlexibleFrame{.maxWidth = Layout::mainEditorMaxWidth, .minHeight = Layout::minHeight});
    return framed.background(TWColors::editorViewBackground2(), ui::Alignment::center(), ui::Edges::all);
}

// Infinity lets the panel grow to the height offered, while nullopt in the narrow form sets no
// height limit and leaves the height to the content.
ui::View TWEditorSidePanelRegularContentView::body(ui::Context&) const { return sidePanel(content, ui::infinity); }

ui::View TWEditorSidePanelNarrowContentView::body(ui::Context&) const { return sidePanel(content, std::nullopt); }

ui::View TWEditorSidePanelControlsContainerView::body(ui::Context&) const {
    // At vertical class regular the tallest result is 24 + 230 + 24 = 278; below it the spacers
    // hold 12 and 0, giving at most 242. The outer frame takes any height beyond that and leaves
    // it under the controls.
    return ui::View(TWAdaptiveVerticalPaddingContainer{
                        .topMinHeight = Layout::verticalPaddingMin,
                        .topMaxHeight = 24,
                        .bottomMinHeight = 0,
                        .bottomMaxHeight = 24,
                        .content = content,
                    })
        .frame(ui::FlexibleFrame{.maxHeight = ui::infinity, .alignment = ui::Alignment::top()});
}

} // namespace ZRTonewrightUI
