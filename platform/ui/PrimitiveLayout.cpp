// How the primitive views measure and place themselves and their children.
#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/Color.hpp"
#include "ui/Containers.hpp"
#include "ui/Controls.hpp"
#include "ui/EnvironmentKeys.hpp"
#include "ui/Grid.hpp"
#include "ui/Image.hpp"
#include "ui/ScratchList.hpp"
#include "ui/ScratchPool.hpp"
#include "ui/LayoutEngine.hpp"
#include "ui/RoomForEndless.hpp"
#include "ui/Shapes.hpp"
#include "ui/StackLayout.hpp"
#include "ui/Stacks.hpp"
#include "ui/TextMeasurement.hpp"

namespace ui {

namespace {

// Shapes, colours and gradients take what they are offered.
constexpr double idealFillLength = 10;

// An axis with an offer keeps it and only an unspecified one falls back to 10, so an offer of 40
// wide with no height gives 40 by 10.
Size filling(ProposedSize proposal) { return proposal.replacingUnspecified({idealFillLength, idealFillLength}); }

// Controls that draw a line of their own: as wide as offered.
constexpr double idealControlWidth = 100;
// A slider keeps this height whatever height it is offered; only its width follows the proposal.
constexpr double sliderHeight = 20;

} // namespace

// ---- Text

TextLayoutRequest textLayoutRequest(const Text& text, const EnvironmentValues& environment, double maxWidth, double maxHeight) {
    TextLayoutRequest request;
    request.runs.assign(text.runs().begin(), text.runs().end());
    // With no font in the environment the body font stands in, so the weight below has a font to
    // apply to.
    request.font = environment.get<FontKey>().value_or(Font::body());
    // Set after the font, so a weight from the environment wins over the font's own; with none
    // set, the font keeps its weight.
    if (const auto weight = environment.get<FontWeightKey>()) request.font.weight = *weight;
    request.typeSize = environment.get<DynamicTypeSizeKey>();
    request.lineLimit = environment.get<LineLimitKey>();
    request.truncation = environment.get<TruncationModeKey>();
    request.alignment = environment.get<MultilineTextAlignmentKey>();
    request.maxWidth = maxWidth;
    request.maxHeight = maxHeight;
    return request;
}

namespace {
// An absent width or height becomes infinity, which means no limit. The size and the baselines
// both come from here, so they rest on the same kind of measurement.
detail::TextMetrics measured(const Text& text, const LayoutContent& content, std::optional<double> width, std::optional<double> height) {
    return content.engine().measureText(text, content.environment(), width.value_or(infinity), height.value_or(infinity));
}
} // namespace

Size Text::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    auto size = measured(*this, content, proposal.width, proposal.height).size;
    // Text that measures wider than a finite offer reports the offer instead: 62 measured in 50
    // offered gives 50, and a negative offer counts as 0. The height is left as measured, even
    // when it exceeds the offer.
    if (proposal.width && std::isfinite(*proposal.width)) size.width = std::min(size.width, std::max(0.0, *proposal.width));
    return size;
}

std::optional<double> Text::explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                              const LayoutContent& content) const {
    // Text sets only vertical guides; for a horizontal one the caller gets no value.
    if (axis != Axis::vertical) return std::nullopt;
    // Guides are told apart by the address of their descriptor, not by name.
    const bool first = guide == alignment::firstTextBaseline.descriptor();
    if (!first && guide != alignment::lastTextBaseline.descriptor()) return std::nullopt;
    // Measured at the size the text was given, not at what it was once offered: the width decides
    // where lines break, and so where the last baseline falls.
    const auto result = measured(*this, content, size.width, size.height);
    return first ? result.firstBaseline : result.lastBaseline;
}

// ---- Images, shapes, colours

Size Image::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    Size natural;
    if (source_ == Source::system) {
        // A symbol is a square of the font's size, scaled.
        const Font font = content.environment().get<FontKey>().value_or(Font::body());
        const double factor = scale_ == ImageScale::small ? 0.8 : scale_ == ImageScale::large ? 1.3 : 1.0;
        // Rounded up to a whole side: a 17 point font at the large scale gives 17 * 1.3 = 22.1, so
        // 23.
        const double side = std::ceil(font.pointSize(content.environment().get<DynamicTypeSizeKey>()) * factor);
        natural = {side, side};
    }
    // Unless it was made resizable, an image ignores the offer and may be larger than its
    // container.
    if (!resizable_) return natural;
    // Each axis takes its own offer, so the image can be stretched out of proportion: a natural 17
    // by 17 offered 40 wide and no height becomes 40 by 17.
    return proposal.replacingUnspecified(natural);
}

