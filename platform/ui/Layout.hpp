#pragma once
// Layout in two phases over the resolved tree: a parent proposes a size, the child chooses its
// size, the parent places the child in a rectangle (window coordinates).
//
// Every primitive and every layout modifier takes part through the same two calls, measure
// (`sizeThatFits`) and place (`placeContent`); a modifier sees the view inside it as one
// LayoutSubview, a container sees its children as LayoutSubviews. Groups, ForEach, conditionals
// and composites without layout modifiers add their children to the container's list instead of
// standing in it themselves.
//
// A proposal dimension is unspecified (std::nullopt: the ideal size), 0 (the minimum), infinity
// (the maximum) or a length.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ui/Alignment.hpp"
#include "ui/Geometry.hpp"

namespace ui {

class Node;
class EnvironmentValues;
enum class ChildRole : std::uint8_t;

namespace detail {
class LayoutEngine;
}

struct ProposedSize {
    std::optional<double> width = {};
    std::optional<double> height = {};

    ProposedSize() = default;
    ProposedSize(std::optional<double> proposedWidth, std::optional<double> proposedHeight)
        : width(proposedWidth), height(proposedHeight) {}
    ProposedSize(Size size) : width(size.width), height(size.height) {} // NOLINT: a size proposes itself

    static ProposedSize unspecified() { return {}; }
    static ProposedSize zero() { return {0.0, 0.0}; }
    static ProposedSize infinite() { return {infinity, infinity}; }

    std::optional<double> along(Axis axis) const { return axis == Axis::horizontal ? width : height; }
    std::optional<double> across(Axis axis) const { return axis == Axis::horizontal ? height : width; }
    // The proposal with unspecified dimensions replaced by `fallback`'s.
    Size replacingUnspecified(Size fallback) const { return {width.value_or(fallback.width), height.value_or(fallback.height)}; }

    friend bool operator==(const ProposedSize&, const ProposedSize&) = default;
};

// One child as its container lays it out: a node with all of its layout modifiers, or, inside a
// modifier, the node with the modifiers within that one.
class LayoutSubview {
public:
    LayoutSubview(detail::LayoutEngine& engine, Node& node, std::uint16_t depth, std::optional<Axis> stackAxis = std::nullopt)
        : engine_(&engine), node_(&node), depth_(depth), stackAxis_(stackAxis) {}

    Size sizeThatFits(ProposedSize proposal) const;
    // At the size it takes for `proposal`, its top leading corner at `origin`.
    void place(Point origin, ProposedSize proposal) const;
    // In `bounds` exactly (a size it chose for `proposal`).
    void place(Rect bounds, ProposedSize proposal) const;

    // Its layout priority (0 unless set); stacks give the free length to higher priorities first.
    double priority() const;
    // Where `guide` lies in the view at `size`: its explicit value (set with alignmentGuide, or
    // a text baseline) else the guide's default.
    double dimension(HorizontalAlignment guide, Size size) const;
    double dimension(VerticalAlignment guide, Size size) const;
    std::optional<double> explicitValue(HorizontalAlignment guide, Size size) const;
    std::optional<double> explicitValue(VerticalAlignment guide, Size size) const;
    ViewDimensions dimensions(Size size) const;

    // A Spacer (through its modifiers), with its minimum length along a stack.
    bool isSpacer() const;

    Node& node() const { return *node_; }
    std::uint16_t depth() const { return depth_; }
    std::optional<Axis> stackAxis() const { return stackAxis_; }
    detail::LayoutEngine& engine() const { return *engine_; }

private:
    detail::LayoutEngine* engine_;
    Node* node_;
    std::uint16_t depth_;
    std::optional<Axis> stackAxis_;
};

using LayoutSubviews = std::vector<LayoutSubview>;

// What a primitive lays out: its children (flattened) and its environment.
class LayoutContent {
public:
    LayoutContent(detail::LayoutEngine& engine, Node& node, std::optional<Axis> stackAxis)
        : engine_(engine), node_(node), stackAxis_(stackAxis) {}

    // The content children, groups, ForEach rows, conditionals and plain composites opened up;
    // empty views left out. `along` is the stack axis the children are laid out on, if any.
    const LayoutSubviews& subviews(std::optional<Axis> along = std::nullopt) const;
    // The content children as they are, each one unit (a view that fits chooses among them).
    LayoutSubviews children() const;
    // The child in a role of its own (a control's label, a section's header), if any.
    std::optional<LayoutSubview> child(ChildRole role) const;
    // A node below this one with all its modifiers, for views that lay out a descendant's
    // attachment themselves (a navigation stack's bar items).
    LayoutSubview descendant(Node& node) const;
    const EnvironmentValues& environment() const;
    // The stack this view stands in, if any (spacers and dividers follow it).
    std::optional<Axis> stackAxis() const { return stackAxis_; }
    Node& node() const { return node_; }
    detail::LayoutEngine& engine() const { return engine_; }

    // For views whose body depends on the size they are given (geometry readers, canvases):
    // re-resolves the node for `size` when it differs from the size it was last resolved for.
    void resolveFor(Size size) const;
    // Marks a child as shown or not (a view that fits shows one candidate).
    void setShown(const LayoutSubview& child, bool shown) const;

private:
    detail::LayoutEngine& engine_;
    Node& node_;
    std::optional<Axis> stackAxis_;
};

// What a layout modifier wraps: the view inside it, and the view it attaches, if any
// (a background's or overlay's).
struct ModifierContent {
    LayoutSubview content;
    const LayoutSubview* attached = nullptr;
};

// A layout of one's own: `ui::CustomLayout(layout, {children...})`. Both calls may be made more
// than once per pass, with different proposals; place every subview in placeSubviews.
class Layout {
public:
    virtual ~Layout() = default;
    virtual Size sizeThatFits(ProposedSize proposal, const LayoutSubviews& subviews) const = 0;
    virtual void placeSubviews(Rect bounds, ProposedSize proposal, const LayoutSubviews& subviews) const = 0;
};

namespace detail {
// Children on top of each other, centred: the layout of primitives without one of their own.
Size layeredSize(ProposedSize proposal, const LayoutContent& content);
void placeLayered(Rect bounds, ProposedSize proposal, const LayoutContent& content);
// The first explicit value of `guide` among the layers, where they lie at `size`: how a composite
// passes on the guides its body sets.
std::optional<double> layeredAlignment(Axis axis, const AlignmentDescriptor* guide, Size size, const LayoutContent& content);
} // namespace detail

// Places `subview` aligned by `alignment` in `bounds`, at the size it takes for `proposal`.
void placeAligned(const LayoutSubview& subview, Rect bounds, ProposedSize proposal, HorizontalAlignment horizontal,
                  VerticalAlignment vertical);

} // namespace ui
