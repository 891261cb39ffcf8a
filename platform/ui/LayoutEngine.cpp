#include "ui/LayoutEngine.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ui/Canvas.hpp"
#include "ui/Containers.hpp"
#include "ui/Controls.hpp"
#include "ui/CustomLayout.hpp"
#include "ui/Grid.hpp"
#include "ui/Modifiers.hpp"
#include "ui/NavigationBar.hpp"
#include "ui/RoomForEndless.hpp"
#include "ui/ScratchPool.hpp"
#include "ui/SharedTextMetrics.hpp"
#include "ui/StackLayout.hpp"
#include "ui/Stacks.hpp"
#include "ui/Text.hpp"
#include "ui/ViewThatFits.hpp"
#include "ui/EnvironmentKeys.hpp"
#include "ui/TextLayout.hpp"
#include "ui/TextMeasurement.hpp"
#include "ui/ViewHost.hpp"

namespace ui {

namespace {

// Sizes are never negative, and an undefined one is none.
Size sanitized(Size size) {
    auto clean = [](double length) { return std::isnan(length) || length < 0 ? 0.0 : length; };
    return {clean(size.width), clean(size.height)};
}

// A measurement cache that outgrows this starts over; a node is rarely asked more than a few.
constexpr std::size_t cachedMeasurements = 16;
// And so does the host's cache of laid-out texts (the process's cache stands behind it).
constexpr std::size_t cachedTexts = 4096;

// Writes a key's fields at `at`, which the caller sized for them.
template <class T>
char* put(char* at, const T& value) {
    std::memcpy(at, &value, sizeof value);
    return at + sizeof value;
}

constexpr std::size_t fontBytes = sizeof(int) + sizeof(double) + sizeof(int) + sizeof(FontDesign) + sizeof(bool);

char* putFont(char* at, const Font& font) {
    at = put(at, font.style ? static_cast<int>(*font.style) : -1);
    at = put(at, font.size);
    at = put(at, font.weight ? static_cast<int>(*font.weight) : -1);
    at = put(at, font.design);
    return put(at, font.monospacedDigits);
}

// Everything of a text that decides its layout (colours do not), read from a request or from a
// Text and its environment without copying its runs.
struct TextKeyParts {
    std::span<const TextRun> runs;
    Font font;
    DynamicTypeSize typeSize;
    std::optional<int> lineLimit;
    TruncationMode truncation;
    TextAlignment alignment;
    double maxHeight;
};

TextKeyParts partsOf(const TextLayoutRequest& request) {
    return {request.runs, request.font, request.typeSize, request.lineLimit, request.truncation, request.alignment, request.maxHeight};
}

// The last two fields of a key, which alone differ between the layouts of one text.
constexpr std::size_t limitBytes = 2 * sizeof(double);

// Written into `key`, which keeps its room from one text to the next: sized once, then filled.
const std::string& textKey(std::string& key, const TextKeyParts& parts, double width) {
    std::size_t length = fontBytes + sizeof parts.typeSize + sizeof(int) + sizeof parts.truncation + sizeof parts.alignment + limitBytes;
    for (const auto& run : parts.runs) length += sizeof(std::size_t) + run.text.size() + sizeof(bool) + (run.font ? fontBytes : 0);
    key.resize(length);
    char* at = key.data();
    for (const auto& run : parts.runs) {
        at = put(at, run.text.size());
        std::memcpy(at, run.text.data(), run.text.size());
        at += run.text.size();
        at = put(at, run.font.has_value());
        if (run.font) at = putFont(at, *run.font);
    }
    at = putFont(at, parts.font);
    at = put(at, parts.typeSize);
    at = put(at, parts.lineLimit.value_or(-1));
    at = put(at, parts.truncation);
    at = put(at, parts.alignment);
    at = put(at, parts.maxHeight);
    put(at, width);
    return key;
}

// The key of the same text for other limits, from its whole key: only the limits are written again.
const std::string& withLimits(std::string& key, double maxHeight, double width) {
    put(put(key.data() + key.size() - limitBytes, maxHeight), width);
    return key;
}

detail::TextMetrics metricsOf(const TextLayoutResult& result) { return detail::TextMetrics{result.size, result.firstBaseline, result.lastBaseline}; }

// Text laid out within maxWidth through the cache; `request(width, height)` makes the request on a
// miss. A height that cuts no line shares the layout without a height: most proposals cut nothing.
// `natural`, when given, receives the text's one line per paragraph, which every call lays out first.
template <class MakeRequest>
detail::TextMetrics cachedText(std::unordered_map<std::string, detail::TextMetrics>& texts, std::string& key, const TextKeyParts& parts,
                               double maxWidth, const MakeRequest& request, detail::TextMetrics* natural = nullptr) {
    auto& shared = detail::SharedTextMetrics::process();
    bool keyed = false; // whether `key` holds this text's key, for some limits
    auto laidOut = [&](const TextKeyParts& limits, double width) -> detail::TextMetrics {
        if (keyed) {
            withLimits(key, limits.maxHeight, width);
        } else {
            textKey(key, limits, width);
            keyed = true;
        }
        if (texts.size() + 2 > cachedTexts) {
            if (const auto found = texts.find(key); found != texts.end()) return found->second;
            texts.clear();
        }
        // One hashing of the key finds the entry or makes its place.
        const auto made = texts.try_emplace(key);
        const auto entry = made.first;
        if (!made.second) return entry->second;
        // Filled below; a layout that throws leaves no empty entry behind.
        struct Unfilled {
            std::unordered_map<std::string, detail::TextMetrics>& texts;
            std::unordered_map<std::string, detail::TextMetrics>::iterator entry;
            bool filled = false;
            ~Unfilled() {
                if (!filled) texts.erase(entry);
            }
        } unfilled{texts, entry};
        auto fill = [&](const detail::TextMetrics& metrics) {
            entry->second = metrics;
            unfilled.filled = true;
            return metrics;
        };
        if (const auto known = shared.find(key)) return fill(*known);
        if (std::isinf(width)) {
            // A stack asks for width 0 next: answered from this shaping where it can be.
            auto both = layoutTextNaturalAndNarrowest(request(width, limits.maxHeight));
            const auto natural = fill(metricsOf(both.natural));
            shared.insert(key, natural);
            if (both.narrowest) {
                withLimits(key, limits.maxHeight, 0.0);
                const auto narrowest = metricsOf(*both.narrowest);
                texts.emplace(key, narrowest);
                shared.insert(key, narrowest);
            }
            return natural;
        }
        const auto metrics = fill(metricsOf(layoutText(request(width, limits.maxHeight))));
        shared.insert(key, metrics);
        return metrics;
    };
    // `wide`: the text laid out within the limits without a width.
    auto withinWidth = [&](const TextKeyParts& limits, const detail::TextMetrics& wide) {
        if (!std::isfinite(maxWidth) || wide.size.width <= maxWidth) return wide;
        return laidOut(limits, std::max(0.0, maxWidth));
    };
    TextKeyParts unbounded = parts;
    unbounded.maxHeight = infinity;
    const auto wide = laidOut(unbounded, infinity);
    if (natural) *natural = wide;
    const auto whole = withinWidth(unbounded, wide);
    if (!(whole.size.height > parts.maxHeight)) return whole;
    return withinWidth(parts, laidOut(parts, infinity));
}

// What decides a Text's layout in its environment.
TextKeyParts partsOf(const Text& text, const EnvironmentValues& environment, double maxHeight) {
    Font font = environment.get<FontKey>().value_or(Font::body());
    if (const auto weight = environment.get<FontWeightKey>()) font.weight = *weight;
    return {text.runs(),
            font,
            environment.get<DynamicTypeSizeKey>(),
            environment.get<LineLimitKey>(),
            environment.get<TruncationModeKey>(),
            environment.get<MultilineTextAlignmentKey>(),
            maxHeight};
}

// A bare Text's size for `proposal`, as Text::sizeThatFits gives it (never wider than offered),
// with the natural layout it went through.
Size bareTextSize(std::unordered_map<std::string, detail::TextMetrics>& texts, std::string& key, const Text& text,
                  const EnvironmentValues& environment, ProposedSize proposal, detail::TextMetrics& natural) {
    Size size = cachedText(texts, key, partsOf(text, environment, proposal.height.value_or(infinity)), proposal.width.value_or(infinity),
                           [&](double width, double height) { return textLayoutRequest(text, environment, width, height); }, &natural)
                    .size;
    if (proposal.width && std::isfinite(*proposal.width)) size.width = std::min(size.width, std::max(0.0, *proposal.width));
    return size;
}

// A proposal that cuts no line of a text by its height.
bool unboundedInHeight(const ProposedSize& proposal) { return !proposal.height || std::isinf(*proposal.height); }

Rect unionOf(const Rect& a, const Rect& b) {
    const double left = std::min(a.origin.x, b.origin.x);
    const double top = std::min(a.origin.y, b.origin.y);
    const double right = std::max(a.origin.x + a.size.width, b.origin.x + b.size.width);
    const double bottom = std::max(a.origin.y + a.size.height, b.origin.y + b.size.height);
    return {{left, top}, {right - left, bottom - top}};
}

} // namespace

namespace detail {

bool LayoutEngine::opensUp(const Node& node) { return node.opensUp_; }

namespace {

// What a node can answer when asked where an alignment guide lies (Node::guides_).
enum GuideSources : std::uint8_t {
    setsBaselines = 1, // a text's, or a column's from its children
    setsAnyGuide = 2,  // an alignment guide of its own, or a record that may set one
    passesChildren = 4, // its view passes on what its children set (ownGuides_ only)
    // Set or moved by an alignment guide since the node was last placed: its container cannot
    // tell from its size alone that it lies where it did (guides_ only).
    mayHaveMovedGuides = 8,
};

bool isBaseline(const AlignmentDescriptor* guide) {
    return guide == alignment::firstTextBaseline.descriptor() || guide == alignment::lastTextBaseline.descriptor();
}

bool maySet(const AlignmentDescriptor* guide, std::uint8_t guides) {
    return (guides & setsAnyGuide) != 0 || ((guides & setsBaselines) != 0 && isBaseline(guide));
}

// What layout asks of a kind of view or layout modifier, found once per kind rather than by
// comparing tags for every node resolved.
enum KindTraits : std::uint8_t {
    kindSetsBaselines = 1,   // a text, or a column from its children
    kindAnswersNoGuide = 2,  // its layout sets no guide: what lies below it is not asked
    kindSpacer = 4,
    kindOpensUp = 8,         // groups, ForEach, conditionals, empty views: their children join the container's list
    kindSetsNoGuide = 16,    // a layout modifier that sets no guide of its own (it may move its content's)
    kindKeepsKnownSize = 32, // a layout modifier that gives a known size of its content unchanged
    kindPads = 64,
};

class KindTable {
public:
    KindTable() {
        for (const TypeTag tag : {typeTag<Text>(), typeTag<VStack>()}) add(tag, kindSetsBaselines);
        for (const TypeTag tag : {typeTag<ZStack>(), typeTag<ScrollView>(), typeTag<GeometryReader>(), typeTag<Canvas>(), typeTag<Grid>(),
                                  typeTag<CustomLayout>(), typeTag<ViewThatFits>(), typeTag<Form>(), typeTag<Section>()}) {
            add(tag, kindAnswersNoGuide);
        }
        add(typeTag<Spacer>(), kindSpacer);
        for (const TypeTag tag : {typeTag<Group>(), typeTag<ForEachView>(), typeTag<ConditionalContent>(), typeTag<EmptyViewValue>()}) {
            add(tag, kindOpensUp);
        }
        for (const TypeTag tag : {typeTag<Padding>(), typeTag<PaddingInsets>(), typeTag<FixedFrame>(), typeTag<FlexibleFrame>(),
                                  typeTag<Offset>(), typeTag<FixedSize>(), typeTag<AspectRatio>(), typeTag<Background>(), typeTag<Overlay>(),
                                  typeTag<AccessibilityRepresentation>()}) {
            add(tag, kindSetsNoGuide);
        }
        for (const TypeTag tag : {typeTag<Background>(), typeTag<Overlay>(), typeTag<AccessibilityRepresentation>()}) {
            add(tag, kindKeepsKnownSize);
        }
        for (const TypeTag tag : {typeTag<Offset>(), typeTag<FixedSize>(), typeTag<HorizontalAlignmentGuide>(), typeTag<VerticalAlignmentGuide>()}) {
            add(tag, kindKeepsKnownSize);
        }
        for (const TypeTag tag : {typeTag<Padding>(), typeTag<PaddingInsets>()}) add(tag, kindPads);
    }

