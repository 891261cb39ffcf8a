// What views and the layout modifiers offer their content and need around it, until layout
// measures them.
#include "ui/IdealSize.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "ui/EnvironmentKeys.hpp"
#include "ui/Modifiers.hpp"
#include "ui/Stacks.hpp"
#include "ui/Text.hpp"

namespace ui {

namespace {

// Insets wider than the offer leave zero, not a negative length: 30 less 20 and 20 gives 0. An
// infinite offer stays infinite under finite insets.
Size shrink(Size size, const EdgeInsets& insets) {
    return {std::max(0.0, size.width - insets.leading - insets.trailing),
            std::max(0.0, size.height - insets.top - insets.bottom)};
}

// An axis without a value stays without one, since insets around an unknown length say nothing
// about the total.
IdealSize grow(IdealSize size, const EdgeInsets& insets) {
    if (size.width) *size.width += insets.leading + insets.trailing;
    if (size.height) *size.height += insets.top + insets.bottom;
    return size;
}

// The maximum first, so a minimum above it wins, as a frame's bounds do.
double bounded(double length, const std::optional<double>& minimum, const std::optional<double>& maximum) {
    if (maximum && length > *maximum) length = *maximum;
    if (minimum && length < *minimum) length = *minimum;
    return length;
}

std::optional<double> boundedIdeal(const std::optional<double>& ideal, const std::optional<double>& content,
                                   const std::optional<double>& minimum, const std::optional<double>& maximum) {
    // The frame's own ideal goes before the content's. With no ideal, content 50 and minimum 80
    // the result is 80; with neither length known it stays unknown, whatever the bounds.
    const auto length = ideal ? ideal : content;
    if (!length) return std::nullopt;
    return bounded(*length, minimum, maximum);
}

std::size_t codePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char byte) {
        // Skips UTF-8 continuation bytes, whose top two bits are 10, so a two-byte character
        // counts once.
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    }));
}

// Children one after another along `axis`, side by side across it.
IdealSize stacked(const std::vector<View>& children, Axis axis, double spacing, const EnvironmentValues& environment,
                  Size proposal) {
    std::optional<double> along = 0.0;
    std::optional<double> across = 0.0;
    for (const auto& child : children) {
        // Each child is offered the full proposal, not what its predecessors leave.
        const auto size = idealSize(child, environment, proposal);
        const auto& childAlong = axis == Axis::vertical ? size.height : size.width;
        const auto& childAcross = axis == Axis::vertical ? size.width : size.height;
        // One child without a length makes the sum unknown, and it stays so for the remaining
        // children; the other axis is tracked on its own.
        along = along && childAlong ? std::optional<double>(*along + *childAlong) : std::nullopt;
        across = across && childAcross ? std::optional<double>(std::max(*across, *childAcross)) : std::nullopt;
    }
    // Gaps lie only between children: three of length 10 with spacing 8 make 46. A stack without
    // children measures 0 by 0.
    if (along && children.size() > 1) *along += spacing * static_cast<double>(children.size() - 1);
    return axis == Axis::vertical ? IdealSize{across, along} : IdealSize{along, across};
}

} // namespace

IdealSize idealSize(const View& view, const EnvironmentValues& environment, Size proposal) {
    const auto& modifiers = view.modifiers();
    // A copy, so that this view's modifiers do not reach its siblings through the caller's
    // environment.
    EnvironmentValues inside = environment;
    // Outermost first, as the runtime resolves them.
    for (std::size_t index = modifiers.size(); index-- > 0;) {
        // The offer goes inwards here and the size comes back outwards below. With 10 of padding
        // inside a frame of width 100, an offer of 300 becomes 100, then 80 for the content; the
        // content's width then grows by 20 and the frame replaces it with 100.
        proposal = modifiers[index].contentProposal(proposal);
        // Inner modifiers run later, so they have the last word on a value that an outer one also
        // sets.
        modifiers[index].applyEnvironment(inside);
    }
    IdealSize size = view.impl().idealSize(inside, proposal);
    // Innermost first, the reverse of the loop above, because each modifier wraps the size of what
    // it holds.
    for (const auto& modifier : modifiers) size = modifier.idealSize(size);
    return size;
}

