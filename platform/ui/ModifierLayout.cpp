// How the layout modifiers measure and place the view inside them.
#include <algorithm>
#include <cmath>

#include "ui/Modifiers.hpp"
#include "ui/RoomForEndless.hpp"

namespace ui {

namespace {

// Sizes layout modifiers, places the view inside them and finds where its alignment guides fall.
// To give a size, a modifier turns the proposal it gets into one for its content, measures the
// content with that and derives its own size from the answer. Placing gets only bounds and a
// proposal, so it works out the content's proposal again and, where the content may differ in size
// from the bounds, measures once more before aligning. Guides are answered in the modifier's own
// coordinates by repeating that arithmetic. No state is kept here between calls, so the measuring,
// placing and guide paths of a modifier must keep deriving the content's proposal and position
// alike.
std::optional<double> shrunk(std::optional<double> length, double by) {
    // An open length stays open: the content is still asked for its ideal length, not for a
    // number.
    if (!length) return std::nullopt;
    // Insets larger than the offer leave 0, never a negative length: 10 less 16 gives 0.
    return std::max(0.0, *length - by);
}

ProposedSize inset(ProposedSize proposal, const EdgeInsets& insets) {
    return {shrunk(proposal.width, insets.leading + insets.trailing), shrunk(proposal.height, insets.top + insets.bottom)};
}

// The insets are added back in full even when the proposal could not hold them. Offered a width of
// 10 with 8 on each side, the content is offered 0; if it takes 0 the result is 16, wider than the
// offer.
Size paddedSize(ProposedSize proposal, const ModifierContent& content, const EdgeInsets& insets) {
    const Size inner = content.content.sizeThatFits(inset(proposal, insets));
    return {inner.width + insets.leading + insets.trailing, inner.height + insets.top + insets.bottom};
}

// The rectangle comes from the bounds but the proposal from the original offer, so the content is
// offered exactly what paddedSize measured it with. Bounds at x 20, 100 wide, with 8 leading and
// 12 trailing put the content at x 28, 80 wide.
void placePadded(Rect bounds, ProposedSize proposal, const ModifierContent& content, const EdgeInsets& insets) {
    const Rect inner{{bounds.origin.x + insets.leading, bounds.origin.y + insets.top},
                     {std::max(0.0, bounds.size.width - insets.leading - insets.trailing),
                      std::max(0.0, bounds.size.height - insets.top - insets.bottom)}};
    content.content.place(inner, inset(proposal, insets));
}

// An explicit guide of the content moves with the content's place inside the modifier.
std::optional<double> shifted(Axis axis, const detail::AlignmentDescriptor* guide, Size innerSize, double offset,
                              const ModifierContent& content) {
    const auto inner = axis == Axis::horizontal ? content.content.explicitValue(HorizontalAlignment(guide), innerSize)
                                                : content.content.explicitValue(VerticalAlignment(guide), innerSize);
    // Null says that the content sets no such guide. It has to stay null, as adding the offset
    // would turn it into an explicit guide.
    if (!inner) return std::nullopt;
    return *inner + offset;
}

std::optional<double> paddedAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                      const ModifierContent& content, const EdgeInsets& insets) {
    // The same inner size as placePadded gives the content, so a guide that depends on the size is
    // worked out for the size it is placed at. A horizontal guide at 5 in the content with 8
    // leading is reported at 13.
    const Size inner{std::max(0.0, size.width - insets.leading - insets.trailing),
                     std::max(0.0, size.height - insets.top - insets.bottom)};
    return shifted(axis, guide, inner, axis == Axis::horizontal ? insets.leading : insets.top, content);
}

// The maximum first, so a minimum above it wins.
double clamped(double length, const std::optional<double>& minimum, const std::optional<double>& maximum) {
    // With a length of 50, a maximum of 30 and a minimum of 40, this gives 30 and the next line
    // raises it to 40.
    if (maximum && length > *maximum) length = *maximum;
    if (minimum && length < *minimum) length = *minimum;
    return length;
}

// Where the content of `size` lies inside a frame of `frame`, aligned by `alignment`.
// Content as long as the frame along an axis fills it there: there is nothing to align.
Point alignedOrigin(const LayoutSubview& content, Size size, Size frame, const Alignment& alignment) {
    const ViewDimensions outer{frame.width, frame.height};
    // The frame's side uses the alignment's default value, the content's side asks the content
    // itself, so a guide the content sets can move it. Centred content 40 wide without such a
    // guide, in a frame of 100, lies at 50 - 20 = 30. The comparison is exact: along an axis it
    // fills, content stays at 0 even if it sets a guide.
    return {size.width == frame.width ? 0 : alignment.horizontal.defaultValue(outer) - content.dimension(alignment.horizontal, size),
            size.height == frame.height ? 0 : alignment.vertical.defaultValue(outer) - content.dimension(alignment.vertical, size)};
}

void placeInFrame(Rect bounds, ProposedSize childProposal, const ModifierContent& content, const Alignment& alignment) {
    // The bounds tell only the frame's size, so the content is measured again with the proposal it
    // is then placed with.
    const Size size = detail::withinRoom(content.content.sizeThatFits(childProposal), bounds.size);
    const Point offset = alignedOrigin(content.content, size, bounds.size, alignment);
    content.content.place(Rect{{bounds.origin.x + offset.x, bounds.origin.y + offset.y}, size}, childProposal);
}

// Repeats the measuring and aligning of placeInFrame without placing. The two must change
// together, or guides would be reported where the content does not lie.
std::optional<double> framedAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size, ProposedSize childProposal,
                                      const ModifierContent& content, const Alignment& alignment) {
    const Size inner = detail::withinRoom(content.content.sizeThatFits(childProposal), size);
    const Point offset = alignedOrigin(content.content, inner, size, alignment);
    return shifted(axis, guide, inner, axis == Axis::horizontal ? offset.x : offset.y, content);
}

