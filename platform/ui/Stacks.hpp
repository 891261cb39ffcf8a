#pragma once
// Stacks, spacers, groups, conditional content and ForEach.

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/View.hpp"
#include "ui/ViewList.hpp"

namespace ui {

struct VStack : Modifiable<VStack> {
    static constexpr std::string_view name = "VStack";
    bool sameLayout(const VStack& other) const { return alignment == other.alignment && spacing == other.spacing; }
    HorizontalAlignment alignment = alignment::hCenter;
    std::optional<double> spacing = {}; // none: the platform's default
    ViewList children = {};

    VStack(ViewList content) : children(std::move(content)) {} // NOLINT
    // A braced list of views is copied into the stack's own list once.
    VStack(std::initializer_list<View> content) : children(content) {} // NOLINT
    VStack(HorizontalAlignment stackAlignment, std::optional<double> stackSpacing, ViewList content)
        : alignment(stackAlignment), spacing(stackSpacing), children(std::move(content)) {}
    VStack(HorizontalAlignment stackAlignment, std::optional<double> stackSpacing, std::initializer_list<View> content)
        : alignment(stackAlignment), spacing(stackSpacing), children(content) {}

    std::string attributes() const;
    void expand(detail::Expansion& expansion) const;
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;    // Its first text baseline is its first child's, its last its last child's.
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const LayoutContent& content) const;
};

struct HStack : Modifiable<HStack> {
    static constexpr std::string_view name = "HStack";
    bool sameLayout(const HStack& other) const { return alignment == other.alignment && spacing == other.spacing; }
    VerticalAlignment alignment = alignment::vCenter;
    std::optional<double> spacing = {};
    ViewList children = {};

    HStack(ViewList content) : children(std::move(content)) {} // NOLINT
    HStack(std::initializer_list<View> content) : children(content) {} // NOLINT
    HStack(VerticalAlignment stackAlignment, std::optional<double> stackSpacing, ViewList content)
        : alignment(stackAlignment), spacing(stackSpacing), children(std::move(content)) {}
    HStack(VerticalAlignment stackAlignment, std::optional<double> stackSpacing, std::initializer_list<View> content)
        : alignment(stackAlignment), spacing(stackSpacing), children(content) {}

    std::string attributes() const;
    void expand(detail::Expansion& expansion) const;
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;
    // A custom horizontal guide where its first child that sets it has it.
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const LayoutContent& content) const;
};

// Layers, first at the back.
struct ZStack : Modifiable<ZStack> {
    static constexpr std::string_view name = "ZStack";
    bool sameLayout(const ZStack& other) const { return alignment == other.alignment; }
    Alignment alignment = {};
    ViewList children = {};

    ZStack(ViewList content) : children(std::move(content)) {} // NOLINT
    ZStack(std::initializer_list<View> content) : children(content) {} // NOLINT
    ZStack(Alignment stackAlignment, ViewList content) : alignment(stackAlignment), children(std::move(content)) {}
    ZStack(Alignment stackAlignment, std::initializer_list<View> content) : alignment(stackAlignment), children(content) {}

    std::string attributes() const;
    void expand(detail::Expansion& expansion) const;
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;
};

// Siblings without a stack of their own: they are laid out by the enclosing stack.
struct Group : Modifiable<Group> {
    static constexpr std::string_view name = "Group";
    ViewList children = {};

    Group(ViewList content) : children(std::move(content)) {} // NOLINT
    Group(std::initializer_list<View> content) : children(content) {} // NOLINT
    void expand(detail::Expansion& expansion) const;
};

// Takes the free space along its stack's axis, never less than its minimum.
struct Spacer : Modifiable<Spacer> {
    static constexpr std::string_view name = "Spacer";
    bool sameLayout(const Spacer& other) const { return minLength == other.minLength; }
    std::optional<double> minLength = {}; // none: the platform's default

    Spacer() = default;
    explicit Spacer(std::optional<double> minimum) : minLength(minimum) {}

    std::string attributes() const;
    void expand(detail::Expansion&) const {}
    // Along its stack at least its minimum, and as long as offered; nothing across it.
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
};

// A line 1 point thick across its stack's axis (across a vertical one outside stacks), as long as offered.
struct Divider : Modifiable<Divider> {
    static constexpr std::string_view name = "Divider";
    bool sameLayout(const Divider&) const { return true; }
    void expand(detail::Expansion&) const {}
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
};

// One of two views; the branches have separate identities, so their state never mixes.
struct ConditionalContent : Modifiable<ConditionalContent> {
    static constexpr std::string_view name = "Conditional";
    bool condition = false;
    View trueContent = {};
    View falseContent = {};

    std::string attributes() const { return condition ? "true" : "false"; }
    void expand(detail::Expansion& expansion) const;
};

inline ConditionalContent If(bool condition, View then, View otherwise = View()) {
    return ConditionalContent{{}, condition, std::move(then), std::move(otherwise)};
}

// Rows identified by an id rather than by position, so a row keeps its state when rows move.
// A repeated id is told apart by its occurrence, so two rows never share one identity.
struct ForEachView : Modifiable<ForEachView> {
    static constexpr std::string_view name = "ForEach";
    std::vector<std::pair<AnyEquatable, View>> rows = {};

    std::string attributes() const { return std::to_string(rows.size()) + " rows"; }
    void expand(detail::Expansion& expansion) const;
};

// ForEach(items, [](const Item& item) { return item.id; }, [](const Item& item) { return View(...); })
template <class Range, class IdOf, class Content>
ForEachView ForEach(const Range& data, IdOf idOf, Content content) {
    ForEachView result;
    for (const auto& element : data) result.rows.emplace_back(AnyEquatable(idOf(element)), View(content(element)));
    return result;
}

// Rows 0 ..< count, identified by index.
template <class Content>
ForEachView ForEachIndex(std::size_t count, Content content) {
    ForEachView result;
    for (std::size_t index = 0; index < count; ++index) {
        result.rows.emplace_back(AnyEquatable(index), View(content(index)));
    }
    return result;
}

} // namespace ui