    // None for a kind layout knows nothing particular of (composites, controls, shapes).
    std::uint8_t of(TypeTag tag) const {
        for (std::size_t index = slot(tag);; index = (index + 1) & mask) {
            if (tags_[index] == tag) return traits_[index];
            if (!tags_[index]) return 0;
        }
    }

private:
    // Mostly empty, so that a kind it does not hold is told at the first slot or the next.
    static constexpr std::size_t size = 256;
    static constexpr std::size_t mask = size - 1;
    static std::size_t slot(TypeTag tag) { return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(tag) * 0x9E3779B97F4A7C15ULL >> 56); }
    void add(TypeTag tag, std::uint8_t traits) {
        std::size_t index = slot(tag);
        while (tags_[index] && tags_[index] != tag) index = (index + 1) & mask;
        tags_[index] = tag;
        traits_[index] = static_cast<std::uint8_t>(traits_[index] | traits);
    }
    TypeTag tags_[size] = {};
    std::uint8_t traits_[size] = {};
};

// Made on first use: a host built by another file's static resolves views before this file's
// statics are made. Asked once per node classified.
const KindTable& kindTable() {
    static const KindTable table;
    return table;
}

// Asked on every measurement: three comparisons cost less than a look-up.
bool takesContentSize(TypeTag tag) {
    return tag == typeTag<Background>() || tag == typeTag<Overlay>() || tag == typeTag<AccessibilityRepresentation>();
}

} // namespace

void LayoutEngine::noteGuides(Node& node) {
    std::uint8_t guides = node.ownGuides_ & (setsBaselines | setsAnyGuide);
    if ((node.ownGuides_ & passesChildren) != 0) {
        for (const auto& child : node.children_) guides |= child->guides_;
    }
    if (((guides | node.guides_) & setsAnyGuide) != 0) guides |= mayHaveMovedGuides;
    node.guides_ = guides;
}

bool LayoutEngine::guidesMayHaveMoved(const Node& node) { return (node.guides_ & mayHaveMovedGuides) != 0; }

void LayoutEngine::noteGuidesAbove(Node& node) {
    for (Node* above = node.parent_; above; above = above->parent_) {
        const auto before = above->guides_;
        noteGuides(*above);
        if (above->guides_ == before) return;
    }
}

void LayoutEngine::classify(Node& node) {
    const KindTable& kinds = kindTable();
    const auto viewTraits = kinds.of(node.view_.typeTag());
    std::uint8_t guides = (viewTraits & kindSetsBaselines) != 0 ? setsBaselines : 0;
    if ((viewTraits & kindAnswersNoGuide) == 0) guides |= passesChildren;
    node.isSpacer_ = (viewTraits & kindSpacer) != 0;
    node.layoutModifiers_.clear();
    const auto& modifiers = node.view_.modifiers();
    const std::size_t count = modifiers.size();
    if (count == 0) {
        // Most views: nothing but the view's own kind to go by.
        node.ownGuides_ = guides;
        node.hasKnownSize_ = false;
        node.knownSize_ = Size{};
        node.layoutPriority_ = 0;
        node.opensUp_ = (viewTraits & kindOpensUp) != 0 || node.view_.isComposite();
        return;
    }
    // One pass, innermost first: the modifiers that take part in layout, and the size their chain
    // gives whatever it is offered, if there is one: a fixed frame of both lengths, and what pads
    // or passes it through. Measuring gives the same.
    bool isKnown = false;
    Size known;
    // The outermost priority counts.
    const LayoutPriority* priority = nullptr;
    const Modifier* const first = modifiers.begin();
    for (std::size_t index = 0; index < count; ++index) {
        const Modifier& modifier = first[index];
        if (const auto* set = modifier.as<LayoutPriority>()) priority = set;
        if (!modifier.affectsLayout()) continue;
        node.layoutModifiers_.push_back(static_cast<std::uint16_t>(index));
        const auto traits = kinds.of(modifier.typeTag());
        if ((traits & kindSetsNoGuide) == 0) guides |= setsAnyGuide;
        if (const auto* frame = modifier.as<FixedFrame>()) {
            isKnown = frame->width && frame->height;
            known = isKnown ? sanitized({*frame->width, *frame->height}) : Size{};
        } else if ((traits & kindPads) != 0) {
            if (!isKnown) continue;
            const auto* padding = modifier.as<Padding>();
            const EdgeInsets insets = padding ? padding->insets() : modifier.as<PaddingInsets>()->insets;
            known = sanitized({known.width + insets.leading + insets.trailing, known.height + insets.top + insets.bottom});
        } else if ((traits & kindKeepsKnownSize) == 0) {
            isKnown = false;
            known = Size{};
        }
    }
    node.ownGuides_ = guides;
    node.hasKnownSize_ = isKnown;
    node.knownSize_ = known;
    node.layoutPriority_ = priority ? priority->value : 0;
    // A composite that carries a priority is one subview of its stack, or the priority would be lost
    // on the way to its body.
    node.opensUp_ = node.layoutModifiers_.empty() && ((viewTraits & kindOpensUp) != 0 || (!priority && node.view_.isComposite()));
}

void LayoutEngine::flattenInto(Node& node, std::optional<Axis> axis, Node::Flattened& out) {
    for (const auto& child : node.children_) {
        if (child->role_ != ChildRole::content) continue;
        if (child->opensUp_) {
            flattenInto(*child, axis, out);
        } else {
            out.units.emplace_back(*this, *child, static_cast<std::uint16_t>(child->layoutModifiers_.size()), axis);
        }
    }
}

namespace {
// How many views stand in the node's list.
std::size_t countUnits(const Node& node) {
    std::size_t units = 0;
    for (const auto& child : node.children()) {
        if (child->role() != ChildRole::content) continue;
        units += LayoutEngine::opensUp(*child) ? countUnits(*child) : 1;
    }
    return units;
}
} // namespace

template <class Visit>
void LayoutEngine::forEachUnit(Node& node, const Visit& visit) {
    for (const auto& child : node.children_) {
        if (child->role_ != ChildRole::content) continue;
        if (child->opensUp_) {
            if constexpr (requires { visit.openedUp(); }) visit.openedUp();
            forEachUnit(*child, visit);
        } else {
            visit(LayoutSubview(*this, *child, static_cast<std::uint16_t>(child->layoutModifiers_.size())));
        }
    }
}

// Innermost first: an opened-up view covers what its children cover, opened-up ones included.
void LayoutEngine::coverOpenedUp(Node& node, Point origin) {
    for (const auto& child : node.children_) {
        if (child->role_ == ChildRole::content && child->opensUp_) coverChildren(*child, origin);
    }
}

void LayoutEngine::coverChildren(Node& through, Point origin) {
    coverOpenedUp(through, origin);
    std::optional<Rect> covered;
    for (const auto& inner : through.children_) {
        if (inner->role_ != ChildRole::content || !inner->placed_ || !inner->shown_) continue;
        covered = covered ? unionOf(*covered, inner->frame_) : inner->frame_;
    }
    through.frame_ = through.contentFrame_ = covered.value_or(Rect{origin, {}});
    through.layerFrames_.assign(1, through.frame_);
    through.placed_ = true;
    through.needsPlacement_ = false;
    through.layoutChange_ = LayoutChange::none;
}

// A view its container passed over (a candidate not shown, a label not laid out) keeps no mark:
// the marks of a change go up only to the first view still marked, and would stop below the
// containers that are to place the change.
void LayoutEngine::unmarkPassedOver(Node& node) {
    node.needsPlacement_ = false;
    for (const auto& child : node.children_) {
        if (child->needsPlacement_) unmarkPassedOver(*child);
    }
}

const LayoutSubviews& LayoutEngine::flattened(Node& node, std::optional<Axis> axis) {
    auto& cache = node.flattened_;
    if (!cache.valid || cache.axis != axis) {
        cache.units.clear();
        cache.axis = axis;
        // One allocation for a list made the first time, rather than one per doubling.
        if (cache.units.capacity() == 0) cache.units.reserve(countUnits(node));
        flattenInto(node, axis, cache);
        cache.valid = true;
    }
    return cache.units;
}

inline void LayoutEngine::remember(Node& node, ProposedSize proposal, Size size) {
    if (node.measurements_.size() >= cachedMeasurements) {
        node.measurements_.clear();
        node.measurementsDropped_ = true;
    }
    node.measurements_.push_back({proposal, size});
}

Size LayoutEngine::measure(Node& node, std::uint16_t depth, ProposedSize proposal, std::optional<Axis> axis) {
    if (depth == node.layoutModifiers_.size()) {
        if (node.hasKnownSize_) {
            // One measurement kept, so that after a change its container can tell whether it holds.
            if (node.measurements_.empty()) node.measurements_.push_back({proposal, node.knownSize_});
            return node.knownSize_;
        }
        // Most measurements are a proposal asked before: answered here, the rest apart.
        for (const auto& known : node.measurements_) {
            if (known.proposal == proposal) return known.size;
        }
        return measureWhole(node, proposal, axis);
    }
    return measureWithin(node, depth, proposal, axis);
}

Size LayoutEngine::measureWhole(Node& node, ProposedSize proposal, std::optional<Axis> axis) {
    // Only a bare text: a layout modifier's size is not the text's natural one.
    if (node.layoutModifiers_.empty() && node.view_.typeTag() == typeTag<Text>()) {
        const Node::Measurement* natural = nullptr;
        for (const auto& known : node.measurements_) {
            if (unboundedInHeight(known.proposal) && (!known.proposal.width || std::isinf(*known.proposal.width))) natural = &known;
        }
        // A text offered at least its natural width takes that: its one line per paragraph is known.
        if (natural && proposal.width && natural->size.width <= *proposal.width && unboundedInHeight(proposal)) {
            const Size size = natural->size;
            remember(node, proposal, size);
            return size;
        }
        if (!natural && unboundedInHeight(proposal)) return measureBareText(node, proposal);
    }
    const Size size = measureWithin(node, static_cast<std::uint16_t>(node.layoutModifiers_.size()), proposal, axis);
    remember(node, proposal, size);
    return size;
}

// One laying out answers this proposal and the natural one, which a stack asks next.
Size LayoutEngine::measureBareText(Node& node, ProposedSize proposal) {
    ++measureCount_;
    TextMetrics wide;
    const Size size = sanitized(bareTextSize(texts_, textKey_, *node.as<Text>(), node.environment(), proposal, wide));
    remember(node, proposal, size);
    if (proposal.width && std::isfinite(*proposal.width)) remember(node, {infinity, proposal.height}, sanitized(wide.size));
    return size;
}

Size LayoutEngine::measureWithin(Node& node, std::uint16_t depth, ProposedSize proposal, std::optional<Axis> axis) {
    // Backgrounds, overlays and stand-ins take their content's size: it is measured in their place.
    while (depth > 0 && takesContentSize(node.view_.modifiers()[node.layoutModifiers_[depth - 1]].typeTag())) --depth;
    if (depth == 0) {
        ++measureCount_;
        LayoutContent content(*this, node, axis);
        return sanitized(node.view_.impl().sizeThatFits(proposal, content));
    }
    const auto index = node.layoutModifiers_[depth - 1];
    std::optional<LayoutSubview> attached;
    const ModifierContent content = modifierContent(node, depth, axis, attached);
    return sanitized(node.view_.modifiers()[index].sizeThatFits(proposal, content));
}

bool LayoutEngine::takeUnverifiable(Node& node) {
    const bool unverifiable = node.measurementsDropped_ || node.baselinesAsked_;
    // Its container measures and places it again, asking what it needs anew.
    node.baselinesAsked_ = false;
    if (node.measurements_.empty()) node.measurementsDropped_ = false;
    return unverifiable;
}

// What the layout modifier at `depth` holds: the view inside it, and the view it attaches (a
// background or overlay), kept in `attached`.
ModifierContent LayoutEngine::modifierContent(Node& node, std::uint16_t depth, std::optional<Axis> axis,
                                              std::optional<LayoutSubview>& attached) {
    const auto index = node.layoutModifiers_[depth - 1];
    const auto tag = node.view_.modifiers()[index].typeTag();
    // Only these attach a view that lays out with them.
    const bool attaches = tag == typeTag<Background>() || tag == typeTag<Overlay>() || tag == typeTag<AccessibilityRepresentation>();
    if (const auto found = !attaches ? node.children_.rend() : std::find_if(node.children_.rbegin(), node.children_.rend(),
                                        [index](const NodePtr& child) { return child->attachingModifier_ == index; });
        found != node.children_.rend()) {
        attached.emplace(*this, **found, static_cast<std::uint16_t>((*found)->layoutModifiers_.size()));
    }
    return ModifierContent{LayoutSubview(*this, node, static_cast<std::uint16_t>(depth - 1), axis), attached ? &*attached : nullptr};
}

void LayoutEngine::place(Node& node, std::uint16_t depth, Rect bounds, ProposedSize proposal, std::optional<Axis> axis) {
    const bool whole = depth == node.layoutModifiers_.size();
    if (whole) {
        node.guides_ &= static_cast<std::uint8_t>(~mayHaveMovedGuides);
        // Unchanged below and given the same place: every frame inside still holds.
        if (!node.needsPlacement_ && node.placed_ && node.frame_ == bounds && node.placedProposal_ == proposal) return;
        node.frame_ = bounds;
        node.layerFrames_.assign(node.layoutModifiers_.size() + 1, bounds);
        node.placedProposal_ = proposal;
        node.placedAxis_ = axis;
        node.placed_ = true;
    }
    if (depth < node.layerFrames_.size()) node.layerFrames_[depth] = bounds;
    if (depth == 0) {
        node.contentFrame_ = bounds;
        LayoutContent content(*this, node, axis);
        node.view_.impl().placeContent(bounds, proposal, content);
        // Views opened up into this one's list cover what their children cover.
        if (node.flattened_.valid) coverOpenedUp(node, bounds.origin);
    } else {
        const auto index = node.layoutModifiers_[depth - 1];
        std::optional<LayoutSubview> attached;
        const ModifierContent content = modifierContent(node, depth, axis, attached);
        node.view_.modifiers()[index].placeContent(bounds, proposal, content);
    }
    if (whole) {
        if (node.hasFloatingChildren_) placeAttachedOutsideLayout(node);
        for (const auto& child : node.children_) {
            if (child->needsPlacement_) unmarkPassedOver(*child);
        }
        node.needsPlacement_ = false;
        // Placed: a change of layout is what a later resolve says.
        node.layoutChange_ = LayoutChange::none;
    }
}

// Toolbar contents take their ideal size at the node's corner; where they show is the
// window's business.
void LayoutEngine::placeAttachedOutsideLayout(Node& node) {
    for (const auto& child : node.children_) {
        // A navigation stack lays out its bar's items itself.
        if (child->role_ != ChildRole::toolbar || isInNavigationBar(*child)) continue;
        LayoutSubview floating(*this, *child, static_cast<std::uint16_t>(child->layoutModifiers_.size()));
        floating.place(node.frame_.origin, ProposedSize::unspecified());
    }
}

std::optional<double> LayoutEngine::explicitValue(Node& node, std::uint16_t depth, Axis axis, const AlignmentDescriptor* guide,
                                                  Size size, std::optional<Axis> stackAxis) {
    if (depth == 0) {
        LayoutContent content(*this, node, stackAxis);
        return node.view_.impl().explicitAlignment(axis, guide, size, content);
    }
    const auto index = node.layoutModifiers_[depth - 1];
    ModifierContent content{LayoutSubview(*this, node, static_cast<std::uint16_t>(depth - 1), stackAxis), nullptr};
    return node.view_.modifiers()[index].explicitAlignment(axis, guide, size, content);
}

void LayoutEngine::setShown(Node& node, bool shown) {
    const bool hides = !shown && node.shown_;
    host_.setShown(node, shown);
    // A view passed over is placed nowhere, as in a layout that never showed it.
    const auto forgetPlacement = [](const auto& self, Node& hidden) -> void {
        hidden.placed_ = false;
        hidden.needsPlacement_ = true;
        hidden.frame_ = hidden.contentFrame_ = Rect{};
        hidden.layerFrames_.clear();
        for (const auto& child : hidden.children_) self(self, *child);
    };
    if (hides) forgetPlacement(forgetPlacement, node);
    forgetStackArrangements();
}

TextMetrics LayoutEngine::measureText(const TextLayoutRequest& request) {
    return cachedText(texts_, textKey_, partsOf(request), request.maxWidth, [&request](double width, double height) {
        TextLayoutRequest sized = request;
        sized.maxWidth = width;
        sized.maxHeight = height;
        return sized;
    });
}

TextMetrics LayoutEngine::measureText(const Text& text, const EnvironmentValues& environment, double maxWidth, double maxHeight) {
    return cachedText(texts_, textKey_, partsOf(text, environment, maxHeight), maxWidth,
                      [&](double width, double height) { return textLayoutRequest(text, environment, width, height); });
}

void LayoutEngine::placeAgain(Node& node) {
    if (!node.placed_) return;
    forgetStackArrangements();
    place(node, static_cast<std::uint16_t>(node.layoutModifiers_.size()), node.frame_, node.placedProposal_, node.placedAxis_);
}

void LayoutEngine::resolveFor(Node& node, Size size) {
    auto& resolvedSize = node.extras().resolvedSize;
    if (resolvedSize && *resolvedSize == size) return;
    resolvedSize = size;
    host_.resolveDuringLayout(node);
    forgetStackArrangements();
}

void LayoutEngine::layoutWindow(Node& root, Size window) {
    forgetStackArrangements();
    // An unbounded window dimension leaves the root its ideal length.
    const ProposedSize proposal{std::isfinite(window.width) ? std::optional<double>(window.width) : std::nullopt,
                                std::isfinite(window.height) ? std::optional<double>(window.height) : std::nullopt};
    const auto depth = static_cast<std::uint16_t>(root.layoutModifiers_.size());
    const Size size = withinRoom(measure(root, depth, proposal, std::nullopt), window);
    // The root is centred in the window, as a window centres its content.
    const Point origin{proposal.width ? (*proposal.width - size.width) / 2 : 0.0,
                       proposal.height ? (*proposal.height - size.height) / 2 : 0.0};
    place(root, depth, {origin, size}, proposal, std::nullopt);
}

bool LayoutEngine::placedThrough(Node& node) const {
    if (opensUp(node)) return true;
    if (!node.layoutModifiers_.empty() || node.view_.typeTag() != typeTag<GridRow>()) return false;
    const Node* holder = container(node);
    return holder && holder->view_.typeTag() == typeTag<Grid>();
}

Node* LayoutEngine::container(Node& node) const {
    Node* parent = node.parent_;
    while (parent && opensUp(*parent) && parent->parent_) parent = parent->parent_;
    return parent;
}

bool LayoutEngine::sizesHold(Node& node, std::span<const Node::Measurement> before, std::optional<Axis> axis) {
    if (!node.placed_ || before.empty()) return false;
    const auto depth = static_cast<std::uint16_t>(node.layoutModifiers_.size());
    return std::all_of(before.begin(), before.end(),
                       [&](const Node::Measurement& known) { return measure(node, depth, known.proposal, axis) == known.size; });
}

// Whether what was resolved in the node keeps every size the views around it measured, so that
// it needs only placing where it was. A node that lays out as before but for its children keeps
// its sizes when they keep theirs; one whose view alone changed (a text's string), or whose
// children do not keep theirs, keeps them when measuring it again for the proposals it answered
// gives what it gave, and is placed again as a whole. Its container reads nothing else of it: its
// modifiers (priority, guides, grid cells) and its place in the list are as they were, and a
// spacer, whose minimum a stack reads from the view, is not asked.
bool LayoutEngine::holdsWithin(Node& node) {
    if (!node.needsPlacement_ || node.layoutChange_ == LayoutChange::none) return true;
    if (!node.placed_ || guidesMayHaveMoved(node)) return false;
    if (node.layoutChange_ == LayoutChange::belowOnly) {
        const bool childrenHold =
            std::all_of(node.children_.begin(), node.children_.end(), [this](const NodePtr& child) { return holdsWithin(*child); });
        if (childrenHold) {
            if (node.measurements_.empty()) node.measurements_.assign(node.previousMeasurements_.begin(), node.previousMeasurements_.end());
            node.previousMeasurements_.clear();
            return true;
        }
        // Its children stand in its container's list, or its container places them: that one
        // measures again.
        if (placedThrough(node)) return false;
        node.layoutChange_ = LayoutChange::viewOnly;
    }
    if (node.layoutChange_ != LayoutChange::viewOnly || placedThrough(node) || node.isSpacer_) return false;
    // Sizes that rest on dropped measurements, or baselines its container read, cannot be told
    // from the measurements kept.
    if (node.measurementsDropped_ || node.baselinesAsked_) return false;
    Scratch<std::vector<Node::Measurement>> kept;
    auto& before = *kept;
    before.swap(node.previousMeasurements_);
    // Measured by nothing since it was last resolved: no size around it depends on it.
    return before.empty() || sizesHold(node, before, node.placedAxis_);
}

// Every frame holds but those inside the views whose own view changed: they are placed again where
// they were.
void LayoutEngine::placeChanged(Node& node) {
    if (!node.needsPlacement_ || !node.placed_) return;
    // A view whose container places its children is not placed on its own.
    if (node.layoutChange_ == LayoutChange::belowOnly || placedThrough(node)) {
        for (const auto& child : node.children_) placeChanged(*child);
        node.needsPlacement_ = false;
        node.layoutChange_ = LayoutChange::none;
        return;
    }
    place(node, static_cast<std::uint16_t>(node.layoutModifiers_.size()), node.frame_, node.placedProposal_, node.placedAxis_);
}

void LayoutEngine::relayout(Node& node, Size window) {
    forgetStackArrangements();
    if (holdsWithin(node)) {
        placeChanged(node);
        return;
    }
    // The views that stand in a container's list for the node.
    Scratch<std::vector<Node*>> standing;
    auto& units = *standing;
    if (opensUp(node) && node.parent_) {
        Scratch<std::vector<Node*>> open;
        auto& pending = *open;
        pending.push_back(&node);
        while (!pending.empty()) {
            Node* current = pending.back();
            pending.pop_back();
            for (auto it = current->children_.rbegin(); it != current->children_.rend(); ++it) {
                if ((*it)->role_ != ChildRole::content) continue;
                if (opensUp(**it)) {
                    pending.push_back(it->get());
                } else {
                    units.push_back(it->get());
                }
            }
        }
    } else {
        units.push_back(&node);
    }
    bool holds = true;
    for (Node* unit : units) {
        // Swapped out, so that the node keeps a list with room for the next change.
        Scratch<std::vector<Node::Measurement>> kept;
        auto& before = *kept;
        before.swap(unit->previousMeasurements_);
        const bool unverifiable = takeUnverifiable(*unit);
        if (holds && (unverifiable || guidesMayHaveMoved(*unit) || !sizesHold(*unit, before, unit->placedAxis_))) holds = false;
    }
    if (holds && !units.empty()) {
        for (Node* unit : units) {
            place(*unit, static_cast<std::uint16_t>(unit->layoutModifiers_.size()), unit->frame_, unit->placedProposal_,
                  unit->placedAxis_);
        }
        return;
    }
    for (Node* above = container(node); above && above->parent_; above = container(*above)) {
        const auto before = above->measurements_;
        above->measurements_.clear();
        above->flattened_.valid = false;
        const bool unverifiable = takeUnverifiable(*above);
        if (!unverifiable && !guidesMayHaveMoved(*above) && sizesHold(*above, {before.begin(), before.size()}, above->placedAxis_)) {
            place(*above, static_cast<std::uint16_t>(above->layoutModifiers_.size()), above->frame_, above->placedProposal_,
                  above->placedAxis_);
            return;
        }
    }
    Node* root = &node;
    while (root->parent_) root = root->parent_;
    root->measurements_.clear();
    root->measurementsDropped_ = root->baselinesAsked_ = false;
    root->flattened_.valid = false;
    // A presentation's content: the host places it against the window after the tree.
    if (root != host_.root().get()) return;
    layoutWindow(*root, window);
}

} // namespace detail

