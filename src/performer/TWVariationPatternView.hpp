#pragma once
// The dot grid of one variation: a column of circles per step, a row per lane, a thin divider
// between groups of four steps. It only draws; its lengths and colours come from the environment,
// so the button and the popover rows share it with different looks.

#include <cstdint>

#include "performer/TWVariationPatternViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWVariationPatternMetrics {
    double horizontalSpacing = 4;
    double verticalSpacing = 6;
    double circleBig = 8;
    double circleSmall = 4;

    // The popovers' grid, taken from the popover metrics.
    static TWVariationPatternMetrics popover();
    // count × itemSize + max(count − 1, 0) × spacing.
    static double stackLength(std::int64_t count, double itemSize, double spacing);

    friend bool operator==(const TWVariationPatternMetrics&, const TWVariationPatternMetrics&) = default;
};

struct TWVariationPatternMetricsKey {
    using Value = TWVariationPatternMetrics;
    static Value defaultValue() { return {}; }
};

struct TWVariationPatternViewColors {
    ui::Color active;
    ui::Color active2;
    ui::Color inactive;
    ui::Color inactive2;
    ui::Color dot;
    ui::Color divider;

    // Made once, on first use, and shared.
    static const TWVariationPatternViewColors& picker();
    static const TWVariationPatternViewColors& popover();
    static const TWVariationPatternViewColors& popoverSelected();

    const ui::Color& fill(TWVariationPatternCircleState state, bool isEnabled) const;
};

struct TWVariationPatternViewColorsKey {
    using Value = TWVariationPatternViewColors;
    static Value defaultValue() { return TWVariationPatternViewColors::picker(); }
};

// Elements stand metrics.horizontalSpacing apart.
struct TWVariationPatternView {
    TWVariationPatternViewModel viewModel;
    ui::View body(ui::Context& ctx) const;
};

// Elements spread evenly over the width offered.
struct TWVariationPatternFlexibleView {
    TWVariationPatternViewModel viewModel;
    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