// A fixed length replaces the offered one and the other axis passes through: a width of 80 turns
// 200 by 50 into 80 by 50. The test is for presence, so a fixed length of 0 counts as given.
ProposedSize fixedProposal(const FixedFrame& frame, ProposedSize proposal) {
    return {frame.width ? frame.width : proposal.width, frame.height ? frame.height : proposal.height};
}

// Within bounds the content is offered the bounds, clamped as the proposal was.
std::optional<double> flexibleChildLength(std::optional<double> proposed, const std::optional<double>& minimum,
                                          const std::optional<double>& ideal, const std::optional<double>& maximum) {
    // Bounds alone do not close an open length: with only a maximum of 30 the content is still
    // asked for its ideal, while an ideal of 50 under that maximum offers 30.
    if (!proposed) return ideal ? std::optional<double>(clamped(*ideal, minimum, maximum)) : std::nullopt;
    return clamped(*proposed, minimum, maximum);
}

ProposedSize flexibleProposal(const FlexibleFrame& frame, ProposedSize proposal) {
    return {flexibleChildLength(proposal.width, frame.minWidth, frame.idealWidth, frame.maxWidth),
            flexibleChildLength(proposal.height, frame.minHeight, frame.idealHeight, frame.maxHeight)};
}

// A bound that is not given is the content's own length; a proposal that is not given is the
// ideal length, else the content's.
double flexibleLength(std::optional<double> proposed, double content, const std::optional<double>& minimum,
                      const std::optional<double>& ideal, const std::optional<double>& maximum) {
    // Without bounds the frame takes the content's length, and the ideal counts only when nothing
    // was proposed.
    if (!minimum && !maximum) return proposed || !ideal ? content : *ideal;
    const double length = proposed ? *proposed : ideal.value_or(content);
    // With only a minimum, the frame does not grow past its content to fill the offer: minimum 40,
    // content 60 and an offer of 200 give 60, and an offer of 20 gives 40.
    const double upper = maximum.value_or(std::max(content, minimum.value_or(content)));
    // With only a maximum, the frame grows up to it but does not shrink below its content: maximum
    // 100 and content 30 give 100 for an offer of 200, and 30 for an offer of 10. Capping at the
    // upper bound matters because clamped lets the minimum win, so content of 150 would otherwise
    // push the frame past 100.
    const double lower = minimum.value_or(std::min(content, upper));
    return clamped(length, lower, upper);
}

} // namespace

// ---- Paddings

Size Padding::sizeThatFits(ProposedSize proposal, const ModifierContent& content) const {
    return paddedSize(proposal, content, insets());
}
void Padding::placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const {
    placePadded(bounds, proposal, content, insets());
}
std::optional<double> Padding::explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                                 const ModifierContent& content) const {
    return paddedAlignment(axis, guide, size, content, insets());
}

Size PaddingInsets::sizeThatFits(ProposedSize proposal, const ModifierContent& content) const {
    return paddedSize(proposal, content, insets);
}
void PaddingInsets::placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const {
    placePadded(bounds, proposal, content, insets);
}
std::optional<double> PaddingInsets::explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                                       const ModifierContent& content) const {
    return paddedAlignment(axis, guide, size, content, insets);
}