// ---- LayoutSubview

Size LayoutSubview::sizeThatFits(ProposedSize proposal) const { return engine_->measure(*node_, depth_, proposal, stackAxis_); }

void LayoutSubview::place(Point origin, ProposedSize proposal) const {
    engine_->place(*node_, depth_, Rect{origin, sizeThatFits(proposal)}, proposal, stackAxis_);
}

void LayoutSubview::place(Rect bounds, ProposedSize proposal) const { engine_->place(*node_, depth_, bounds, proposal, stackAxis_); }

double LayoutSubview::priority() const { return node_->layoutPriority_; }

// A guide that nothing in the view can set is not asked for: its default holds.
std::optional<double> LayoutSubview::explicitValue(HorizontalAlignment guide, Size size) const {
    if (!detail::maySet(guide.descriptor(), node_->guides_)) return std::nullopt;
    return engine_->explicitValue(*node_, depth_, Axis::horizontal, guide.descriptor(), size, stackAxis_);
}

std::optional<double> LayoutSubview::explicitValue(VerticalAlignment guide, Size size) const {
    if (!detail::maySet(guide.descriptor(), node_->guides_)) return std::nullopt;
    if (detail::isBaseline(guide.descriptor())) node_->baselinesAsked_ = true;
    return engine_->explicitValue(*node_, depth_, Axis::vertical, guide.descriptor(), size, stackAxis_);
}

