#pragma once
// Containers: form, section, navigation stack, scroll view and geometry reader.

#include <functional>
#include <optional>
#include <string>

#include "ui/View.hpp"

namespace ui {

// Its rows top to bottom, leading, inside its insets, as wide as it is offered (its widest row
// where nothing is).
struct Form : Modifiable<Form> {
    static constexpr std::string_view name = "Form";
    static constexpr double rowSpacing = 8;
    static constexpr double horizontalInset = 16;
    static constexpr double verticalInset = 12;
    View content = {};

    explicit Form(View formContent) : content(std::move(formContent)) {}
    void expand(detail::Expansion& expansion) const;
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;
};

struct Section : Modifiable<Section> {
    static constexpr std::string_view name = "Section";
    View content = {};
    std::optional<View> header = {};
    std::optional<View> footer = {};

    explicit Section(View sectionContent, std::optional<View> sectionHeader = std::nullopt,
                     std::optional<View> sectionFooter = std::nullopt)
        : content(std::move(sectionContent)), header(std::move(sectionHeader)), footer(std::move(sectionFooter)) {}
    // A plain-text header.
    Section(std::string headerText, View sectionContent);

    void expand(detail::Expansion& expansion) const;
    // Header, content and footer one above the other, leading-aligned.
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;
};

struct NavigationStack : Modifiable<NavigationStack> {
    static constexpr std::string_view name = "NavigationStack";
    View root = {};

    explicit NavigationStack(View rootView) : root(std::move(rootView)) {}
    void expand(detail::Expansion& expansion) const;
    // With toolbar items inside it, a bar (NavigationBar.hpp) above its content.
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;
};

struct ScrollView : Modifiable<ScrollView> {
    static constexpr std::string_view name = "ScrollView";
    bool sameLayout(const ScrollView& other) const { return axes == other.axes; }
    Axes axes = Axes::vertical;
    bool showsIndicators = true;
    View content = {};

    explicit ScrollView(View scrolled) : content(std::move(scrolled)) {}
    ScrollView(Axes scrollAxes, bool indicators, View scrolled)
        : axes(scrollAxes), showsIndicators(indicators), content(std::move(scrolled)) {}

    std::string attributes() const;
    void expand(detail::Expansion& expansion) const;
    // Takes what it is offered and offers its content no bound along the axes it scrolls; the
    // content lies at its top leading corner, moved by the content offset (the node's state of
    // this name, set through ViewHost::setContentOffset), centred across an axis it does not scroll.
    static constexpr std::string_view contentOffsetState = "contentOffset";
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;
};

struct GeometryProxy {
    Size size = {};
};

// Takes the whole size offered (10 by 10 where none is) and builds its content for that size
// during layout, again whenever the size changes; the content lies at its top leading corner.
struct GeometryReader : Modifiable<GeometryReader> {
    static constexpr std::string_view name = "GeometryReader";
    std::function<View(const GeometryProxy&)> content = {};

    explicit GeometryReader(std::function<View(const GeometryProxy&)> builder) : content(std::move(builder)) {}
    void expand(detail::Expansion& expansion) const;
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;
};

} // namespace ui
