/*
 * Lets tests find nodes in a resolved view tree, drive them as a user would, and print the tree or
 * its accessibility elements as text. Searches go through one depth-first walk that skips children
 * the layout does not show. Actions first narrow the given node to the nearest one at or below it
 * that has the needed view type or modifier, then hand it to the runtime's own functions. Drag
 * keeps a gesture open across several moves, and the dumps write one line per node or element.
 */
#include "ui/testing/Inspector.hpp"

#include <sstream>

#include "ui/Interaction.hpp"

namespace ui::testing {

namespace {

// Tests a node before its children, so matches come out in tree order and the first found is the
// outermost on its branch. The starting node is tested even if it is itself not shown, because
// only children are checked for that.
void walk(const NodePtr& node, const Predicate& predicate, std::vector<NodePtr>& found, bool firstOnly) {
    if (!node || (firstOnly && !found.empty())) return;
    if (predicate(*node)) {
        found.push_back(node);
        if (firstOnly) return;
    }
    for (const auto& child : node->children()) {
        // A candidate a view that fits does not show is not there for the user.
        if (child->isShown()) walk(child, predicate, found, firstOnly);
    }
}

template <class V>
NodePtr atOrInside(const NodePtr& node) {
    return node ? findByType<V>(node) : nullptr;
}

// Looks for a modifier instead of a view type, starting with the node itself. The result may
// therefore be a descendant, and is null when nothing carries the modifier.
template <class R>
NodePtr withModifierAtOrInside(const NodePtr& node) {
    return node ? find(node, [](const Node& candidate) { return candidate.modifier<R>() != nullptr; }) : nullptr;
}

// Matches by node identity, an element's own sources before its children. The pointer returned
// points into elements, so it is good only while that vector lives unchanged.
const AccessibilityElement* elementMadeOf(const std::vector<AccessibilityElement>& elements, const Node& node) {
    for (const auto& element : elements) {
        for (const auto& source : element.sources) {
            if (source.get() == &node) return &element;
        }
        if (const auto* found = elementMadeOf(element.children, node)) return found;
    }
    return nullptr;
}

bool adjust(ViewHost& host, const NodePtr& node, bool up) {
    auto element = accessibilityElement(host, node);
    if (!element) return false;
    return up ? ui::increment(host, *element) : ui::decrement(host, *element);
}

} // namespace

// A null root gives null, since walk() returns at once with nothing found.
NodePtr find(const NodePtr& root, const Predicate& predicate) {
    std::vector<NodePtr> found;
    walk(root, predicate, found, true);
    return found.empty() ? nullptr : found.front();
}

std::vector<NodePtr> findAll(const NodePtr& root, const Predicate& predicate) {
    std::vector<NodePtr> found;
    walk(root, predicate, found, false);
    return found;
}

NodePtr findByIdentifier(const NodePtr& root, std::string_view identifier) {
    return find(root, [identifier](const Node& node) { return node.accessibility().identifier == identifier; });
}
NodePtr findByIdentifier(const ViewHost& host, std::string_view identifier) { return findByIdentifier(host.root(), identifier); }

std::vector<NodePtr> findAllByIdentifier(const NodePtr& root, std::string_view identifier) {
    return findAll(root, [identifier](const Node& node) { return node.accessibility().identifier == identifier; });
}

NodePtr findByText(const NodePtr& root, std::string_view text) {
    return find(root, [text](const Node& node) {
        const auto* shown = node.as<Text>();
        // The whole string must match, not a part of it.
        return shown && shown->string() == text;
    });
}
NodePtr findByText(const ViewHost& host, std::string_view text) { return findByText(host.root(), text); }

NodePtr findByHelpIdentifier(const NodePtr& root, std::string_view identifier) {
    return find(root, [identifier](const Node& node) { return node.accessibility().helpIdentifier == identifier; });
}

std::vector<std::string> texts(const NodePtr& node) {
    std::vector<std::string> found;
    for (const auto& match : findAllByType<Text>(node)) found.push_back(match->as<Text>()->string());
    return found;
}

// Gives the first text at or inside the node. No text at all is nullopt, which differs from a text
// that is empty.
std::optional<std::string> text(const NodePtr& node) {
    if (auto match = atOrInside<Text>(node)) return match->as<Text>()->string();
    return std::nullopt;
}

// A null node gives default properties, so the two lookups below need no check of their own.
AccessibilityProperties accessibility(const NodePtr& node) { return node ? accessibilityProperties(*node) : AccessibilityProperties{}; }

std::optional<std::string> helpIdentifier(const NodePtr& node) { return accessibility(node).helpIdentifier; }

std::optional<std::string> identifierParameter(const NodePtr& node, std::string_view name) {
    return accessibility(node).parameter(name);
}

// False for a null node as well as for a disabled one.
bool isEnabled(const NodePtr& node) { return node && node->environment().get<IsEnabledKey>(); }

// Looks at direct children only, and unlike the searches above does not ask whether they are
// shown.
NodePtr child(const NodePtr& node, ChildRole role) {
    if (!node) return nullptr;
    for (const auto& candidate : node->children()) {
        if (candidate->role() == role) return candidate;
    }
    return nullptr;
}

NodePtr popoverContent(const NodePtr& node) { return child(node, ChildRole::popover); }

// Builds the accessibility tree anew on each call and returns a copy of the element, as the tree
// is gone on return. The node and what lies below it are tried first, then its ancestors from the
// nearest up.
std::optional<AccessibilityElement> accessibilityElement(const ViewHost& host, const NodePtr& node) {
    if (!node) return std::nullopt;
    const auto tree = buildAccessibilityTree(host);
    if (auto part = find(node, [&tree](const Node& candidate) { return elementMadeOf(tree, candidate) != nullptr; })) {
        return *elementMadeOf(tree, *part);
    }
    // A view the element took in, such as a button's label.
    for (const Node* ancestor = node->parent(); ancestor; ancestor = ancestor->parent()) {
        if (const auto* element = elementMadeOf(tree, *ancestor)) return *element;
    }
    return std::nullopt;
}

bool tap(ViewHost& host, const NodePtr& node, int count) {
    if (!node) return false;
    // The node's own gesture first, then the first one below it; the runtime goes on to the ancestors.
    auto takesTap = [count](const Node& candidate) { return tapTarget(candidate, count).get() == &candidate; };
    auto target = takesTap(*node) ? node : find(node, takesTap);
    // With no taker at or below the node, the node itself is passed on, which leaves an ancestor's
    // gesture to be found.
    return ui::tap(host, target ? target : node, count);
}

// This and the wrappers below accept any node around the control, such as a row that contains the
// toggle. If there is none, null is passed on and the runtime's answer is returned.
bool toggle(ViewHost& host, const NodePtr& node) { return ui::toggle(host, atOrInside<Toggle>(node)); }

bool pick(ViewHost& host, const NodePtr& node, const AnyEquatable& tag) { return ui::pick(host, atOrInside<Picker>(node), tag); }

bool slide(ViewHost& host, const NodePtr& node, double value) { return setSliderValue(host, atOrInside<Slider>(node), value); }

bool type(ViewHost& host, const NodePtr& node, const std::string& text, bool submit) {
    return typeText(host, atOrInside<TextField>(node), text, submit);
}

bool performAccessibilityAction(ViewHost& host, const NodePtr& node, std::string_view name) {
    return ui::performAccessibilityAction(host, node, name);
}

bool increment(ViewHost& host, const NodePtr& node) { return adjust(host, node, true); }
bool decrement(ViewHost& host, const NodePtr& node) { return adjust(host, node, false); }

bool openPopover(ViewHost& host, const NodePtr& node) { return ui::openPopover(host, withModifierAtOrInside<Popover>(node)); }

bool dismissPopover(ViewHost& host, const NodePtr& node) {
    return ui::dismissPopover(host, withModifierAtOrInside<Popover>(node));
}

bool hover(ViewHost& host, const NodePtr& node, bool inside) { return ui::hover(host, withModifierAtOrInside<OnHover>(node), inside); }

bool press(ViewHost& host, const NodePtr& node, bool pressed) { return setPressed(host, atOrInside<Button>(node), pressed); }

bool setAccessibilityFocus(ViewHost& host, const NodePtr& node, bool focused) {
    return ui::setAccessibilityFocus(host, withModifierAtOrInside<AccessibilityFocused>(node), focused);
}

// An id of 0 means that no drag is open. It stays 0 when neither the node nor anything below it
// has a drag gesture, or when the one found does not accept input. The host is kept by reference
// and must outlive this object.
Drag::Drag(ViewHost& host, const NodePtr& node, Point start) : host_(host), id_(0), last_(start) {
    auto target = withModifierAtOrInside<DragGestureModifier>(node);
    if (target && acceptsInput(*target)) id_ = host_.beginDrag(target, start);
}

// A drag still open when the object goes out of scope ends at its last location, so none is left
// running in the host.
Drag::~Drag() { end(); }

void Drag::moveTo(Point location) {
    last_ = location;
    host_.changeDrag(id_, location);
}

void Drag::end(Point location) {
    last_ = location;
    end();
}

void Drag::end() {
    if (id_ == 0) return;
    // The id is cleared before the host is called, so a second end(), or the destructor after an
    // explicit one, does nothing.
    host_.endDrag(std::exchange(id_, 0), last_);
}

// Reports false without moving anything if no drag began. Otherwise the gesture gets one move to
// the target and ends there; the destructor then finds nothing left to end.
bool drag(ViewHost& host, const NodePtr& node, Point from, Point to) {
    Drag gesture(host, node, from);
    if (!gesture.isActive()) return false;
    gesture.moveTo(to);
    gesture.end(to);
    return true;
}

// ---- Dumps

namespace {

// Writes a node and its modifiers on one line, then its shown children two spaces deeper, so a
// node at depth 3 starts after six spaces. The role appears only when it is not plain content.
void dumpNode(const Node& node, int depth, std::ostringstream& out) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ');
    if (node.role() != ChildRole::content) out << "[" << nameOf(node.role()) << "] ";
    out << node.typeName();
    const auto attributes = node.view().impl().attributes();
    if (!attributes.empty()) out << " " << attributes;
    for (const auto& modifier : node.modifiers()) {
        out << " ." << modifier.name();
        const auto arguments = modifier.describe();
        if (!arguments.empty()) out << "(" << arguments << ")";
    }
    out << "\n";
    for (const auto& child : node.children()) {
        if (child->isShown()) dumpNode(*child, depth + 1, out);
    }
}

// What the role says already is not repeated.
AccessibilityTraits intrinsicTraits(AccessibilityRole role) {
    switch (role) {
    case AccessibilityRole::text: return AccessibilityTraits::isStaticText;
    case AccessibilityRole::button: return AccessibilityTraits::isButton;
    case AccessibilityRole::image: return AccessibilityTraits::isImage;
    default: return AccessibilityTraits::none;
    }
}

// Writes only what is set or differs from the usual, which keeps dumps short and means a missing
// word stands for the default: no "disabled" means enabled.
void dumpElement(const AccessibilityElement& element, int depth, std::ostringstream& out) {
    const auto& p = element.properties;
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << nameOf(element.role);
    if (p.label) out << " " << describeValue(*p.label);
    if (p.value) out << " value=" << describeValue(*p.value);
    if (p.hint) out << " hint=" << describeValue(*p.hint);
    if (p.identifier) out << " id=" << describeValue(*p.identifier);
    if (!p.identifierParameters.empty()) {
        out << " params(";
        for (std::size_t index = 0; index < p.identifierParameters.size(); ++index) {
            if (index) out << ", ";
            out << p.identifierParameters[index].name << ": " << describeValue(p.identifierParameters[index].value);
        }
        out << ")";
    }
    // Masks out the trait the role implies: a button with isButton and one further trait lists
    // just the further one, and with isButton alone the whole group is left out.
    const auto traits = p.traits & ~intrinsicTraits(element.role);
    if (traits != AccessibilityTraits::none) out << " traits(" << describe(traits) << ")";
    if (p.helpIdentifier) out << " help=" << describeValue(*p.helpIdentifier);
    if (!p.actions.empty()) {
        out << " actions(";
        for (std::size_t index = 0; index < p.actions.size(); ++index) {
            if (index) out << ", ";
            out << describeValue(p.actions[index].name);
        }
        out << ")";
    }
    // For a slider the role already tells that it can be adjusted, so the word is kept for other
    // roles.
    if (element.isAdjustable && element.role != AccessibilityRole::slider) out << " adjustable";
    if (element.activationPoint != UnitPoint::center()) {
        out << " activationPoint(" << describe(element.activationPoint.x) << ", " << describe(element.activationPoint.y) << ")";
    }
    if (!element.enabled) out << " disabled";
    out << "\n";
    for (const auto& child : element.children) dumpElement(child, depth + 1, out);
}

} // namespace

std::string dumpTree(const NodePtr& root) {
    std::ostringstream out;
    if (root) dumpNode(*root, 0, out);
    return out.str();
}
std::string dumpTree(const ViewHost& host) { return dumpTree(host.root()); }

std::vector<AccessibilityNode> accessibilityTree(const NodePtr& root) { return buildAccessibilityTree(root); }

// Top-level elements all start at depth 0, so the text can have several unindented lines.
std::string dumpAccessibilityTree(const NodePtr& root) {
    std::ostringstream out;
    for (const auto& element : accessibilityTree(root)) dumpElement(element, 0, out);
    return out.str();
}
// Starts from the host's root node, whereas accessibilityElement() builds its tree from the host
// itself.
std::string dumpAccessibilityTree(const ViewHost& host) { return dumpAccessibilityTree(host.root()); }

} // namespace ui::testing
