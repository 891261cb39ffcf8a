#pragma once
// The test inspector: find nodes of a hosted tree, read what they show, drive their input, and
// dump the tree or the accessibility tree as text. For tests only. Input and the accessibility
// tree are the runtime's (Interaction.hpp, AccessibilityTree.hpp); the inspector finds the node
// they act on and calls them.
//
//   ui::ViewHost host(MyView{model}, {800, 600});
//   auto button = ui::testing::findByIdentifier(host, "regenerate");
//   ASSERT_TRUE(button);
//   EXPECT_TRUE(ui::testing::tap(host, button));
//   EXPECT_EQ(ui::testing::texts(host.root()), (std::vector<std::string>{"Done"}));
//
// Searches run in tree order (a node before its children) and return null or empty when nothing
// matches. Input functions return false when the node takes no such input (or is disabled, hidden
// or not hit-testable); when they act, the tree is updated before they return.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/AccessibilityTree.hpp"
#include "ui/ViewHost.hpp"
#include "ui/ui.hpp"

namespace ui::testing {

using Predicate = std::function<bool(const Node&)>;

NodePtr find(const NodePtr& root, const Predicate& predicate);
std::vector<NodePtr> findAll(const NodePtr& root, const Predicate& predicate);

NodePtr findByIdentifier(const NodePtr& root, std::string_view identifier);
NodePtr findByIdentifier(const ViewHost& host, std::string_view identifier);
std::vector<NodePtr> findAllByIdentifier(const NodePtr& root, std::string_view identifier);
// A Text node showing exactly `text`.
NodePtr findByText(const NodePtr& root, std::string_view text);
NodePtr findByText(const ViewHost& host, std::string_view text);
NodePtr findByHelpIdentifier(const NodePtr& root, std::string_view identifier);

template <class V>
NodePtr findByType(const NodePtr& root) {
    return find(root, [](const Node& node) { return node.as<V>() != nullptr; });
}
template <class V>
NodePtr findByType(const ViewHost& host) {
    return findByType<V>(host.root());
}
template <class V>
std::vector<NodePtr> findAllByType(const NodePtr& root) {
    return findAll(root, [](const Node& node) { return node.as<V>() != nullptr; });
}
template <class V>
std::vector<NodePtr> findAllByType(const ViewHost& host) {
    return findAllByType<V>(host.root());
}

// ---- Reading

// Every text of the subtree, in tree order (popover content included once it is open).
std::vector<std::string> texts(const NodePtr& node);
// The first text of the subtree.
std::optional<std::string> text(const NodePtr& node);
// The node's properties; an identified node also gets the identifier parameters set on the
// wrappers around it (up to the next identified ancestor), as in accessibilityTree
// (ui::accessibilityProperties).
AccessibilityProperties accessibility(const NodePtr& node);
std::optional<std::string> helpIdentifier(const NodePtr& node);
std::optional<std::string> identifierParameter(const NodePtr& node, std::string_view name);
bool isEnabled(const NodePtr& node);
// The modifier records of type R on the node (innermost first), e.g. a higher layer's own record.
template <class R>
std::vector<const R*> modifiers(const NodePtr& node) {
    return node ? node->modifiersOf<R>() : std::vector<const R*>{};
}
template <class R>
const R* modifier(const NodePtr& node) {
    return node ? node->modifier<R>() : nullptr;
}
// The first child in the given role (background, popover, label, ...).
NodePtr child(const NodePtr& node, ChildRole role);
NodePtr popoverContent(const NodePtr& node);

// ---- Input

// `count` clicks in a row: a button's action (on a single click) or a tap gesture of that count,
// the node's own, else the first in its subtree, else the nearest ancestor's.
bool tap(ViewHost& host, const NodePtr& node, int count = 1);
// Flips the Toggle at or inside the node.
bool toggle(ViewHost& host, const NodePtr& node);
// Chooses the row tagged `tag` of the Picker at or inside the node.
bool pick(ViewHost& host, const NodePtr& node, const AnyEquatable& tag);
// Sets the Slider at or inside the node as one edit: editing true, the value, editing false.
bool slide(ViewHost& host, const NodePtr& node, double value);
// Writes `text` to the TextField at or inside the node; `submit` then calls its submit action.
bool type(ViewHost& host, const NodePtr& node, const std::string& text, bool submit = false);
// Runs the node's own named accessibility action.
bool performAccessibilityAction(ViewHost& host, const NodePtr& node, std::string_view name);
// Increments or decrements accessibilityElement(host, node): a slider, a view with an adjustable
// action, or a view represented by one.
bool increment(ViewHost& host, const NodePtr& node);
bool decrement(ViewHost& host, const NodePtr& node);
// Writes the popover's presented flag, as the platform does when it opens or closes one.
bool openPopover(ViewHost& host, const NodePtr& node);
bool dismissPopover(ViewHost& host, const NodePtr& node);
bool hover(ViewHost& host, const NodePtr& node, bool inside);
// Holds the Button at or inside the node down (true) or lets it go (false) without activating it.
bool press(ViewHost& host, const NodePtr& node, bool pressed);
// Moves accessibility focus onto (true) or off (false) the node's focus binding.
bool setAccessibilityFocus(ViewHost& host, const NodePtr& node, bool focused);

// A drag on the node's drag gesture; ends itself when destroyed.
class Drag {
public:
    Drag(ViewHost& host, const NodePtr& node, Point start);
    ~Drag();
    Drag(const Drag&) = delete;
    Drag& operator=(const Drag&) = delete;

    bool isActive() const { return id_ != 0 && host_.isDragging(id_); }
    void moveTo(Point location);
    void end(Point location);
    void end();

private:
    ViewHost& host_;
    ViewHost::DragID id_;
    Point last_ = {};
};
bool drag(ViewHost& host, const NodePtr& node, Point from, Point to);

// ---- Dumps: stable, one node per line, indented by two spaces per level.

// `Type attributes .modifier(arguments) ...`; children in non-content roles are marked `[role]`.
std::string dumpTree(const NodePtr& root);
std::string dumpTree(const ViewHost& host);

using AccessibilityNode = AccessibilityElement;
// The elements assistive technologies meet, with combined, contained and ignored children.
std::vector<AccessibilityNode> accessibilityTree(const NodePtr& root);
// The element of the host's accessibility tree that the node makes up, else the first one a node
// below it makes up, else the one that took the node in (a button's label).
std::optional<AccessibilityElement> accessibilityElement(const ViewHost& host, const NodePtr& node);
// `role "label" value="..." id="..." params(name: "value") traits(...) help="..." actions("...")
// adjustable activationPoint(x, y) disabled`; what the role implies (a slider's adjustment, a
// button's trait) is not repeated, nor a centred activation point.
std::string dumpAccessibilityTree(const NodePtr& root);
std::string dumpAccessibilityTree(const ViewHost& host);

} // namespace ui::testing