Size Color::sizeThatFits(ProposedSize proposal, const LayoutContent&) const { return filling(proposal); }
Size LinearGradient::sizeThatFits(ProposedSize proposal, const LayoutContent&) const { return filling(proposal); }
Size Shape::sizeThatFits(ProposedSize proposal, const LayoutContent&) const { return filling(proposal); }
Size ShapeView::sizeThatFits(ProposedSize proposal, const LayoutContent&) const { return filling(proposal); }

// ---- Stacks, spacers, dividers

Size VStack::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    // Measuring and placing must describe the stack by the same axis, alignment, spacing and
    // children; if they differed, the children would be laid out by other lengths than the size
    // reported here.
    return detail::stackSize({Axis::vertical, alignment.descriptor(), spacing, &content.node()}, content.subviews(Axis::vertical), proposal);
}
void VStack::placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const {
    detail::placeStack({Axis::vertical, alignment.descriptor(), spacing, &content.node()}, content.subviews(Axis::vertical), bounds, proposal);
}
std::optional<double> VStack::explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                                const LayoutContent& content) const {
    if (axis != Axis::vertical) return std::nullopt;
    const detail::StackSpec spec{Axis::vertical, alignment.descriptor(), spacing};
    const bool first = guide == alignment::firstTextBaseline.descriptor();
    // The two text baselines take a path of their own below, where `first` picks which one; other
    // vertical guides are worked out along the stack's axis.
    if (!first && guide != alignment::lastTextBaseline.descriptor()) {
        return detail::stackGuideAlongAxis(spec, content.subviews(Axis::vertical), size, guide);
    }
    return detail::stackBaseline(spec, content.subviews(Axis::vertical), size, first);
}

Size HStack::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    return detail::stackSize({Axis::horizontal, alignment.descriptor(), spacing, &content.node()}, content.subviews(Axis::horizontal), proposal);
}
void HStack::placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const {
    detail::placeStack({Axis::horizontal, alignment.descriptor(), spacing, &content.node()}, content.subviews(Axis::horizontal), bounds,
                       proposal);
}
std::optional<double> HStack::explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                                const LayoutContent& content) const {
    // Only guides along the row's own axis are answered here. For a vertical guide, text baselines
    // included, the row reports no explicit value.
    if (axis != Axis::horizontal) return std::nullopt;
    return detail::stackGuideAlongAxis({Axis::horizontal, alignment.descriptor(), spacing}, content.subviews(Axis::horizontal), size,
                                       guide);
}

