#pragma once
// Containers: form, section, navigation stack, scroll view and geometry reader.

#include <functional>
#include <optional>
#include <string>

#include "ui/View.hpp"

namespace ui {

struct Form : Modifiable<Form> {
    static constexpr std::string_view name = "Form";
    View content = {};

    explicit Form(View formContent) : content(std::move(formContent)) {}
    void expand(detail::Expansion& expansion) const;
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
};

struct NavigationStack : Modifiable<NavigationStack> {
    static constexpr std::string_view name = "NavigationStack";
    View root = {};

    explicit NavigationStack(View rootView) : root(std::move(rootView)) {}
    void expand(detail::Expansion& expansion) const;
};

struct ScrollView : Modifiable<ScrollView> {
    static constexpr std::string_view name = "ScrollView";
    Axes axes = Axes::vertical;
    bool showsIndicators = true;
    View content = {};

    explicit ScrollView(View scrolled) : content(std::move(scrolled)) {}
    ScrollView(Axes scrollAxes, bool indicators, View scrolled)
        : axes(scrollAxes), showsIndicators(indicators), content(std::move(scrolled)) {}

    std::string attributes() const;
    void expand(detail::Expansion& expansion) const;
};

struct GeometryProxy {
    Size size = {};
};

// Hands its content the size its ancestors offer. Until layout exists, that size is the window's,
// narrowed by the fixed frames and paddings above it.
struct GeometryReader : Modifiable<GeometryReader> {
    static constexpr std::string_view name = "GeometryReader";
    std::function<View(const GeometryProxy&)> content = {};

    explicit GeometryReader(std::function<View(const GeometryProxy&)> builder) : content(std::move(builder)) {}
    void expand(detail::Expansion& expansion) const;
};

} // namespace ui
