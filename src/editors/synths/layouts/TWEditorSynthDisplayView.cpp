/*
 * Stacks a top row, a divider and a display section into a page that fills the space it is
 * offered. The constructor turns the four builders into stored views, and the body wraps two of
 * them as builders again because the more-menu container takes builders.
 */
#include "editors/synths/layouts/TWEditorSynthDisplayView.hpp"

#include "controls/layout/TWDividers.hpp"
#include "controls/layout/TWEditorMoreMenuZStackLayout.hpp"
#include "controls/layout/TWPaddingModifiers.hpp"
#include "controls/layout/TWViewBuilders.hpp"

namespace ZRTonewrightUI {

TWEditorSynthDisplayView::TWEditorSynthDisplayView(const std::function<ui::View()>& makeTop, const std::function<ui::View()>& makeMiddle,
                                                   const std::function<ui::View()>& makeDisplay,
                                                   const std::function<ui::View()>& makeMoreMenu)
    : top(built(makeTop)), middle(built(makeMiddle)), display(built(makeDisplay)), moreMenu(built(makeMoreMenu)) {}

// Ideal heights at the minimums: a page that offers no height (a scrolled one) still shows the
// display section whole rather than a display of the canvas's own few points.
ui::View TWEditorSynthDisplayView::body(ui::Context&) const {
    // The top row can give up height from 76 down to 57 when the section below claims its share
    // first.
    const ui::View topRow = ui::View(TWEditorMoreMenuZStackLayout(returning(top), returning(moreMenu)))
                                .frame(ui::FlexibleFrame{.minHeight = 57, .maxHeight = 76});
    // At the minimum of 153, the paddings of 8, 5 and 10 and the display's 73 leave 57 for the
    // middle row. The priority lets this section grow towards 201 before the top row gets more
    // than its minimum.
    const ui::View section = defaultSynthEditorHorizontalPadding(
                                 ui::VStack(ui::alignment::hCenter, 0,
                                            {
                                                middle.padding(ui::Edges::top, 8).padding(ui::Edges::bottom, 5),
                                                display.frame(ui::FlexibleFrame{.minHeight = 73, .idealHeight = 73}).padding(ui::Edges::bottom, 10),
                                            }))
                                 .frame(ui::FlexibleFrame{.minHeight = 153, .idealHeight = 153, .maxHeight = 201})
                                 .layoutPriority(1);
    return ui::View(ui::VStack(ui::alignment::hCenter, 0, {topRow, TWEditorViewDivider{}, section}))
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity});
}

} // namespace ZRTonewrightUI