ViewDimensions LayoutSubview::dimensions(Size size) const {
    ViewDimensions dimensions{size.width, size.height};
    if (const auto first = explicitValue(alignment::firstTextBaseline, size)) dimensions.firstTextBaseline = *first;
    if (const auto last = explicitValue(alignment::lastTextBaseline, size)) dimensions.lastTextBaseline = *last;
    return dimensions;
}

// The built-in guides other than baselines need the size alone, and so does every guide of a
// view that sets none (most views: asked for each child a stack lines up). A guide the view
// cannot set is not asked for, as explicitValue would not ask: checked here too, inline, since a
// call for each child a stack lines up costs about 1 % of a layout.
double LayoutSubview::dimension(HorizontalAlignment guide, Size size) const {
    const auto guides = node_->guides_;
    if ((guides & (detail::setsAnyGuide | detail::setsBaselines)) == 0) return guide.defaultValue({size.width, size.height});
    if (detail::maySet(guide.descriptor(), guides)) {
        if (const auto value = engine_->explicitValue(*node_, depth_, Axis::horizontal, guide.descriptor(), size, stackAxis_)) return *value;
    }
    return guide.defaultValue(guide.isCustom() ? dimensions(size) : ViewDimensions{size.width, size.height});
}

double LayoutSubview::dimension(VerticalAlignment guide, Size size) const {
    const auto guides = node_->guides_;
    if ((guides & (detail::setsAnyGuide | detail::setsBaselines)) == 0) return guide.defaultValue({size.width, size.height});
    if (detail::maySet(guide.descriptor(), guides)) {
        if (const auto value = explicitValue(guide, size)) return *value;
    }
    const bool needsBaselines = guide.isCustom() || guide == alignment::firstTextBaseline || guide == alignment::lastTextBaseline;
    return guide.defaultValue(needsBaselines ? dimensions(size) : ViewDimensions{size.width, size.height});
}

