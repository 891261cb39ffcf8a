#pragma once
// Element actions: what a pointer dispatcher calls once it has found its target node, and what an
// accessibility bridge calls on an element of the accessibility tree. Each runs through
// ViewHost::perform, so the tree is updated before it returns, and returns false when the target
// takes no such action; then nothing runs.
//
// Pointer actions need a node that takes input: attached, enabled, hit-testable and not hidden,
// itself and its ancestors. Accessibility actions need one that takes accessibility actions (see
// takesAccessibilityActions); an element takes them when every node it is made of does.

#include <string>
#include <string_view>

#include "ui/AccessibilityTree.hpp"
#include "ui/AnyEquatable.hpp"
#include "ui/Node.hpp"

namespace ui {

class ViewHost;

// Attached, enabled, hit-testable and not hidden, itself and its ancestors.
bool acceptsInput(const Node& node);

// The node a tap of `count` clicks on `node` runs: the node when it has a Button action (single
// click) or a tap gesture of that count, opens a menu (a click), or is a row of an open picker
// menu (a click), else its nearest ancestor that does; null when none. A button or row chosen in
// a menu closes it, and the menus it was opened from; one chosen in an alert closes the alert.
NodePtr tapTarget(const Node& node, int count = 1);
// What activating the element runs on: a toggle; for a button, text, image or group, its node
// when it takes a tap, else (for a group without element children) the first view below it that
// does, else the nearest ancestor that does. Sliders, pickers, menus and text fields take their
// own actions instead.
NodePtr activationTarget(const AccessibilityElement& element);

// ---- Pointer actions on a node

// `count` clicks in a row on the tap target.
bool tap(ViewHost& host, const NodePtr& node, int count = 1);
// Flips a Toggle.
bool toggle(ViewHost& host, const NodePtr& toggle);
// Chooses the row tagged `tag` of a Picker; only a row the picker offers, of the selection's type.
// A menu-style picker offers rows only while its menu is open; choosing one closes it.
bool pick(ViewHost& host, const NodePtr& picker, const AnyEquatable& tag);
// Sets a Slider as one edit (editing true, the value clamped to its range, editing false).
bool setSliderValue(ViewHost& host, const NodePtr& slider, double value);
// Writes `text` to a TextField; `submit` then calls its submit action.
bool typeText(ViewHost& host, const NodePtr& field, const std::string& text, bool submit = false);
// Holds a Button down (true) or lets it go (false) without activating it; letting go needs only
// an attached button.
bool setPressed(ViewHost& host, const NodePtr& button, bool pressed);
// Tells the node's hover handler that the pointer entered (true) or left (false); leaving needs
// only an attached node.
bool hover(ViewHost& host, const NodePtr& node, bool inside);

// ---- Presentation

// Writes the presented flag of the node's popover, as the platform does when it opens or closes it.
bool openPopover(ViewHost& host, const NodePtr& owner);
bool dismissPopover(ViewHost& host, const NodePtr& owner);
// Opens a Menu, or a Picker in the menu style, as a press on it does; its entries then show as a
// menu presentation.
bool openMenu(ViewHost& host, const NodePtr& menu);

// ---- Accessibility actions on a node

// Runs the node's own named accessibility action.
bool performAccessibilityAction(ViewHost& host, const NodePtr& node, std::string_view name);
// The node's adjustable action, else, on a Slider, one edit by its step or, without one, by a
// tenth of its range, clamped to the range. At the end of the range nothing is sent.
bool increment(ViewHost& host, const NodePtr& node);
bool decrement(ViewHost& host, const NodePtr& node);
// Moves accessibility focus onto (true) or off (false) the node's focus binding.
bool setAccessibilityFocus(ViewHost& host, const NodePtr& node, bool focused);

// ---- Accessibility actions on an element, looked up on its nodes' latest resolution

// Flips the activation target when it is a toggle, else taps it.
bool activate(ViewHost& host, const AccessibilityElement& element);
// The outermost adjustable action of the element's nodes, else its slider's step.
bool increment(ViewHost& host, const AccessibilityElement& element);
bool decrement(ViewHost& host, const AccessibilityElement& element);
// The first of the element's nodes, innermost first, that has the named action runs it.
bool performAccessibilityAction(ViewHost& host, const AccessibilityElement& element, std::string_view name);
bool setAccessibilityFocus(ViewHost& host, const AccessibilityElement& element, bool focused);

} // namespace ui
