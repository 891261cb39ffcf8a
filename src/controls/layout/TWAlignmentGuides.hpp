#pragma once
// Alignment guides shared across separate stacks, so views that align on one line up with each
// other, and an overlay placed by anchor points.

#include <string_view>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// Vertical; defaults to the view's vertical centre. Lines variation icons up across rows.
struct VariationIconCenter {
    static constexpr std::string_view name = "variationIconCenter";
    static double defaultValue(const ui::ViewDimensions& dimensions) { return dimensions.height / 2; }
};

// Vertical; defaults to the view's first text baseline. Lines dividers up with labels.
struct VerticalDividerToLabelAlignment {
    static constexpr std::string_view name = "verticalDividerToLabel";
    static double defaultValue(const ui::ViewDimensions& dimensions) { return dimensions.firstBaseline(); }
};

// One identifier for a horizontal and a vertical guide; defaults to 0.
struct TWOverlayAlignmentGuide {
    static constexpr std::string_view name = "overlayAlignmentGuide";
    static double defaultValue(const ui::ViewDimensions&) { return 0; }
};

ui::VerticalAlignment variationIconCenter();
ui::VerticalAlignment verticalDividerToLabel();

// Places `overlay` so that its anchor point (overlayHorizontal, overlayVertical) lies on the base
// view's anchor point (baseHorizontal, baseVertical); the overlay takes no room in the layout.
ui::View overlayWithAlignmentGuides(const ui::View& base, ui::HorizontalAlignment baseHorizontal,
                                    ui::VerticalAlignment baseVertical, ui::HorizontalAlignment overlayHorizontal,
                                    ui::VerticalAlignment overlayVertical, const ui::View& overlay);

} // namespace ZRTonewrightUI
