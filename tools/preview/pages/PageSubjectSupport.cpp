#include "preview/pages/PageSubjectSupport.hpp"

#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "ui/Interaction.hpp"

namespace preview {

using namespace ZRTonewrightUI;

ui::View atSizeClasses(const ui::View& view) {
    return ui::View(ui::GeometryReader([view](const ui::GeometryProxy& proxy) {
               return view.environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass(proxy.size.width))
                   .environment<TWVerticalSizeClassKey>(TWVerticalSizeClass(proxy.size.height));
           }))
        .background(TWColors::editorContainerBackground());
}

ui::View madeAtSizeClasses(const std::function<ui::View()>& makeView) {
    return ui::View(ui::GeometryReader([makeView](const ui::GeometryProxy& proxy) {
               return makeView()
                   .environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass(proxy.size.width))
                   .environment<TWVerticalSizeClassKey>(TWVerticalSizeClass(proxy.size.height));
           }))
        .background(TWColors::editorContainerBackground());
}

std::vector<SubjectSize> pageSizesDownToSmall(double smallHeight) {
    return {{"xlarge", {1100, 320}}, {"large", {900, 320}}, {"small", {420, smallHeight}}};
}

std::vector<SubjectSize> pageSizesDownToMedium() { return {{"xlarge", {1100, 320}}, {"large", {900, 540}}, {"medium", {700, 540}}}; }

base::AnyValue variationPatterns(const std::vector<std::string>& steps, std::size_t lanes) {
    base::AnyValue::List variations;
    for (std::size_t first = 0; first + lanes <= steps.size(); first += lanes) {
        base::AnyValue::List laneSteps;
        for (std::size_t lane = 0; lane < lanes; ++lane) laneSteps.emplace_back(steps[first + lane]);
        variations.emplace_back(std::move(laneSteps));
    }
    return base::AnyValue(std::move(variations));
}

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

void openMoreMenu(ui::ViewHost& host) { tapFirstButton(host, identified(host.root(), "moreMenu")); }

} // namespace preview
