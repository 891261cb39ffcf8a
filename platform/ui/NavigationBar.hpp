#pragma once
// The bar a navigation stack shows at its top when views inside it have toolbar items: the
// cancellation items at its leading edge, principal ones centred, the others trailing.

#include <vector>

#include "ui/Modifiers.hpp"
#include "ui/Node.hpp"

namespace ui {

inline constexpr double navigationBarHeight = 44;
inline constexpr double navigationBarInset = 12;
inline constexpr double navigationBarItemSpacing = 16;

struct NavigationBarItem {
    ToolbarPlacement placement = ToolbarPlacement::automatic;
    Node* node = nullptr;
};

// The shown toolbar items of the views inside `stack`, in tree order; a nested stack keeps its own.
std::vector<NavigationBarItem> navigationBarItems(const Node& stack);

// Whether a toolbar item belongs to a navigation stack's bar (else it is laid out at its view's corner).
bool isInNavigationBar(const Node& toolbarItem);

} // namespace ui
