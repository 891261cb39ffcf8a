/*
 * Supplies the shared vertical guides and pins one view to another by anchor points. Base and
 * overlay both answer to the same custom guide pair, each with its own anchor, and aligning the
 * pair brings the two points together.
 */
#include "controls/layout/TWAlignmentGuides.hpp"

namespace ZRTonewrightUI {

ui::VerticalAlignment variationIconCenter() { return ui::VerticalAlignment::custom<VariationIconCenter>(); }

ui::VerticalAlignment verticalDividerToLabel() {
    return ui::VerticalAlignment::custom<VerticalDividerToLabelAlignment>();
}

ui::View overlayWithAlignmentGuides(const ui::View& base, ui::HorizontalAlignment baseHorizontal,
                                    ui::VerticalAlignment baseVertical, ui::HorizontalAlignment overlayHorizontal,
                                    ui::VerticalAlignment overlayVertical, const ui::View& overlay) {
    // The guide type defaults to 0, so a view that did not set the pair would be aligned by its
    // origin; both views must set it.
    const auto horizontalGuide = ui::HorizontalAlignment::custom<TWOverlayAlignmentGuide>();
    const auto verticalGuide = ui::VerticalAlignment::custom<TWOverlayAlignmentGuide>();
    // The closures keep copies of the alignments, so they stay valid after this function returns.
    const auto anchored = overlay
                              .alignmentGuide(horizontalGuide,
                                              [overlayHorizontal](const ui::ViewDimensions& d) {
                                                  return overlayHorizontal.defaultValue(d);
                                              })
                              .alignmentGuide(verticalGuide, [overlayVertical](const ui::ViewDimensions& d) {
                                  return overlayVertical.defaultValue(d);
                              });
    // With a trailing anchor on a base 100 wide the guide is 100; with a centre anchor on an
    // overlay 20 wide it is 10, so the overlay starts at x = 90.
    return base
        .alignmentGuide(horizontalGuide,
                        [baseHorizontal](const ui::ViewDimensions& d) { return baseHorizontal.defaultValue(d); })
        .alignmentGuide(verticalGuide,
                        [baseVertical](const ui::ViewDimensions& d) { return baseVertical.defaultValue(d); })
        .overlay(anchored, ui::Alignment{horizontalGuide, verticalGuide});
}

} // namespace ZRTonewrightUI