bool LayoutSubview::isSpacer() const { return node_->isSpacer_; }

// ---- LayoutContent

const LayoutSubviews& LayoutContent::subviews(std::optional<Axis> along) const { return engine_.flattened(node_, along); }

LayoutSubviews LayoutContent::children() const {
    LayoutSubviews found;
    for (const auto& child : node_.children()) {
        if (child->role() != ChildRole::content) continue;
        found.emplace_back(engine_, *child, static_cast<std::uint16_t>(child->layoutModifiers_.size()));
    }
    return found;
}

std::optional<LayoutSubview> LayoutContent::child(ChildRole role) const {
    for (const auto& child : node_.children()) {
        if (child->role() == role) return LayoutSubview(engine_, *child, static_cast<std::uint16_t>(child->layoutModifiers_.size()));
    }
    return std::nullopt;
}

LayoutSubview LayoutContent::descendant(Node& node) const {
    return LayoutSubview(engine_, node, static_cast<std::uint16_t>(node.layoutModifiers_.size()));
}

const EnvironmentValues& LayoutContent::environment() const { return node_.environment(); }

void LayoutContent::resolveFor(Size size) const { engine_.resolveFor(node_, size); }

void LayoutContent::setShown(const LayoutSubview& child, bool shown) const { engine_.setShown(child.node(), shown); }

