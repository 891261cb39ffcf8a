#pragma once
// Helpers for hosting the controls' views in tests.

#include <functional>
#include <string>
#include <vector>

#include "controls/layout/TWSizeClass.hpp"
#include "ui/testing/Inspector.hpp"

namespace controls_testing {

using ZRTonewrightUI::TWHorizontalSizeClass;
using ZRTonewrightUI::TWVerticalSizeClass;

inline ui::View underSizeClasses(const ui::View& view, TWHorizontalSizeClass horizontal,
                                 TWVerticalSizeClass vertical = TWVerticalSizeClass::regular) {
    return view.environment<ZRTonewrightUI::TWHorizontalSizeClassKey>(horizontal)
        .environment<ZRTonewrightUI::TWVerticalSizeClassKey>(vertical);
}

// A builder of a text, as the layouts take their content.
inline std::function<ui::View()> text(const std::string& content) {
    return [content] { return ui::View(ui::Text(content)); };
}

inline const std::vector<TWHorizontalSizeClass>& allHorizontalClasses() {
    static const std::vector<TWHorizontalSizeClass> classes{TWHorizontalSizeClass::xsmall, TWHorizontalSizeClass::small,
                                                            TWHorizontalSizeClass::medium, TWHorizontalSizeClass::large,
                                                            TWHorizontalSizeClass::xlarge};
    return classes;
}

inline const std::vector<TWVerticalSizeClass>& allVerticalClasses() {
    static const std::vector<TWVerticalSizeClass> classes{TWVerticalSizeClass::minimal, TWVerticalSizeClass::compact,
                                                          TWVerticalSizeClass::regular};
    return classes;
}

// A fixed-size view identified `id`, and a builder of one: layouts place it where tests can read it.
inline ui::View box(double width, double height, const std::string& id) {
    return ui::Color::red().frame(width, height).accessibilityIdentifier(id);
}
inline std::function<ui::View()> boxBuilder(double width, double height, const std::string& id) {
    return [=] { return box(width, height, id); };
}

// The window frame of the node identified `id` (empty when there is none).
inline ui::Rect frameOf(const ui::ViewHost& host, const std::string& id) {
    const auto node = ui::testing::findByIdentifier(host, id);
    return node ? node->frame() : ui::Rect{};
}

// The content children of a node (background, overlay and other roles left out).
inline std::vector<ui::NodePtr> contentChildren(const ui::NodePtr& node) {
    std::vector<ui::NodePtr> found;
    if (!node) return found;
    for (const auto& child : node->children()) {
        if (child->role() == ui::ChildRole::content) found.push_back(child);
    }
    return found;
}

// The names of the node's modifiers, innermost (first applied) first: where the order decides the
// layout (a padding inside or outside a frame, a background behind which frame), tests read it.
inline std::vector<std::string> modifierNames(const ui::NodePtr& node) {
    std::vector<std::string> names;
    if (!node) return names;
    for (const auto& modifier : node->modifiers()) names.emplace_back(modifier.name());
    return names;
}

// The texts of the node's content children, in order, looking through groups.
inline std::vector<std::string> childTexts(const ui::NodePtr& node) {
    std::vector<std::string> texts;
    for (const auto& child : contentChildren(node)) {
        if (auto text = ui::testing::text(child)) texts.push_back(*text);
    }
    return texts;
}

} // namespace controls_testing
