/*
 * Holds the concrete popover lengths in one stateless object that is created on first use. Both
 * the factory function and the environment default hand out that same object.
 */
#include "performer/TWVariationPickerPopoverMetrics.hpp"

namespace ZRTonewrightUI {
namespace {

struct TWVariationPickerPopoverMetricsDeskora final : TWVariationPickerPopoverMetrics {
    // With the padding of 10 on both sides, idealWidth() gives 332 + 2 * 10 = 352.
    double width() const override { return 332; }
    double spacing() const override { return 8; }
    double padding() const override { return 10; }
    double glyphLeadingPadding() const override { return 9; }
    double glyphSize() const override { return 20; }
    // Measured from the row's edge, so it must be at least glyph padding plus glyph size, or
    // contentSpacing() turns negative. Here it gives 40 - 9 - 20 = 11.
    double contentLeadingAligment() const override { return 40; }
    double contentTrailingPadding() const override { return 22; }
    double cellMinHeight() const override { return 33; }
    double cornerRadius() const override { return 6; }
    double patternVerticalPadding() const override { return 6; }
    double patternHorizontalSpacing() const override { return 8; }
    double patternVerticalSpacing() const override { return 4; }
    double patternCircleSmall() const override { return 4; }
    double patternCircleBig() const override { return 8; }
};

const std::shared_ptr<const TWVariationPickerPopoverMetrics>& kept() {
    static const std::shared_ptr<const TWVariationPickerPopoverMetrics> metrics =
        std::make_shared<const TWVariationPickerPopoverMetricsDeskora>();
    return metrics;
}

} // namespace

const TWVariationPickerPopoverMetrics& TWVariationPickerPopoverMetricsFactory::make() { return *kept(); }

// Returns a shared owner of the kept object, not a copy of the metrics.
TWVariationPickerPopoverMetricsKey::Value TWVariationPickerPopoverMetricsKey::defaultValue() { return kept(); }

} // namespace ZRTonewrightUI
