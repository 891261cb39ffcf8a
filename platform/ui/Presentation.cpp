/*
 * Works out where presentations go and builds what menus and alerts show. placePresentation() is
 * plain geometry: it picks a side of the anchor or centres the content, then shifts it into the
 * window. menuIsOpen() gives a binding to a flag in the node's view state, and menuBody() and
 * alertBody() wrap the caller's content in stacks with padding.
 */
#include "ui/Presentation.hpp"

#include "ui/HitTesting.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/Controls.hpp"
#include "ui/EnvironmentKeys.hpp"
#include "ui/Stacks.hpp"
#include "ui/Text.hpp"

namespace ui {

std::string_view nameOf(PresentationKind kind) {
    switch (kind) {
    case PresentationKind::popover: return "popover";
    case PresentationKind::menu: return "menu";
    case PresentationKind::sheet: return "sheet";
    case PresentationKind::alert: return "alert";
    }
    return "popover";
}


namespace {

// Content longer than the window starts at its edge.
double keptInside(double origin, double length, double limit) {
    if (!std::isfinite(limit)) return std::max(0.0, origin);
    // The outer maximum wins over the limit: in a window of 300, a length of 80 wanted at 250
    // moves to 220, while a length of 400 starts at 0.
    return std::max(0.0, std::min(origin, limit - length));
}

// Before (above or left of) the anchor's span, or after it, `gap` away, whichever fits, the
// preferred side first.
double besideSpan(double spanStart, double spanEnd, double length, double limit, bool after, double gap = 0) {
    // For a span of 100 to 120, length 50, gap 8 and limit 140, after would end at 178, so it goes
    // before, at 42. When neither side fits the preferred one stays, and keptInside() then shifts
    // it, perhaps over the anchor.
    const double afterOrigin = spanEnd + gap;
    const double beforeOrigin = spanStart - gap - length;
    const bool afterFits = afterOrigin + length <= limit;
    const bool beforeFits = beforeOrigin >= 0;
    if (after) return afterFits || !beforeFits ? afterOrigin : beforeOrigin;
    return beforeFits || !afterFits ? beforeOrigin : afterOrigin;
}

Edges sideOf(std::optional<Edges> preferred) {
    if (!preferred) return Edges::bottom;
    // A set of several edges is settled by this order; an empty one falls through to the bottom.
    for (auto edge : {Edges::bottom, Edges::top, Edges::leading, Edges::trailing}) {
        if (contains(*preferred, edge)) return edge;
    }
    return Edges::bottom;
}

} // namespace

Rect placePresentation(PresentationKind kind, Rect anchor, Size size, Size window, std::optional<Edges> preferredEdge) {
    const double left = anchor.origin.x;
    const double top = anchor.origin.y;
    const double right = left + anchor.size.width;
    const double bottom = top + anchor.size.height;
    Point origin;
    switch (kind) {
    case PresentationKind::sheet:
    case PresentationKind::alert:
        origin = {std::isfinite(window.width) ? (window.width - size.width) / 2 : 0.0,
                  std::isfinite(window.height) ? (window.height - size.height) / 2 : 0.0};
        // Content larger than the window keeps its top left corner visible instead of being
        // centred.
        return {{std::max(0.0, origin.x), std::max(0.0, origin.y)}, size};
    case PresentationKind::menu:
        origin = {left, besideSpan(top, bottom, size.height, window.height, true)};
        break;
    case PresentationKind::popover: {
        const Edges side = sideOf(preferredEdge);
        if (side == Edges::top || side == Edges::bottom) {
            // Beside the anchor on one axis, centred on it along the other; the final shift may
            // move it off centre near a window edge.
            origin = {(left + right - size.width) / 2, besideSpan(top, bottom, size.height, window.height, side == Edges::bottom, popoverArrowLength)};
        } else {
            origin = {besideSpan(left, right, size.width, window.width, side == Edges::trailing, popoverArrowLength), (top + bottom - size.height) / 2};
        }
        break;
    }
    }
    return {{keptInside(origin.x, size.width, window.width), keptInside(origin.y, size.height, window.height)}, size};
}

bool detail::pickerShowsMenu(const Node& picker) { return picker.environment().get<PickerStyleKey>() == PickerStyle::menu; }

Binding<bool> menuIsOpen(const NodePtr& node) {
    auto box = node->stateBox<bool>(Menu::openStateName, false);
    // Weak, so a binding that is kept does not keep the node alive. The flag can still be read and
    // written once the node is gone; it just asks for no update.
    std::weak_ptr<Node> weakNode = node;
    return Binding<bool>([box] { return box->value; },
                         [box, weakNode](bool open) {
                             box->value = open;
                             if (auto owner = weakNode.lock()) owner->setNeedsUpdate();
                         });
}

View menuBody(const Node& node) {
    const View* entries = nullptr;
    if (const auto* menu = node.as<Menu>()) entries = &menu->content;
    if (const auto* picker = node.as<Picker>()) entries = &picker->content;
    // Any other node gives an empty view.
    if (!entries) return View();
    return VStack(alignment::leading, menuEntrySpacing, {*entries}).padding(menuInsets);
}

View alertBody(const std::string& title, const std::function<View()>& actions, const std::function<View()>& message) {
    std::vector<View> parts{View(Text(title).font(Font::headline()))};
    if (message) parts.push_back(message());
    // An empty function adds no part, so an alert without actions has no blank row.
    if (actions) parts.push_back(HStack({actions()}));
    return View(VStack(std::move(parts))).padding();
}

} // namespace ui