// ---- Frames

Size FixedFrame::sizeThatFits(ProposedSize proposal, const ModifierContent& content) const {
    // With both lengths fixed the answer does not depend on the content, which is not measured at
    // all.
    if (width && height) return {*width, *height};
    const Size inner = content.content.sizeThatFits(fixedProposal(*this, proposal));
    return {width.value_or(inner.width), height.value_or(inner.height)};
}
void FixedFrame::placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const {
    placeInFrame(bounds, fixedProposal(*this, proposal), content, alignment);
}
std::optional<double> FixedFrame::explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                                    const ModifierContent& content) const {
    // No proposal reaches this call, so the frame's own size stands in for it along an axis that
    // is not fixed.
    return framedAlignment(axis, guide, size, fixedProposal(*this, size), content, alignment);
}

Size FlexibleFrame::sizeThatFits(ProposedSize proposal, const ModifierContent& content) const {
    const Size inner = content.content.sizeThatFits(flexibleProposal(*this, proposal));
    return {flexibleLength(proposal.width, inner.width, minWidth, idealWidth, maxWidth),
            flexibleLength(proposal.height, inner.height, minHeight, idealHeight, maxHeight)};
}
// Placed, the content is offered the frame's own length along an axis the parent left open, so
// that content able to grow fills a minimum it falls short of rather than floating in it.
void FlexibleFrame::placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const {
    // Open lengths are filled in before flexibleProposal, which would otherwise offer the ideal or
    // leave them open. With a minimum of 100, an open width and content that chose 30, the frame
    // is 100 wide and the content is now offered 100.
    const ProposedSize offered{proposal.width ? proposal.width : std::optional<double>(bounds.size.width),
                               proposal.height ? proposal.height : std::optional<double>(bounds.size.height)};
    placeInFrame(bounds, flexibleProposal(*this, offered), content, alignment);
}
std::optional<double> FlexibleFrame::explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                                       const ModifierContent& content) const {
    return framedAlignment(axis, guide, size, flexibleProposal(*this, size), content, alignment);
}

// ---- Offset, fixed size, aspect ratio

void Offset::placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const {
    // Size and proposal pass through unchanged and only the origin moves: bounds at (10, 10) with
    // x 5 and y -3 place the content at (15, 7).
    content.content.place(Rect{{bounds.origin.x + x, bounds.origin.y + y}, bounds.size}, proposal);
}

namespace {
// Leaving out the length along a fixed axis makes the content answer with its ideal one there:
// fixed horizontally, 100 by 40 becomes open by 40.
ProposedSize idealAlong(const FixedSize& fixed, ProposedSize proposal) {
    return {fixed.horizontal ? std::nullopt : proposal.width, fixed.vertical ? std::nullopt : proposal.height};
}
} // namespace

Size FixedSize::sizeThatFits(ProposedSize proposal, const ModifierContent& content) const {
    return content.content.sizeThatFits(idealAlong(*this, proposal));
}
void FixedSize::placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const {
    const auto inner = idealAlong(*this, proposal);
    // The content keeps the bounds' origin, with no aligning, and its size is measured with the
    // proposal that sizeThatFits used.
    content.content.place(Rect{bounds.origin, detail::withinRoom(content.content.sizeThatFits(inner), bounds.size)}, inner);
}

namespace {
// The largest (fit) or smallest (fill) size of the ratio within or around the proposal.
ProposedSize ratioProposal(const AspectRatio& aspect, ProposedSize proposal, const ModifierContent& content) {
    double ratio = aspect.ratio.value_or(0);
    // A ratio that is not given arrives as 0, and written this way the test catches NaN too. Only
    // then is the content measured for its ideal size, to take the ratio from.
    if (!(ratio > 0)) {
        const Size ideal = content.content.sizeThatFits(ProposedSize::unspecified());
        ratio = ideal.height > 0 ? ideal.width / ideal.height : 1;
    }
    // An ideal width of 0 gives a ratio of 0, and endless lengths can give one that is not finite;
    // both fall back to a square, so the divisions below have a usable divisor.
    if (!(ratio > 0) || !std::isfinite(ratio)) ratio = 1;
    const bool fit = aspect.mode == ContentMode::fit;
    // With both axes open there is nothing to fit or fill, and the content takes its ideal size.
    if (!proposal.width && !proposal.height) return proposal;
    if (!proposal.width) return {*proposal.height * ratio, *proposal.height};
    if (!proposal.height) return {*proposal.width, *proposal.width / ratio};
    const double byWidth = *proposal.width / ratio;
    // For ratio 2 and a proposal of 100 by 100, byWidth is 50. Fit keeps the width, as 50 is
    // within 100, and offers 100 by 50; fill finds 50 too short, keeps the height and offers 200
    // by 100.
    const bool widthBinds = fit ? byWidth <= *proposal.height : byWidth >= *proposal.height;
    if (widthBinds) return {*proposal.width, byWidth};
    return {*proposal.height * ratio, *proposal.height};
}
} // namespace