namespace {
// The layers' sizes, and how far the union reaches from the alignment's guide line each way.
struct LayerUnion {
    // Distances from the shared guide line, not coordinates. A layer reaching 20 before and 30
    // after it, with another reaching 10 and 50, makes a union 20 + 50 = 70 long, though the
    // longer layer is only 60.
    double leading = 0, trailing = 0, top = 0, bottom = 0;
    Size size() const { return {leading + trailing, top + bottom}; }
};
// Up to this many children are measured in inline storage; a larger stack takes a list from the
// thread's spare ones.
constexpr std::size_t inlineLayers = 8;
// What placing needs to know of a child once it is measured. It must stay trivially copyable,
// which ScratchList asserts.
struct Layer {
    Size size;
    Point guide;
};
using LayerList = detail::ScratchList<Layer, inlineLayers>;

// How far a layer reaches before and after its guide line; one without end reaches so both ways,
// where its guide, without end too, would leave the far side no number.
std::pair<double, double> reachAround(double guide, double length) {
    // Infinity minus infinity is not a number, and one such value would spoil the union's sums and
    // the places computed from them.
    if (std::isinf(length)) return {infinity, infinity};
    // A guide may lie outside its layer, and then one side is negative: a guide at -5 on a length
    // of 40 gives -5 and 45, which still add up to 40.
    return {guide, length - guide};
}

// Placed in `room`, a layer without end is as long as the room.
LayerUnion unionOfLayers(const Alignment& alignment, const LayoutSubviews& layers, ProposedSize proposal, LayerList& measured,
                         Size room = {infinity, infinity}) {
    // With no layers this stays zero on every side. The caller must have made `measured` with an
    // entry for each layer, as it is written by index below.
    LayerUnion reach;
    for (std::size_t index = 0; index < layers.size(); ++index) {
        // While measuring, the room is infinite and an endless layer keeps its endless length;
        // while placing, it is cut to the bounds.
        const Size size = detail::withinRoom(layers[index].sizeThatFits(proposal), room);
        // Asked only after the size is cut to the room, since the guide is computed from that size
        // and would be infinite for an endless one.
        const double x = layers[index].dimension(alignment.horizontal, size);
        const double y = layers[index].dimension(alignment.vertical, size);
        measured[index] = {size, {x, y}};
        const auto [leading, trailing] = reachAround(x, size.width);
        const auto [top, bottom] = reachAround(y, size.height);
        // The first layer sets the reach outright instead of being compared with zeros, because a
        // reach can be negative. A lone layer of -5 and 45 is 40 long; starting from zeros would
        // make it 0 + 45 = 45.
        if (index == 0) {
            reach = {leading, trailing, top, bottom};
        } else {
            reach.leading = std::max(reach.leading, leading), reach.trailing = std::max(reach.trailing, trailing);
            reach.top = std::max(reach.top, top), reach.bottom = std::max(reach.bottom, bottom);
        }
    }
    return reach;
}
} // namespace

// The union of its children lined up on its alignment.
Size ZStack::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    const auto& layers = content.subviews();
    LayerList measured(layers.size());
    // Only the size is used. The measured layers are dropped, and placeContent measures again with
    // the bounds as room.
    return unionOfLayers(alignment, layers, proposal, measured).size();
}
void ZStack::placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const {
    const auto& layers = content.subviews();
    LayerList measured(layers.size());
    // The same proposal as for measuring, so finite layers answer alike; the bounds give the
    // endless ones a finite length.
    const LayerUnion reach = unionOfLayers(alignment, layers, proposal, measured, bounds.size);
    // The guide line lies where the union puts it; centre the union in the bounds.
    const Size whole = reach.size();
    // The alignment's default position in a view of size 1 tells what share of the spare room goes
    // before the union. A guide halfway along gives 0.5: a union of 60 in bounds of 100 starts 20
    // in, and one of 120 starts at -10, hanging over both sides evenly.
    const double originX = bounds.origin.x + (bounds.size.width - whole.width) *
                                                 alignment.horizontal.defaultValue(ViewDimensions{1, 1});
    const double originY = bounds.origin.y + (bounds.size.height - whole.height) *
                                                 alignment.vertical.defaultValue(ViewDimensions{1, 1});
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const Layer& layer = measured[index];
        // Origin plus reach is the guide line, and each layer is moved back from it by its own
        // guide. With a leading reach of 20, a layer whose guide is at 5 starts 15 after the
        // origin, so all the guides meet on one line.
        layers[index].place(Rect{{originX + reach.leading - layer.guide.x, originY + reach.top - layer.guide.y}, layer.size}, proposal);
    }
}

Size Spacer::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    const double minimum = minLength.value_or(detail::defaultStackSpacing);
    const auto axis = content.stackAxis();
    // Outside a stack there is no axis to stretch along: the spacer takes the offer both ways,
    // nothing where none is made, and the minimum doesn't apply.
    if (!axis) return proposal.replacingUnspecified({0, 0});
    const auto offered = proposal.along(*axis);
    // An offer can lengthen the spacer but not push it under its minimum: with a minimum of 8, an
    // offer of 3 gives 8 and an offer of 50 gives 50. With no offer it is the minimum.
    const double length = offered ? std::max(*offered, minimum) : minimum;
    // No thickness across the stack, so a spacer never makes a row taller or a column wider.
    return *axis == Axis::horizontal ? Size{length, 0} : Size{0, length};
}

