#pragma once
// The lengths of the variation popovers, made once for the platform and kept for the process.

#include <memory>

namespace ZRTonewrightUI {

class TWVariationPickerPopoverMetrics {
public:
    virtual ~TWVariationPickerPopoverMetrics() = default;
    virtual double width() const = 0;
    virtual double spacing() const = 0;
    virtual double padding() const = 0;
    virtual double glyphLeadingPadding() const = 0;
    virtual double glyphSize() const = 0;
    virtual double contentLeadingAligment() const = 0;
    virtual double contentTrailingPadding() const = 0;
    virtual double cellMinHeight() const = 0;
    virtual double cornerRadius() const = 0;
    virtual double patternVerticalPadding() const = 0;
    virtual double patternHorizontalSpacing() const = 0;
    virtual double patternVerticalSpacing() const = 0;
    virtual double patternCircleSmall() const = 0;
    virtual double patternCircleBig() const = 0;

    // Between a row's glyph and its content, so the content starts contentLeadingAligment in.
    double contentSpacing() const { return contentLeadingAligment() - glyphLeadingPadding() - glyphSize(); }
    double idealWidth() const { return width() + 2 * padding(); }
};

namespace TWVariationPickerPopoverMetricsFactory {
const TWVariationPickerPopoverMetrics& make();
}

struct TWVariationPickerPopoverMetricsKey {
    using Value = std::shared_ptr<const TWVariationPickerPopoverMetrics>;
    static Value defaultValue();
};

} // namespace ZRTonewrightUI
