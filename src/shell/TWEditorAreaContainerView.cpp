/*
 * Arranges one editor page in two alternative ways and leaves the choice between them to the
 * adaptive container. The constructors turn the builder functions into views once; body() then
 * only copies those views into two closures, one for a row and one for a scrolling column. Both
 * closures use the same split view, which leaves the direction to the stack around it.
 */
#include "shell/TWEditorAreaContainerView.hpp"

#include "controls/layout/TWEditorAdaptiveContainerView.hpp"
#include "controls/layout/TWEditorAreaClipShape.hpp"
#include "controls/layout/TWEditorPanelContainers.hpp"
#include "controls/layout/TWScrollView.hpp"
#include "controls/layout/TWViewBuilders.hpp"

namespace ZRTonewrightUI {

// Members are initialised in the order they are declared, not the order listed here, so moving the
// fields would change which form is built first.
TWEditorAreaSidePanels::TWEditorAreaSidePanels(const std::function<ui::View()>& regular,
                                               const std::function<ui::View()>& alternative)
    : regularView(built(regular)), alternativeView(built(alternative)) {}

TWEditorSplitSidePanelView::TWEditorSplitSidePanelView(const std::function<ui::View()>& content,
                                                       const std::function<ui::View()>& panel)
    : contentView(built(content)), panelView(built(panel)) {}

// A Group adds no direction of its own, which lets the same pair sit in an HStack or a VStack.
// Priority 1 is above the default of 0, so the panel gets what the content leaves.
ui::View TWEditorSplitSidePanelView::body(ui::Context&) const {
    return ui::Group({contentView.layoutPriority(1), panelView});
}

// The side panels arrive already built as an argument, so the main editor is built after them.
TWEditorAreaContainerView::TWEditorAreaContainerView(TWVerticalSizeClass vertical, TWHorizontalSizeClass horizontal,
                                                     TWEditorAreaSidePanels panels, const std::function<ui::View()>& main)
    : verticalThreshold(vertical),
      horizontalThreshold(horizontal),
      sidePanels(std::move(panels)),
      mainEditor(built(main)) {}

ui::View TWEditorAreaContainerView::body(ui::Context&) const {
    const auto main = mainEditor;
    const auto regular = sidePanels.regularView;
    const auto alternative = sidePanels.alternativeView;
    // The closures capture copies of the views rather than this, so they stay valid apart from
    // this struct. Each takes only the panel form that its arrangement shows.
    const auto sideBySide = [main, regular] {
        const TWEditorSplitSidePanelView split(returning(ui::View(TWEditorMainRegularContentView{main})),
                                               returning(ui::View(TWEditorSidePanelRegularContentView{regular})));
        return editorAreaClipShape(ui::HStack(ui::alignment::vCenter, 0, {split}));
    };
    const auto stacked = [main, alternative] {
        const TWEditorSplitSidePanelView split(returning(ui::View(TWEditorMainNarrowContainerView(returning(main)))),
                                               returning(ui::View(TWEditorSidePanelNarrowContentView{alternative})));
        // The clip is applied to the whole column inside the scroll view, so the clipped shape
        // moves with the content as it scrolls.
        const auto clipped = editorAreaClipShape(ui::VStack(ui::alignment::hCenter, 0, {split}));
        return ui::View(TWScrollView{returning(clipped)});
    };
    return TWEditorAdaptiveContainerView{.verticalThreshold = verticalThreshold,
                                         .horizontalThreshold = horizontalThreshold,
                                         .horizontalSplitContent = sideBySide,
                                         .verticalSplitContent = stacked};
}

} // namespace ZRTonewrightUI