Size Divider::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    // The line runs across its stack: upright in a row, level in a column or outside any stack.
    // Its long side is 0 when nothing is offered, so a divider alone asks for no length.
    if (content.stackAxis() == Axis::horizontal) return {1, proposal.height.value_or(0)};
    return {proposal.width.value_or(0), 1};
}

// ---- Controls

Size TextField::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    const Font font = content.environment().get<FontKey>().value_or(Font::body());
    // One line tall, rounded up, whatever height is offered: a 13 point font gives 15.6, so 16.
    return {proposal.width.value_or(idealControlWidth),
            std::ceil(1.2 * font.pointSize(content.environment().get<DynamicTypeSizeKey>()))};
}

Size Slider::sizeThatFits(ProposedSize proposal, const LayoutContent&) const {
    // The label that Slider::expand adds is not measured and takes no room.
    return {proposal.width.value_or(idealControlWidth), sliderHeight};
}

namespace {
// Pairs with placeLabel: the label is offered the whole proposal here and later gets the whole
// bounds, so the control is as large as its label. With no label the size is the default one.
Size labelSize(ProposedSize proposal, const LayoutContent& content) {
    const auto label = content.child(ChildRole::label);
    return label ? label->sizeThatFits(proposal) : Size{};
}
void placeLabel(Rect bounds, ProposedSize proposal, const LayoutContent& content) {
    if (const auto label = content.child(ChildRole::label)) label->place(bounds, proposal);
}
// The trigger is its label, so its text baselines (and any guide it sets) are the label's.
std::optional<double> labelAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size, const LayoutContent& content) {
    const auto label = content.child(ChildRole::label);
    if (!label) return std::nullopt;
    // The bare descriptor is wrapped again in the alignment type of its axis, because the label is
    // asked through a separate overload for each.
    return axis == Axis::vertical ? label->explicitValue(VerticalAlignment(guide), size) : label->explicitValue(HorizontalAlignment(guide), size);
}
} // namespace

namespace {
// A segmented picker's rows stand side by side in segments of one width, each its widest row's
// width plus a margin; the label (hidden or spoken) keeps no place of its own.
constexpr double segmentMargin = 16;
constexpr double segmentHeight = 22;
bool isSegmented(const LayoutContent& content) { return content.environment().get<PickerStyleKey>() == PickerStyle::segmented; }
// Each row is asked with nothing specified, so it answers with its ideal width. Rows of 30, 42 and
// 25 give segments of 42 + 16 = 58.
double segmentWidth(const LayoutSubviews& rows) {
    double widest = 0;
    for (const auto& row : rows) widest = std::max(widest, row.sizeThatFits(ProposedSize{}).width);
    return widest + segmentMargin;
}

Size segmentedSize(ProposedSize proposal, const LayoutContent& content) {
    const auto& rows = content.subviews(Axis::horizontal);
    const double natural = segmentWidth(rows) * static_cast<double>(rows.size());
    // A narrow offer squeezes the picker but a wide one doesn't stretch it: with a natural width
    // of 174, an offer of 120 gives 120 and one of 300 gives 174. With no rows the natural width
    // is 0.
    return {proposal.width ? std::min(*proposal.width, natural) : natural, segmentHeight};
}

void placeSegments(Rect bounds, const LayoutContent& content) {
    const auto& rows = content.subviews(Axis::horizontal);
    // Without rows there is no width to share out, and the division below would be by zero.
    if (rows.empty()) return;
    // Taken from the bounds, not from segmentWidth, so squeezed segments stay equal: 120 for three
    // rows is 40 each, even if the widest row would like more.
    const double width = bounds.size.width / static_cast<double>(rows.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Rect segment{{bounds.origin.x + width * static_cast<double>(index), bounds.origin.y}, {width, bounds.size.height}};
        const Size size = rows[index].sizeThatFits(ProposedSize{width, bounds.size.height});
        // The row is centred in its segment and offered back the size it has just chosen. If it is
        // larger than the segment, it hangs over evenly on both sides.
        rows[index].place(Point{segment.origin.x + (width - size.width) / 2, segment.origin.y + (segment.size.height - size.height) / 2},
                          ProposedSize{size.width, size.height});
    }
    // The label is still a child and so is given a place, but an empty one at the picker's corner.
    if (const auto label = content.child(ChildRole::label)) label->place(Rect{bounds.origin, {0, 0}}, ProposedSize{0, 0});
}

// A row of a form (through groups, sections and composites): there a pop-up picker spans the row.
bool isFormRow(const Node& node) {
    // The nearest container that counts decides; anything not named below is climbed past. A
    // picker directly in a form's section is a row, but one in an HStack inside that form is not,
    // as the HStack is met first.
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->as<Form>()) return true;
        if (ancestor->as<HStack>() || ancestor->as<VStack>() || ancestor->as<ZStack>() || ancestor->as<Grid>() ||
            ancestor->as<ScrollView>() || ancestor->as<LabeledContent>()) {
            return false;
        }
    }
    return false;
}
} // namespace

