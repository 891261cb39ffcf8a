/*
 * Draws the dot grid by turning each element of the view model into either a column of circles or
 * a divider. The two public views share elementView and differ only in how they space the
 * elements. Sizes and colours are read from the environment at each level, while the row count is
 * handed down, because a divider has no rows of its own from which to work out its height.
 */
#include "performer/TWVariationPatternView.hpp"

#include <algorithm>

#include "controls/style/TWColors.hpp"
#include "performer/TWVariationPickerPopoverMetrics.hpp"

namespace ZRTonewrightUI {
namespace {

struct PatternCircleView {
    TWVariationPatternCircleState state;
    bool isEnabled;

    ui::View body(ui::Context& ctx) const {
        const auto colors = ctx.environment<TWVariationPatternViewColorsKey>();
        const auto metrics = ctx.environment<TWVariationPatternMetricsKey>();
        const double diameter = state == TWVariationPatternCircleState::dot ? metrics.circleSmall : metrics.circleBig;
        // Every cell is circleBig square, so columns keep one width whatever their states.
        return ui::ZStack({ui::Color::clear(), ui::Circle().fill(colors.fill(state, isEnabled)).frame(diameter, diameter)})
            .frame(metrics.circleBig, metrics.circleBig);
    }
};

struct PatternColumnView {
    TWVariationPatternColumnViewModel viewModel;

    ui::View body(ui::Context& ctx) const {
        const auto metrics = ctx.environment<TWVariationPatternMetricsKey>();
        // Rows are identified by the circle's id, not by position. makeColumns gives each circle a
        // new UUID, so a rebuilt model brings new row identities even when its pattern is
        // unchanged.
        return ui::VStack(ui::alignment::hCenter, metrics.verticalSpacing,
                          {ui::ForEach(viewModel.rows, [](const TWPatternCircleViewModel& circle) { return circle.id; },
                                       [](const TWPatternCircleViewModel& circle) {
                                           return PatternCircleView{circle.state, circle.isEnabled};
                                       })});
    }
};

struct PatternDividerView {
    std::int64_t numRows;

    ui::View body(ui::Context& ctx) const {
        const auto colors = ctx.environment<TWVariationPatternViewColorsKey>();
        const auto metrics = ctx.environment<TWVariationPatternMetricsKey>();
        // Matches the height of a column with numRows cells, since each cell is circleBig high.
        // Three rows at the default metrics give 3 × 8 + 2 × 6 = 36.
        return ui::Rectangle().fill(colors.divider).frame(
            1, TWVariationPatternMetrics::stackLength(numRows, metrics.circleBig, metrics.verticalSpacing));
    }
};

// An element that is not a column is drawn as a divider. Its padding of 2 on both sides comes on
// top of the spacing the enclosing stack applies.
ui::View elementView(const TWVariationPatternViewModel::Element& element, std::int64_t maxRows) {
    if (const auto* column = std::get_if<TWVariationPatternColumnViewModel>(&element)) return PatternColumnView{*column};
    return ui::View(PatternDividerView{maxRows}).padding(ui::Edges::horizontal, 2);
}

} // namespace

TWVariationPatternMetrics TWVariationPatternMetrics::popover() {
    const auto& metrics = TWVariationPickerPopoverMetricsFactory::make();
    // The order follows the struct's fields: horizontal spacing, vertical spacing, big circle,
    // small circle. All four are doubles, so a swap would still compile.
    return {metrics.patternHorizontalSpacing(), metrics.patternVerticalSpacing(), metrics.patternCircleBig(),
            metrics.patternCircleSmall()};
}

double TWVariationPatternMetrics::stackLength(std::int64_t count, double itemSize, double spacing) {
    const double n = static_cast<double>(count);
    // Without the max, a count of 0 would give a length of minus one spacing instead of 0.
    return n * itemSize + std::max(n - 1, 0.0) * spacing;
}

const TWVariationPatternViewColors& TWVariationPatternViewColors::picker() {
    namespace P = TWColors::VariationPicker;
    // The values go by position: active, active2, inactive, inactive2, dot, divider.
    static const TWVariationPatternViewColors colors{P::dotActive(), P::dotActive2(), P::dotInactive(),
                                                     P::dotInactive2(), P::dots(), P::divider()};
    return colors;
}

const TWVariationPatternViewColors& TWVariationPatternViewColors::popover() {
    namespace P = TWColors::VariationPopover;
    // The inactive pair repeats the active pair, so popover rows look the same whether or not a
    // lane is enabled. The selected set below does likewise.
    static const TWVariationPatternViewColors colors{P::circleBig(), P::circleBig2(), P::circleBig(),
                                                     P::circleBig2(), P::circleSmall(), P::circleSeparator()};
    return colors;
}

const TWVariationPatternViewColors& TWVariationPatternViewColors::popoverSelected() {
    namespace P = TWColors::VariationPopover;
    static const TWVariationPatternViewColors colors{P::circleBigSelected(), P::circleBigSelected2(),
                                                     P::circleBigSelected(), P::circleBigSelected2(),
                                                     P::circleSmallSelected(), P::circleSeparatorSelected()};
    return colors;
}

// The enabled flag changes only the two played states; a dot has one colour either way. The
// returned reference points into this object, so it must not outlive it.
const ui::Color& TWVariationPatternViewColors::fill(TWVariationPatternCircleState state, bool isEnabled) const {
    switch (state) {
    case TWVariationPatternCircleState::active: return isEnabled ? active : inactive;
    case TWVariationPatternCircleState::active2: return isEnabled ? active2 : inactive2;
    case TWVariationPatternCircleState::dot: break;
    }
    return dot;
}

ui::View TWVariationPatternView::body(ui::Context& ctx) const {
    const auto metrics = ctx.environment<TWVariationPatternMetricsKey>();
    const auto maxRows = viewModel.maxRows;
    return ui::HStack(ui::alignment::vCenter, metrics.horizontalSpacing,
                      {ui::ForEachIndex(viewModel.elements.size(), [&](std::size_t i) {
                          return elementView(viewModel.elements[i], maxRows);
                      })});
}

ui::View TWVariationPatternFlexibleView::body(ui::Context&) const {
    const auto maxRows = viewModel.maxRows;
    const auto count = viewModel.elements.size();
    // The stack adds no spacing of its own; the gaps come from the spacers placed between
    // elements.
    return ui::HStack(ui::alignment::vCenter, 0, {ui::ForEachIndex(count, [&](std::size_t i) {
                          const auto element = elementView(viewModel.elements[i], maxRows);
                          // The last element gets no spacer, so five elements have four gaps and
                          // the grid ends on its last column. Comparing i + 1 also avoids
                          // subtracting from an unsigned count.
                          if (i + 1 == count) return element;
                          return ui::View(ui::Group({element, ui::Spacer(1)}));
                      })});
}

} // namespace ZRTonewrightUI
