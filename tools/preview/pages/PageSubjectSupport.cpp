/*
 * Gives page subjects their size classes, their usual window sizes and the steps that open a menu
 * or tap a button before the picture. The wrappers derive both classes from the size offered at
 * layout, so one subject can be drawn in several windows. The steps all rest on firstNode, which
 * accepts a null node, so a lookup that finds nothing passes through them without effect.
 */
#include "preview/pages/PageSubjectSupport.hpp"

#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "ui/Interaction.hpp"

namespace preview {

using namespace ZRTonewrightUI;

ui::View atSizeClasses(const ui::View& view) {
    // The view is captured by value and made only once; each layout just gives it new size
    // classes.
    return ui::View(ui::GeometryReader([view](const ui::GeometryProxy& proxy) {
               return view.environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass(proxy.size.width))
                   .environment<TWVerticalSizeClassKey>(TWVerticalSizeClass(proxy.size.height));
           }))
        .background(TWColors::editorContainerBackground());
}

ui::View madeAtSizeClasses(const std::function<ui::View()>& makeView) {
    // Calls the maker on every layout, for pages whose view has to be built anew at each size.
    return ui::View(ui::GeometryReader([makeView](const ui::GeometryProxy& proxy) {
               return makeView()
                   .environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass(proxy.size.width))
                   .environment<TWVerticalSizeClassKey>(TWVerticalSizeClass(proxy.size.height));
           }))
        .background(TWColors::editorContainerBackground());
}

std::vector<SubjectSize> pageSizesDownToSmall(double smallHeight) {
    // At large a page scrolls and stands as tall as its two bands (212 or a little more, and 158).
    return {{"xlarge", {1100, 320}}, {"large", {900, 390}}, {"small", {420, smallHeight}}};
}

std::vector<SubjectSize> pageSizesDownToMedium() { return {{"xlarge", {1100, 320}}, {"large", {900, 540}}, {"medium", {700, 540}}}; }

// Depth first, the node before its children, so the outermost match wins.
ui::NodePtr firstNode(const ui::NodePtr& node, const std::function<bool(const ui::Node&)>& matches) {
    if (!node) return nullptr;
    if (matches(*node)) return node;
    for (const auto& child : node->children()) {
        if (auto found = firstNode(child, matches)) return found;
    }
    return nullptr;
}

ui::NodePtr identified(const ui::NodePtr& node, const std::string& identifier) {
    return firstNode(node, [&identifier](const ui::Node& candidate) { return candidate.accessibility().identifier == identifier; });
}

void tapFirstButton(ui::ViewHost& host, const ui::NodePtr& node) {
    if (auto button = firstNode(node, [](const ui::Node& candidate) { return candidate.as<ui::Button>() != nullptr; }))
        ui::tap(host, button);
}

void openFirstMenu(ui::ViewHost& host, const ui::NodePtr& node) {
    if (auto menu = firstNode(node, [](const ui::Node& candidate) { return candidate.as<ui::Menu>() != nullptr; }))
        ui::openMenu(host, menu);
}

// Taps the button inside the identified node and doesn't look for a menu.
void openMoreMenu(ui::ViewHost& host) { tapFirstButton(host, identified(host.root(), "moreMenu")); }

} // namespace preview