namespace {
// An inline picker (every style but pop-up and segmented) lists its title above its rows.
const LayoutSubviews& inlineParts(const LayoutContent& content, detail::Scratch<LayoutSubviews>& parts) {
    // The title goes in before the rows because the stack lays parts out in list order. `parts`
    // must be fresh, or entries would double, and must outlive the returned reference, which
    // points into it.
    if (auto label = content.child(ChildRole::label)) parts->push_back(*label);
    for (const auto& row : content.subviews(Axis::vertical)) parts->push_back(row);
    return *parts;
}
// Shared by measuring and placing, so that both see the same stack.
detail::StackSpec inlineStack(const LayoutContent& content) { return {Axis::vertical, alignment::leading.descriptor(), std::nullopt, &content.node()}; }
} // namespace

// A segmented picker lays out its rows; a closed pop-up picker its title leading and its chosen
// row trailing, in a form as wide as offered.
Size Picker::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    // The order of the tests matters: the segmented style is checked first, then the chosen value,
    // which Picker::expand adds only for the pop-up style. A picker without one is therefore an
    // inline list.
    if (isSegmented(content)) return segmentedSize(proposal, content);
    const auto value = content.child(ChildRole::selectedValue);
    if (!value) {
        detail::Scratch<LayoutSubviews> parts;
        return detail::stackSize(inlineStack(content), inlineParts(content, parts), proposal);
    }
    // The value is measured first and without a width limit, so when room is short it keeps its
    // ideal width and the title gives way.
    const Size valueSize = value->sizeThatFits({std::nullopt, proposal.height});
    const auto label = content.child(ChildRole::label);
    // What the value and the gap leave for the title, never below zero: an offer of 200, a value
    // of 60 and a gap of 8 leave 132. With no offer the title is unlimited too.
    const std::optional<double> labelWidth =
        proposal.width ? std::optional<double>(std::max(0.0, *proposal.width - valueSize.width - selectedValueGap)) : std::nullopt;
    const Size labelSize = label ? label->sizeThatFits({labelWidth, proposal.height}) : Size{};
    const double ideal = labelSize.width + selectedValueGap + valueSize.width;
    // An endless offer is not filled: the picker then falls back to its ideal width.
    const bool fills = proposal.width && std::isfinite(*proposal.width) && isFormRow(content.node());
    // With an ideal width of 150, a form row offered 300 is 300 wide and one offered 100 stays
    // 150. Elsewhere the same offers give 150 and 100, and no offer gives 150.
    const double width = fills ? std::max(ideal, *proposal.width) : proposal.width ? std::min(ideal, std::max(*proposal.width, 0.0)) : ideal;
    return {width, std::max(labelSize.height, valueSize.height)};
}
void Picker::placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const {
    if (isSegmented(content)) return placeSegments(bounds, content);
    const auto value = content.child(ChildRole::selectedValue);
    if (!value) {
        detail::Scratch<LayoutSubviews> parts;
        return detail::placeStack(inlineStack(content), inlineParts(content, parts), bounds, proposal);
    }
    // The split is worked out again from the bounds, since the container may give another size
    // than it offered when measuring.
    const Size valueSize = value->sizeThatFits({std::nullopt, bounds.size.height});
    const double labelWidth = std::max(0.0, bounds.size.width - valueSize.width - selectedValueGap);
    if (const auto label = content.child(ChildRole::label)) {
        const Size labelSize = label->sizeThatFits({labelWidth, bounds.size.height});
        // Centred by height at the leading edge, and cut to the width left over so that it doesn't
        // run into the gap before the value.
        label->place({{bounds.origin.x, bounds.origin.y + (bounds.size.height - labelSize.height) / 2}, {std::min(labelSize.width, labelWidth), labelSize.height}},
                     {labelWidth, bounds.size.height});
    }
    // Set against the trailing edge: in bounds 200 wide, a value of 60 starts at 140, whatever the
    // title's length.
    value->place({{bounds.origin.x + bounds.size.width - valueSize.width, bounds.origin.y + (bounds.size.height - valueSize.height) / 2}, valueSize},
                 {std::nullopt, bounds.size.height});
}
std::optional<double> Picker::explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                                const LayoutContent& content) const {
    return labelAlignment(axis, guide, size, content);
}
// The menu is just as large as its trigger, the one child Menu::expand adds.
Size Menu::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const { return labelSize(proposal, content); }
void Menu::placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const {
    placeLabel(bounds, proposal, content);
}
std::optional<double> Menu::explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                              const LayoutContent& content) const {
    return labelAlignment(axis, guide, size, content);
}

