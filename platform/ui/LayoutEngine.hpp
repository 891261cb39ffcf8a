#pragma once
// The runtime side of layout: measures and places nodes through their layout modifiers, keeps
// each node's measurements until it is resolved again, and after a change measures again only
// the re-resolved views and the ancestors whose size changes.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/Layout.hpp"
#include "ui/Node.hpp"

namespace ui {

class ViewHost;
class Text;
class EnvironmentValues;
struct TextLayoutRequest;

namespace detail {

// What layout needs of a laid-out text.
struct TextMetrics {
    Size size;
    double firstBaseline = 0;
    double lastBaseline = 0;
};

class LayoutEngine {
public:
    explicit LayoutEngine(ViewHost& host) : host_(host) {}

    // Lays the whole tree out in the window.
    void layoutWindow(Node& root, Size window);
    // After `node` was resolved again: its previous measurements tell whether its container must
    // measure again; the search goes up only while sizes change.
    void relayout(Node& node, Size window);

    // Places the node where it was last placed (what is inside it changed, not its size).
    void placeAgain(Node& node);

    // Not inlined: each measurement asked for is one call, which the benchmarks count.
    [[gnu::noinline]] Size measure(Node& node, std::uint16_t depth, ProposedSize proposal, std::optional<Axis> axis);
    void place(Node& node, std::uint16_t depth, Rect bounds, ProposedSize proposal, std::optional<Axis> axis);
    std::optional<double> explicitValue(Node& node, std::uint16_t depth, Axis axis, const AlignmentDescriptor* guide,
                                        Size size, std::optional<Axis> stackAxis);
    const LayoutSubviews& flattened(Node& node, std::optional<Axis> axis);
    // Calls `visit` with each view of the node's list, as flattened lists it, without making the
    // list (views laid out in layers, which go through it once a call).
    template <class Visit>
    void forEachUnit(Node& node, const Visit& visit);
    // Gives the views opened up into the node's list the frames their children cover.
    void coverOpenedUp(Node& node, Point origin);
    // Gives a view whose children its container placed (a grid's row) the frame they cover, and
    // takes it for placed.
    void coverChildren(Node& through, Point origin);
    void resolveFor(Node& node, Size size);
    void setShown(Node& node, bool shown);

    // Text laid out within the request's width; a width that holds the text's natural (one line
    // per paragraph) size lays it out as that, and each text is laid out once per width.
    TextMetrics measureText(const TextLayoutRequest& request);
    // The same for a Text in an environment, as textLayoutRequest asks; its runs are copied only
    // when it is laid out.
    TextMetrics measureText(const Text& text, const EnvironmentValues& environment, double maxWidth, double maxHeight = infinity);

    // Measurements of views themselves (not served from a cache) since the host was made.
    std::uint64_t measureCount() const { return measureCount_; }

    // The size the view takes whatever it is offered, when its layout modifiers fix it (null
    // otherwise): what measuring it for any proposal gives.
    static const Size* knownSize(const LayoutSubview& subview) {
        const Node& node = subview.node();
        return node.hasKnownSize_ && subview.depth() == node.layoutModifiers_.size() ? &node.knownSize_ : nullptr;
    }
    // Whether the node adds its children to its container's list instead of standing in it.
    static bool opensUp(const Node& node);
    // Notes what layout asks of a node often, once each time it is resolved: which of its
    // modifiers take part in layout among them.
    static void classify(Node& node);
    // Once the node's children are resolved: which guides the node and what lies below it can
    // set. `noteGuidesAbove` carries a change on to the ancestors of a node resolved on its own.
    static void noteGuides(Node& node);
    static void noteGuidesAbove(Node& node);
    // Whether an alignment guide may have moved the node since it was last placed.
    static bool guidesMayHaveMoved(const Node& node);

private:
    ModifierContent modifierContent(Node& node, std::uint16_t depth, std::optional<Axis> axis,
                                    std::optional<LayoutSubview>& attached);
    // A node's own size for a proposal it has not answered, kept; and the size of what lies
    // within its layout modifier at `depth`, not kept.
    [[gnu::noinline]] Size measureWhole(Node& node, ProposedSize proposal, std::optional<Axis> axis);
    // Apart, so that the benchmarks can tell laying out texts from the rest.
    [[gnu::noinline]] Size measureBareText(Node& node, ProposedSize proposal);
    Size measureWithin(Node& node, std::uint16_t depth, ProposedSize proposal, std::optional<Axis> axis);
    void placeAttachedOutsideLayout(Node& node);
    void flattenInto(Node& node, std::optional<Axis> axis, Node::Flattened& out);
    bool holdsWithin(Node& node);
    void placeChanged(Node& node);
    Node* container(Node& node) const;
    // Whether the node's container places its children for it (a view opened up into its list, a
    // grid's row).
    bool placedThrough(Node& node) const;
    bool sizesHold(Node& node, std::span<const Node::Measurement> before, std::optional<Axis> axis);
    void remember(Node& node, ProposedSize proposal, Size size);
    static void unmarkPassedOver(Node& node);
    // Whether the sizes and baselines around the node may rest on more than its kept measurements
    // tell; the marks are cleared, as its container is to measure it again.
    static bool takeUnverifiable(Node& node);

    ViewHost& host_;
    std::uint64_t measureCount_ = 0;
    std::unordered_map<std::string, TextMetrics> texts_;
    std::string textKey_; // scratch: the key of the text being measured
};

} // namespace detail
} // namespace ui