Size AspectRatio::sizeThatFits(ProposedSize proposal, const ModifierContent& content) const {
    // The ratio shapes only the offer; the size reported is the one the content answers with,
    // which may have another ratio.
    return content.content.sizeThatFits(ratioProposal(*this, proposal, content));
}
void AspectRatio::placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const {
    const auto inner = ratioProposal(*this, proposal, content);
    content.content.place(Rect{bounds.origin, detail::withinRoom(content.content.sizeThatFits(inner), bounds.size)}, inner);
}

// ---- Alignment guides

std::optional<double> HorizontalAlignmentGuide::explicitAlignment(Axis axis, const detail::AlignmentDescriptor* asked, Size size,
                                                                  const ModifierContent& content) const {
    // The value is used without an offset, since the content fills the same bounds as this
    // modifier. A guide other than the one set here, or one with no function to compute it, is
    // answered by the content.
    if (axis == Axis::horizontal && asked == guide.descriptor() && value) return value(content.content.dimensions(size));
    return axis == Axis::horizontal ? content.content.explicitValue(HorizontalAlignment(asked), size)
                                    : content.content.explicitValue(VerticalAlignment(asked), size);
}

std::optional<double> VerticalAlignmentGuide::explicitAlignment(Axis axis, const detail::AlignmentDescriptor* asked, Size size,
                                                                const ModifierContent& content) const {
    // Mirrors the horizontal guide: only the vertical axis is overridden, and horizontal questions
    // go on to the content.
    if (axis == Axis::vertical && asked == guide.descriptor() && value) return value(content.content.dimensions(size));
    return axis == Axis::horizontal ? content.content.explicitValue(HorizontalAlignment(asked), size)
                                    : content.content.explicitValue(VerticalAlignment(asked), size);
}

// ---- Backgrounds, overlays, representations

namespace {
// The attached view gets the content's size and lies aligned on the content's guides.
void placeAttached(Rect bounds, const ModifierContent& content, const Alignment& alignment) {
    if (!content.attached) return;
    const LayoutSubview& attached = *content.attached;
    const ProposedSize proposal(bounds.size);
    const Size size = detail::withinRoom(attached.sizeThatFits(proposal), bounds.size);
    // Both sides ask the views themselves, so explicit guides of either count, unlike in
    // alignedOrigin, where the frame has only default ones. With trailing alignment and no
    // explicit guides, a view 20 wide on content 100 wide starts 100 - 20 = 80 from the content's
    // leading edge.
    const double x = bounds.origin.x + content.content.dimension(alignment.horizontal, bounds.size) -
                     attached.dimension(alignment.horizontal, size);
    const double y = bounds.origin.y + content.content.dimension(alignment.vertical, bounds.size) -
                     attached.dimension(alignment.vertical, size);
    attached.place(Rect{{x, y}, size}, proposal);
}
} // namespace

// The attached view is not asked, so a background larger than the content does not enlarge the
// layout.
Size Background::sizeThatFits(ProposedSize proposal, const ModifierContent& content) const {
    return content.content.sizeThatFits(proposal);
}
void Background::placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const {
    placeAttached(bounds, content, alignment);
    content.content.place(bounds, proposal);
}

Size Overlay::sizeThatFits(ProposedSize proposal, const ModifierContent& content) const {
    return content.content.sizeThatFits(proposal);
}
void Overlay::placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const {
    // The content is placed before the attached view, the reverse of Background's order.
    content.content.place(bounds, proposal);
    placeAttached(bounds, content, alignment);
}

Size AccessibilityRepresentation::sizeThatFits(ProposedSize proposal, const ModifierContent& content) const {
    return content.content.sizeThatFits(proposal);
}
// A stand-in is where the view it stands for is, whatever size it would choose for itself, so an
// element found by point or shown as a frame covers what is drawn.
void AccessibilityRepresentation::placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const {
    content.content.place(bounds, proposal);
    if (content.attached) content.attached->place(bounds, ProposedSize(bounds.size));
}

} // namespace ui
