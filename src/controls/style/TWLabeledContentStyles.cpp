/*
 * Arranges a control's label and content in stacks, always label first, and fixes or bounds the
 * size of the menu picker variants.
 */
#include "controls/style/TWLabeledContentStyles.hpp"

#include "controls/layout/TWPaddingModifiers.hpp"

namespace ZRTonewrightUI {

ui::View TWVerticalLabeledContentStyle::makeBody(const ui::LabeledContentStyleConfiguration& configuration) const {
    return ui::VStack(alignment_, spacing_, {configuration.label, configuration.content});
}

ui::View TWMenuPickerHorizontalLabelStyle::makeBody(const ui::LabeledContentStyleConfiguration& configuration) const {
    // The padding comes before the frame, so its 8 points count within the 32-point height and
    // leave 24 for the row. The width stays open.
    return ui::HStack(ui::alignment::vCenter, spacing_, {configuration.label, configuration.content})
        .padding(ui::Edges::top, 8)
        .frame(std::nullopt, 32)
        .accessibilityElement(ui::AccessibilityChildBehavior::combine);
}

ui::View TWMenuPickerHorizontalSpacedLabelStyle::makeBody(
    const ui::LabeledContentStyleConfiguration& configuration) const {
    // Spacing is 0 because the spacer between the two makes the gap.
    return ui::HStack(ui::alignment::vCenter, 0, {configuration.label, ui::Spacer(), configuration.content})
        .padding(ui::Edges::top, 8)
        .frame(std::nullopt, 32);
}

ui::View TWMenuPickerVerticalCenteredLabelStyle::makeBody(
    const ui::LabeledContentStyleConfiguration& configuration) const {
    const ui::View stacked = ui::VStack(ui::alignment::hCenter, 1, {configuration.label, configuration.content});
    // The paddings lie inside the 90 by 50 minimum, and larger content can still grow past it.
    return defaultBottomPadding(defaultTopPadding(stacked)).frame(ui::FlexibleFrame{.minWidth = 90, .minHeight = 50});
}

} // namespace ZRTonewrightUI