// ---- Layout modifiers

Size Padding::contentProposal(Size offer) const { return shrink(offer, insets()); }
IdealSize Padding::idealSize(IdealSize content) const { return grow(content, insets()); }

Size PaddingInsets::contentProposal(Size offer) const { return shrink(offer, insets); }
IdealSize PaddingInsets::idealSize(IdealSize content) const { return grow(content, insets); }

// A fixed axis replaces the offer even when it is larger; the other axis passes through.
Size FixedFrame::contentProposal(Size offer) const { return {width.value_or(offer.width), height.value_or(offer.height)}; }
IdealSize FixedFrame::idealSize(IdealSize content) const {
    // A fixed length makes the axis known even where the content has none.
    return {width ? width : content.width, height ? height : content.height};
}

Size FlexibleFrame::contentProposal(Size offer) const {
    // A maximum also bounds an unbounded offer: infinity with a maximum of 200 becomes 200.
    return {bounded(offer.width, minWidth, maxWidth), bounded(offer.height, minHeight, maxHeight)};
}
IdealSize FlexibleFrame::idealSize(IdealSize content) const {
    return {boundedIdeal(idealWidth, content.width, minWidth, maxWidth),
            boundedIdeal(idealHeight, content.height, minHeight, maxHeight)};
}

// ---- Views

IdealSize Text::idealSize(const EnvironmentValues& environment, Size proposal) const {
    const auto typeSize = environment.get<DynamicTypeSizeKey>();
    const Font font = environment.get<FontKey>().value_or(Font::body());
    double length = 0;
    double largest = 0;
    for (const auto& run : runs_) {
        if (run.text.empty()) continue;
        // A run's own font wins over the environment's, which in turn falls back to the body font.
        const double points = run.font.value_or(font).pointSize(typeSize);
        length += static_cast<double>(codePoints(run.text)) * estimate::averageAdvance * points;
        // The largest font in use sets the height of all lines.
        largest = std::max(largest, points);
    }
    // Still zero when there are no runs with text, so an empty text takes no room, not even a
    // line's height.
    if (largest == 0) return {0.0, 0.0};
    const double line = estimate::lineHeight * largest;
    const double available = proposal.width;
    // Unbounded, wide enough or with no room at all, it needs its one line.
    if (!std::isfinite(available) || !(available > 0) || length <= available) return {length, line};

    // For a length of 250 in 100 this gives 3 lines, so a width of 100 and three line heights.
    const double lines = std::ceil(length / available);
    if (const auto limit = environment.get<LineLimitKey>()) {
        // A limit below 1 counts as 1, which also keeps the division below valid. With a limit of
        // 2, the 250 above become 125 wide and two lines high.
        const double allowed = std::max(1, *limit);
        // Cut short at the limit: it needs the width that holds it within that many lines.
        if (lines > allowed) return {length / allowed, allowed * line};
    }
    return {available, lines * line};
}

IdealSize VStack::idealSize(const EnvironmentValues& environment, Size proposal) const {
    return stacked(children, Axis::vertical, spacing.value_or(estimate::defaultStackSpacing), environment, proposal);
}

IdealSize HStack::idealSize(const EnvironmentValues& environment, Size proposal) const {
    return stacked(children, Axis::horizontal, spacing.value_or(estimate::defaultStackSpacing), environment, proposal);
}

IdealSize ZStack::idealSize(const EnvironmentValues& environment, Size proposal) const {
    IdealSize size{0.0, 0.0};
    for (const auto& child : children) {
        // The qualifier is needed because the member idealSize hides the free function here.
        const auto layer = ui::idealSize(child, environment, proposal);
        // The widest layer decides; one layer of unknown width leaves the stack's unknown for
        // good.
        size.width = size.width && layer.width ? std::optional<double>(std::max(*size.width, *layer.width)) : std::nullopt;
        size.height = size.height && layer.height ? std::optional<double>(std::max(*size.height, *layer.height)) : std::nullopt;
    }
    return size;
}

IdealSize ConditionalContent::idealSize(const EnvironmentValues& environment, Size proposal) const {
    // Only the branch the condition selects is measured.
    return ui::idealSize(condition ? trueContent : falseContent, environment, proposal);
}

} // namespace ui
