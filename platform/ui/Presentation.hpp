#pragma once
// Presentations: popovers, menus, sheets and alerts the host shows above the window's content.
// Each has its anchor (the node that presents it), its own content tree (not a child of the
// anchor) and a frame placed against the window. The host keeps them in a stack: one opened
// from inside another sits above it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Binding.hpp"
#include "ui/Geometry.hpp"
#include "ui/Node.hpp"
#include "ui/View.hpp"

namespace ui {

enum class PresentationKind : std::uint8_t { popover, menu, sheet, alert };
std::string_view nameOf(PresentationKind kind);

// Sheets and alerts take every point: one outside them is swallowed rather than dismissing them.
constexpr bool isModal(PresentationKind kind) { return kind == PresentationKind::sheet || kind == PresentationKind::alert; }

// The platform's chrome that layout leaves room for: a popover's arrow, between it and its
// anchor; a menu's margins around its entries (the leading one holds checkmarks, the trailing
// one the chevrons of nested menus) and the space between entries.
inline constexpr double popoverArrowLength = 8;
inline constexpr EdgeInsets menuInsets{5, 22, 5, 22};
inline constexpr double menuEntrySpacing = 6;

struct Presentation {
    PresentationKind kind = PresentationKind::popover;
    NodePtr anchor;
    NodePtr content;
    // Window coordinates, after the last layout: the content's, and the anchor's inside the
    // modifiers applied before the presentation's (a padding outside it does not move it).
    Rect frame = {};
    Rect anchorFrame = {};
    // The anchor's modifier that presents it (its place in modifiers()); none for a menu, which
    // the view itself presents.
    std::optional<std::size_t> anchorModifier = {};
    // Which of the anchor's presentations this is (its name reads "popover@0", "menu", ...).
    detail::ChildSlot slot = {};
    // Open while it reads true; dismissing the presentation writes false.
    Binding<bool> isPresented = Binding<bool>::constant(false);
    // The side of the anchor a popover prefers; none: below.
    std::optional<Edges> preferredEdge = {};
};

// Where content of `size` shows for an anchor at `anchor`: a popover on its preferred side of the
// anchor, its arrow's length away (else the opposite side when that one does not fit), a menu below its trigger's leading
// edge (else above), both shifted to stay inside the window; sheets and alerts centred. An
// unbounded window dimension bounds nothing.
Rect placePresentation(PresentationKind kind, Rect anchor, Size size, Size window, std::optional<Edges> preferredEdge = std::nullopt);

struct Menu;
struct Picker;
namespace detail {
bool pickerShowsMenu(const Node& picker);
}
// A Menu, or a Picker in the menu style: its entries show in a menu presentation while it is open.
// Inline: the resolver asks it of every node, and nearly all are neither.
inline bool presentsMenu(const Node& node) {
    const detail::TypeTag type = node.view().typeTag();
    return type == detail::typeTag<Menu>() || (type == detail::typeTag<Picker>() && detail::pickerShowsMenu(node));
}
// The flag that holds the node's menu open (its view state).
Binding<bool> menuIsOpen(const NodePtr& node);
// What an open menu lists: the menu's content, or the picker's rows, top to bottom, inside the
// menu's margins.
View menuBody(const Node& node);

// What an alert shows: its title, its message and its actions in a row, built when it opens.
View alertBody(const std::string& title, const std::function<View()>& actions, const std::function<View()>& message);

} // namespace ui
