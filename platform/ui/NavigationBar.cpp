/*
 * Builds the bar at the top of a navigation stack by walking the node tree for toolbar items, then
 * sizing and placing them together with the stack's content. Both layout methods start from the
 * same collected list and fall back to plain layered layout when it is empty, so a stack without
 * items gives up no height. Otherwise the content gets what remains below the bar, and items are
 * measured at their unspecified size in both passes, which keeps the reserved width in step with
 * the placement.
 */
#include "ui/NavigationBar.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "ui/Containers.hpp"
#include "ui/Layout.hpp"

namespace ui {
namespace {

// Items are attached in their toolbar's order, so the n-th child of a modifier is its n-th item.
ToolbarPlacement placementOf(const Node& parent, const Node& item) {
    const auto modifier = item.attachingModifier();
    if (!modifier || *modifier >= parent.modifiers().size()) return ToolbarPlacement::automatic;
    const auto* toolbar = parent.modifiers()[*modifier].as<Toolbar>();
    if (!toolbar) return ToolbarPlacement::automatic;
    std::size_t position = 0;
    for (const auto& sibling : parent.children()) {
        if (sibling.get() == &item) break;
        // Hidden siblings count too: the position has to match the index in the toolbar's item
        // list, which doesn't shrink when an item isn't shown.
        if (sibling->role() == ChildRole::toolbar && sibling->attachingModifier() == modifier) ++position;
    }
    return position < toolbar->items.size() ? toolbar->items[position].placement : ToolbarPlacement::automatic;
}

void collect(const Node& node, std::vector<NavigationBarItem>& items) {
    for (const auto& child : node.children()) {
        if (!child->isShown()) continue;
        if (child->role() == ChildRole::toolbar) {
            items.push_back({placementOf(node, *child), child.get()});
            // An item's own subtree isn't searched, so toolbar content nested inside an item adds
            // no entry.
            continue;
        }
        // This tests children only, never the starting node, so a nested stack can still collect
        // its own items when it is the one passed in.
        if (child->as<NavigationStack>()) continue;
        collect(*child, items);
    }
}

} // namespace

std::vector<NavigationBarItem> navigationBarItems(const Node& stack) {
    std::vector<NavigationBarItem> items;
    collect(stack, items);
    return items;
}

bool isInNavigationBar(const Node& toolbarItem) {
    // Starts at the parent, so an item attached to the stack itself counts as being in its bar.
    for (const Node* ancestor = toolbarItem.parent(); ancestor; ancestor = ancestor->parent()) {
        if (ancestor->as<NavigationStack>()) return true;
    }
    return false;
}

} // namespace ui

namespace ui {
namespace {

// Absent and infinite lengths pass through, since taking the bar off them means nothing; finite
// ones stop at zero, so 300 becomes 256 and 30 becomes 0.
std::optional<double> below(std::optional<double> length, double bar) {
    if (!length || !std::isfinite(*length)) return length;
    return std::max(0.0, *length - bar);
}

} // namespace

Size NavigationStack::sizeThatFits(ProposedSize proposal, const LayoutContent& content) const {
    const auto items = navigationBarItems(content.node());
    if (items.empty()) return detail::layeredSize(proposal, content);
    const Size inner = detail::layeredSize({proposal.width, below(proposal.height, navigationBarHeight)}, content);
    double itemsWidth = 2 * navigationBarInset;
    for (const auto& item : items) itemsWidth += content.descendant(*item.node).sizeThatFits(ProposedSize::unspecified()).width + navigationBarItemSpacing;
    // The loop adds a spacing after every item, one too many: widths 40 and 60 give 24 + 56 + 76 -
    // 16 = 140. The result can exceed the proposed width.
    return {std::max(inner.width, itemsWidth - navigationBarItemSpacing), inner.height + navigationBarHeight};
}

void NavigationStack::placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const {
    const auto items = navigationBarItems(content.node());
    if (items.empty()) return detail::placeLayered(bounds, proposal, content);
    const Rect inner{{bounds.origin.x, bounds.origin.y + navigationBarHeight},
                     {bounds.size.width, std::max(0.0, bounds.size.height - navigationBarHeight)}};
    detail::placeLayered(inner, {proposal.width, below(proposal.height, navigationBarHeight)}, content);
    // Leading items from the leading edge, trailing ones back from the trailing edge in reverse,
    // so the last listed sits outermost, and principal ones centred.
    double leading = bounds.origin.x + navigationBarInset;
    double trailing = bounds.origin.x + bounds.size.width - navigationBarInset;
    // An item 20 high starts 12 below the top; one taller than the bar extends equally above and
    // below it.
    auto centredY = [&](double height) { return bounds.origin.y + (navigationBarHeight - height) / 2; };
    for (const auto& item : items) {
        if (item.placement != ToolbarPlacement::cancellationAction) continue;
        const auto view = content.descendant(*item.node);
        const Size size = view.sizeThatFits(ProposedSize::unspecified());
        view.place(Rect{{leading, centredY(size.height)}, size}, ProposedSize::unspecified());
        leading += size.width + navigationBarItemSpacing;
    }
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // Everything else goes here, including items whose placement fell back to automatic.
        if (it->placement == ToolbarPlacement::cancellationAction || it->placement == ToolbarPlacement::principal) continue;
        const auto view = content.descendant(*it->node);
        const Size size = view.sizeThatFits(ProposedSize::unspecified());
        // The width comes off first because the cursor marks a right edge: from 308, an item 60
        // wide starts at 248 and the next one ends at 232.
        trailing -= size.width;
        view.place(Rect{{trailing, centredY(size.height)}, size}, ProposedSize::unspecified());
        trailing -= navigationBarItemSpacing;
    }
    for (const auto& item : items) {
        if (item.placement != ToolbarPlacement::principal) continue;
        const auto view = content.descendant(*item.node);
        const Size size = view.sizeThatFits(ProposedSize::unspecified());
        view.place(Rect{{bounds.origin.x + (bounds.size.width - size.width) / 2, centredY(size.height)}, size}, ProposedSize::unspecified());
    }
}

} // namespace ui