// ---- Forms

namespace {
std::optional<double> insetLength(std::optional<double> length, double inset) {
    // An absent or endless length has nothing to take the inset from and is passed on as it is. A
    // finite one loses it on both sides: with an inset of 20, 100 becomes 60 and 30 becomes 0, not
    // -10.
    if (!length || !std::isfinite(*length)) return length;
    return std::max(0.0, *length - 2 * inset);
}
} // namespace

Size Form::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    const ProposedSize inner{insetLength(proposal.width, horizontalInset), insetLength(proposal.height, verticalInset)};
    Size size = detail::stackSize({Axis::vertical, alignment::leading.descriptor(), rowSpacing, &content.node()}, content.subviews(Axis::vertical), inner);
    // The insets taken off the offer are put back, so the reported size covers the margins as well
    // as the rows.
    size = {size.width + 2 * horizontalInset, size.height + 2 * verticalInset};
    // A form fills the width it is offered, as the platform's does.
    if (proposal.width && std::isfinite(*proposal.width)) size.width = std::max(size.width, *proposal.width);
    return size;
}
void Form::placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const {
    // The origin moves by one inset and the size shrinks by two; bounds smaller than the insets
    // leave an empty room, not a negative one.
    const Rect inner{{bounds.origin.x + horizontalInset, bounds.origin.y + verticalInset},
                     {std::max(0.0, bounds.size.width - 2 * horizontalInset), std::max(0.0, bounds.size.height - 2 * verticalInset)}};
    // Inset just as in sizeThatFits, so the rows get the offer they were measured with.
    const ProposedSize innerProposal{insetLength(proposal.width, horizontalInset), insetLength(proposal.height, verticalInset)};
    detail::placeStack({Axis::vertical, alignment::leading.descriptor(), rowSpacing, &content.node()}, content.subviews(Axis::vertical), inner,
                       innerProposal);
}

// ---- Sections

namespace {
const LayoutSubviews& sectionParts(const LayoutContent& content, detail::Scratch<LayoutSubviews>& parts) {
    // Header, content, footer is the order from top to bottom, and a missing header or footer
    // leaves no entry and so no spacing. The returned reference points into `parts`, which the
    // caller must keep alive and hand over empty.
    if (auto header = content.child(ChildRole::header)) parts->push_back(*header);
    for (const auto& child : content.subviews(Axis::vertical)) parts->push_back(child);
    if (auto footer = content.child(ChildRole::footer)) parts->push_back(*footer);
    return *parts;
}
} // namespace

Size Section::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    // Given back to the thread's pool on return. Sections can nest while this call is still
    // measuring, so each call takes its own list.
    detail::Scratch<LayoutSubviews> parts;
    return detail::stackSize({Axis::vertical, alignment::leading.descriptor(), std::nullopt, &content.node()}, sectionParts(content, parts),
                             proposal);
}
void Section::placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const {
    detail::Scratch<LayoutSubviews> parts;
    detail::placeStack({Axis::vertical, alignment::leading.descriptor(), std::nullopt, &content.node()}, sectionParts(content, parts), bounds,
                       proposal);
}

} // namespace ui
