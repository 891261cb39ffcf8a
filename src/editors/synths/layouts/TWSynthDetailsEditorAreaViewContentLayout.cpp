/*
 * Arranges a synth details page as a header carrying the more menu, a top row, free space, a
 * middle headline and a bottom row. The constructor stores finished views and the two optional
 * headline texts, and the body decides from those texts what is shown. The two headlines differ
 * when absent: the top one is left out of the header, while the middle one is built and hidden.
 */
#include "editors/synths/layouts/TWSynthDetailsEditorAreaViewContentLayout.hpp"

#include "controls/TWEditorControlLabelView.hpp"
#include "controls/layout/TWAdaptiveVerticalPaddingContainer.hpp"
#include "controls/layout/TWAlignmentGuides.hpp"
#include "controls/layout/TWPaddingModifiers.hpp"
#include "controls/layout/TWViewBuilders.hpp"
#include "controls/layout/TWViewHelpers.hpp"

namespace ZRTonewrightUI {

namespace {

constexpr double bottomGap = 12;

ui::View headline(const std::string& text) { return semiboldFontWeight(TWEditorControlLabelView(text)); }

} // namespace

TWSynthDetailsEditorAreaViewContentLayout::TWSynthDetailsEditorAreaViewContentLayout(const std::function<ui::View()>& makeTop,
                                                                                     const std::function<ui::View()>& makeBottom,
                                                                                     const std::function<ui::View()>& makeMoreMenu,
                                                                                     std::optional<std::string> topHeadline,
                                                                                     std::optional<std::string> middleHeadline)
    : top(built(makeTop)), bottom(built(makeBottom)), moreMenu(built(makeMoreMenu)), topHeadlineString(std::move(topHeadline)),
      middleHeadlineString(std::move(middleHeadline)) {}

ui::View TWSynthDetailsEditorAreaViewContentLayout::body(ui::Context&) const {
    // Without a headline the header is an empty stack, still stretched to the full width so that
    // the menu row laid over it has the whole page width to work with.
    std::vector<ui::View> headerItems;
    if (topHeadlineString) headerItems.push_back(defaultTopPadding(headline(*topHeadlineString)));
    const ui::View header = ui::View(ui::HStack(ui::alignment::vCenter, 0, std::move(headerItems))).frame(ui::FlexibleFrame{.maxWidth = ui::infinity});
    const ui::View moreMenuRow = defaultSynthEditorHorizontalPadding(ui::HStack(ui::alignment::vCenter, 0, {ui::Spacer(), moreMenu}));
    // The menu is an overlay rather than a stack item, so its height does not push the top row
    // down. The guides pair a text baseline with a vertical centre, which lines the menu up with
    // the headline's text.
    const ui::View headerWithMenu = overlayWithAlignmentGuides(header, ui::alignment::hCenter, ui::alignment::firstTextBaseline,
                                                               ui::alignment::hCenter, ui::alignment::vCenter, moreMenuRow);
    const ui::View middle = hidden(headline(middleHeadlineString.value_or("")), !middleHeadlineString.has_value());
    // The zero-minimum spacer absorbs the free height. The last one has 12 as both minimum and
    // maximum, so it stays at 12; with the container's 0 to 24, the bottom row ends 12 to 36 above
    // the page's edge.
    const ui::View content = ui::VStack(ui::alignment::hCenter, 0,
                                        {
                                            headerWithMenu,
                                            ui::HStack(ui::alignment::top, 0, {top}),
                                            ui::Spacer(0),
                                            middle,
                                            ui::HStack(ui::alignment::vCenter, 0, {bottom}),
                                            ui::View(ui::Spacer(bottomGap)).frame(ui::FlexibleFrame{.maxHeight = bottomGap}),
                                        });
    return ui::View(TWAdaptiveVerticalPaddingContainer{.topMinHeight = 12, .topMaxHeight = 24, .bottomMinHeight = 0, .bottomMaxHeight = 24,
                                                       .content = content})
        .frame(ui::FlexibleFrame{.maxHeight = ui::infinity});
}

} // namespace ZRTonewrightUI
