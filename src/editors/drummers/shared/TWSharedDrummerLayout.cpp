/*
 * Builds a drummer's main page from six caller-supplied builders, a left and a right one for three
 * rows. body runs the builders, wraps each pair through gridRow, which puts the cells in their
 * column views and tags the row with an accessibility identifier, and sets the finished grid
 * beside dividerColumn. The identifier sets are shared constants that a caller passes in along
 * with the builders.
 */
#include "editors/drummers/shared/TWSharedDrummerLayout.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/layout/TWAlignmentGuides.hpp"
#include "controls/layout/TWDividers.hpp"
#include "controls/layout/TWDynamicSpacers.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/layout/TWViewBuilders.hpp"
#include "editors/drummers/shared/TWDrummerGridRowViews.hpp"

namespace ZRTonewrightUI {

namespace ax = ZRAccessibility;

// Created on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const TWSharedDrummerLayoutAccessibilityIdentifiers& TWSharedDrummerLayoutAccessibilityIdentifiers::electronicDrummer() {
    static const TWSharedDrummerLayoutAccessibilityIdentifiers identifiers{"perc", "systems", "accents"};
    return identifiers;
}

const TWSharedDrummerLayoutAccessibilityIdentifiers& TWSharedDrummerLayoutAccessibilityIdentifiers::percussion() {
    static const TWSharedDrummerLayoutAccessibilityIdentifiers identifiers{"perc", "systems", "accents"};
    return identifiers;
}

namespace {

// Takes both cells by value and moves them into the column views. The row aligns on the variation
// icon's centre guide rather than the plain vertical centre, and the identifier covers the whole
// row as an area.
ui::View gridRow(const std::string& identifier, ui::View left, ui::View right) {
    return ui::View(ui::GridRow(variationIconCenter(), {TWDrummerGridRowFirstColumnView{std::move(left)},
                                                        TWDrummerGridRowSecondColumnView{std::move(right)}}))
        .modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::area));
}

// Spacers at both ends and in the middle keep the two dividers off the column's ends.
ui::View dividerColumn() {
    const auto divider = [] { return ui::View(ui::HStack(ui::alignment::vCenter, 0, {TWEditorViewDivider{}})); };
    return ui::VStack(ui::alignment::hCenter, 0, {TWVSpacer{}, divider(), TWVSpacer{}, divider(), TWVSpacer{}});
}

} // namespace

ui::View TWSharedDrummerLayout::body(ui::Context& ctx) const {
    const auto horizontal = ctx.environment<TWHorizontalSizeClassKey>();
    const auto vertical = ctx.environment<TWVerticalSizeClassKey>();
    // The last picker keeps clear of the page's foot unless there is room to spare.
    const double bottomPadding = vertical < TWVerticalSizeClass::regular || horizontal < TWHorizontalSizeClass::large ? 3 : 0;
    // A regular-height page of large width gets a bottom padding of 0, while the same height at
    // medium width gets 3.
    const auto& ids = accessibilityIdentifiers;
    auto grid = ui::Grid(ui::Alignment::center(), 0, 0,
                         {gridRow(ids.top, built(topLeft), built(topRight)), TWGridRowEditorViewDivider{},
                          gridRow(ids.center, built(centerLeft), built(centerRight)), TWGridRowEditorViewDivider{},
                          gridRow(ids.bottom, built(bottomLeft), built(bottomRight).padding(ui::Edges::bottom, bottomPadding))});
    return ui::HStack(ui::alignment::vCenter, 0, {ui::View(std::move(grid)), dividerColumn()});
}

} // namespace ZRTonewrightUI