// ---- Shared helpers

void placeAligned(const LayoutSubview& subview, Rect bounds, ProposedSize proposal, HorizontalAlignment horizontal,
                  VerticalAlignment vertical) {
    const Size size = detail::withinRoom(subview.sizeThatFits(proposal), bounds.size);
    const ViewDimensions container{bounds.size.width, bounds.size.height};
    const double x = bounds.origin.x + horizontal.defaultValue(container) - subview.dimension(horizontal, size);
    const double y = bounds.origin.y + vertical.defaultValue(container) - subview.dimension(vertical, size);
    subview.place(Rect{{x, y}, size}, proposal);
}

namespace detail {

Size layeredSize(ProposedSize proposal, const LayoutContent& content) {
    Size size;
    content.engine().forEachUnit(content.node(), [&](const LayoutSubview& subview) {
        const Size layer = subview.sizeThatFits(proposal);
        size.width = std::max(size.width, layer.width);
        size.height = std::max(size.height, layer.height);
    });
    return size;
}

namespace {
// Places each layer, and notes whether a view opened up on the way, which then covers its layers.
struct LayerPlacement {
    Rect bounds;
    ProposedSize proposal;
    bool* opened;
    void operator()(const LayoutSubview& subview) const { placeAligned(subview, bounds, proposal, alignment::hCenter, alignment::vCenter); }
    void openedUp() const { *opened = true; }
};
} // namespace

void placeLayered(Rect bounds, ProposedSize proposal, const LayoutContent& content) {
    bool opened = false;
    content.engine().forEachUnit(content.node(), LayerPlacement{bounds, proposal, &opened});
    if (opened) content.engine().coverOpenedUp(content.node(), bounds.origin);
}

std::optional<double> layeredAlignment(Axis axis, const AlignmentDescriptor* guide, Size size, const LayoutContent& content) {
    const ProposedSize proposal{size.width, size.height};
    std::optional<double> found;
    content.engine().forEachUnit(content.node(), [&](const LayoutSubview& subview) {
        if (found) return;
        const Size layer = subview.sizeThatFits(proposal);
        // Layers are centred, as placeLayered puts them.
        if (axis == Axis::horizontal) {
            if (const auto value = subview.explicitValue(HorizontalAlignment(guide), layer)) found = *value + (size.width - layer.width) / 2;
        } else if (const auto value = subview.explicitValue(VerticalAlignment(guide), layer)) {
            found = *value + (size.height - layer.height) / 2;
        }
    });
    return found;
}

} // namespace detail

} // namespace ui
