#include "ui/testing/Inspector.hpp"

#include <sstream>

namespace ui::testing {

namespace {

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

NodePtr self(const Node& node) { return std::const_pointer_cast<Node>(node.shared_from_this()); }

// A node that takes no pointer input, itself or through an ancestor.
bool hitTestable(const Node& node) {
    for (const Node* current = &node; current; current = current->parent()) {
        if (const auto* hit = current->modifier<AllowsHitTesting>(); hit && !hit->enabled) return false;
        if (current->modifier<Hidden>()) return false;
    }
    return true;
}

bool acceptsInput(const Node& node) {
    return node.isAttached() && hitTestable(node) && node.environment().get<IsEnabledKey>();
}

std::function<void()> tapHandler(const Node& node, int count) {
    if (const auto* button = node.as<Button>(); button && button->action && count == 1) return button->action;
    const auto& modifiers = node.modifiers();
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
        const auto* tap = it->as<TapGestureModifier>();
        if (tap && tap->gesture.action && tap->gesture.count == count) return tap->gesture.action;
    }
    return {};
}

template <class V>
NodePtr atOrInside(const NodePtr& node) {
    return node ? findByType<V>(node) : nullptr;
}

void markPopoverOwner(const NodePtr& node) {
    if (node) node->setNeedsUpdate();
}

} // namespace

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

std::optional<std::string> text(const NodePtr& node) {
    if (auto match = atOrInside<Text>(node)) return match->as<Text>()->string();
    return std::nullopt;
}

AccessibilityProperties accessibility(const NodePtr& node) {
    if (!node) return {};
    auto properties = node->accessibility();
    if (!properties.identifier) return properties;
    // Parameters set around an identified view (on wrappers without an identifier) belong to it.
    for (const Node* ancestor = node->parent(); ancestor; ancestor = ancestor->parent()) {
        const auto outer = ancestor->accessibility();
        if (outer.identifier) break;
        for (const auto& parameter : outer.identifierParameters) {
            AccessibilityIdentifierParameter{parameter}.applyAccessibility(properties);
        }
    }
    return properties;
}

std::optional<std::string> helpIdentifier(const NodePtr& node) { return accessibility(node).helpIdentifier; }

std::optional<std::string> identifierParameter(const NodePtr& node, std::string_view name) {
    return accessibility(node).parameter(name);
}

bool isEnabled(const NodePtr& node) { return node && node->environment().get<IsEnabledKey>(); }

NodePtr child(const NodePtr& node, ChildRole role) {
    if (!node) return nullptr;
    for (const auto& candidate : node->children()) {
        if (candidate->role() == role) return candidate;
    }
    return nullptr;
}

NodePtr popoverContent(const NodePtr& node) { return child(node, ChildRole::popover); }

bool tap(ViewHost& host, const NodePtr& node, int count) {
    if (!node) return false;
    NodePtr target;
    if (tapHandler(*node, count)) {
        target = node;
    } else if (auto inner = find(node, [count](const Node& candidate) { return static_cast<bool>(tapHandler(candidate, count)); })) {
        target = inner;
    } else {
        for (Node* ancestor = node->parent(); ancestor && !target; ancestor = ancestor->parent()) {
            if (tapHandler(*ancestor, count)) target = self(*ancestor);
        }
    }
    if (!target || !acceptsInput(*target)) return false;
    host.perform(target, tapHandler(*target, count));
    return true;
}

bool toggle(ViewHost& host, const NodePtr& node) {
    auto target = atOrInside<Toggle>(node);
    if (!target || !acceptsInput(*target)) return false;
    auto isOn = target->as<Toggle>()->isOn;
    host.perform(target, [isOn] { isOn.set(!isOn.get()); });
    return true;
}

bool pick(ViewHost& host, const NodePtr& node, const AnyEquatable& tag) {
    auto target = atOrInside<Picker>(node);
    if (!target || !acceptsInput(*target)) return false;
    // Only a row the picker offers can be chosen.
    auto row = find(target, [&tag](const Node& candidate) {
        const auto* rowTag = candidate.modifier<Tag>();
        return rowTag && rowTag->value == tag;
    });
    if (!row) return false;
    const auto* picker = target->as<Picker>();
    bool chosen = false;
    auto select = picker->select;
    host.perform(target, [select, tag, &chosen] { chosen = select(tag); });
    return chosen;
}

bool slide(ViewHost& host, const NodePtr& node, double value) {
    auto target = atOrInside<Slider>(node);
    if (!target || !acceptsInput(*target)) return false;
    const auto* slider = target->as<Slider>();
    const double clamped = std::clamp(value, slider->bounds.lowerBound, std::max(slider->bounds.lowerBound, slider->bounds.upperBound));
    auto binding = slider->value;
    auto editing = slider->onEditingChanged;
    host.perform(target, [binding, editing, clamped] {
        if (editing) editing(true);
        binding.set(clamped);
        if (editing) editing(false);
    });
    return true;
}

bool type(ViewHost& host, const NodePtr& node, const std::string& text, bool submit) {
    auto target = atOrInside<TextField>(node);
    if (!target || !acceptsInput(*target)) return false;
    const auto* field = target->as<TextField>();
    auto binding = field->text;
    auto onSubmit = submit ? field->onSubmit : std::function<void()>{};
    host.perform(target, [binding, onSubmit, text] {
        binding.set(text);
        if (onSubmit) onSubmit();
    });
    return true;
}

bool performAccessibilityAction(ViewHost& host, const NodePtr& node, std::string_view name) {
    // A disabled control offers assistive technologies no actions, as it takes no other input.
    if (!node || !node->isAttached() || !isEnabled(node)) return false;
    for (const auto& action : node->accessibility().actions) {
        if (action.name == name && action.action) {
            host.perform(node, action.action);
            return true;
        }
    }
    return false;
}

namespace {
NodePtr popoverOwner(const NodePtr& node) {
    if (!node) return nullptr;
    return find(node, [](const Node& candidate) { return candidate.modifier<Popover>() != nullptr; });
}
} // namespace

bool openPopover(ViewHost& host, const NodePtr& node) {
    auto owner = popoverOwner(node);
    if (!owner || !owner->isAttached()) return false;
    auto isPresented = owner->modifier<Popover>()->isPresented;
    host.perform(owner, [isPresented, owner] {
        isPresented.set(true);
        markPopoverOwner(owner);
    });
    return true;
}

bool dismissPopover(ViewHost& host, const NodePtr& node) {
    auto owner = popoverOwner(node);
    if (!owner || !owner->isAttached()) return false;
    auto isPresented = owner->modifier<Popover>()->isPresented;
    host.perform(owner, [isPresented, owner] {
        isPresented.set(false);
        markPopoverOwner(owner);
    });
    return true;
}

bool hover(ViewHost& host, const NodePtr& node, bool inside) {
    auto target = node ? find(node, [](const Node& candidate) { return candidate.modifier<OnHover>() != nullptr; }) : nullptr;
    if (!target || !target->isAttached() || !hitTestable(*target)) return false;
    auto action = target->modifier<OnHover>()->action;
    if (!action) return false;
    host.perform(target, [action, inside] { action(inside); });
    return true;
}

bool press(ViewHost& host, const NodePtr& node, bool pressed) {
    auto target = atOrInside<Button>(node);
    if (!target || !acceptsInput(*target)) return false;
    host.perform(target, [target, pressed] {
        target->stateBox<bool>(Button::pressedStateName, false)->value = pressed;
        target->setNeedsUpdate();
    });
    return true;
}

bool setAccessibilityFocus(ViewHost& host, const NodePtr& node, bool focused) {
    auto target = node ? find(node, [](const Node& candidate) { return candidate.modifier<AccessibilityFocused>() != nullptr; })
                       : nullptr;
    if (!target || !target->isAttached()) return false;
    auto binding = target->modifier<AccessibilityFocused>()->isFocused;
    host.perform(target, [binding, focused] { binding.set(focused); });
    return true;
}

Drag::Drag(ViewHost& host, const NodePtr& node, Point start) : host_(host), id_(0), last_(start) {
    auto target = node ? find(node, [](const Node& candidate) { return candidate.modifier<DragGestureModifier>() != nullptr; })
                       : nullptr;
    if (target && acceptsInput(*target)) id_ = host_.beginDrag(target, start);
}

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
    host_.endDrag(std::exchange(id_, 0), last_);
}

bool drag(ViewHost& host, const NodePtr& node, Point from, Point to) {
    Drag gesture(host, node, from);
    if (!gesture.isActive()) return false;
    gesture.moveTo(to);
    gesture.end(to);
    return true;
}

// ---- Dumps

namespace {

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

std::string intrinsicRole(const Node& node) {
    if (node.as<Text>()) return "text";
    if (node.as<Image>()) return "image";
    if (node.as<Button>()) return "button";
    if (node.as<Toggle>()) return "toggle";
    if (node.as<Slider>()) return "slider";
    if (node.as<Picker>()) return "picker";
    if (node.as<Menu>()) return "menu";
    if (node.as<TextField>()) return "textField";
    return {};
}

bool hasOwnProperties(const AccessibilityProperties& p) {
    return p.label || p.value || p.hint || p.identifier || !p.identifierParameters.empty() || p.helpIdentifier ||
           p.traits != AccessibilityTraits::none || !p.actions.empty() || p.children;
}

void collect(const NodePtr& node, std::vector<AccessibilityNode>& out);

bool onlyParameters(const AccessibilityProperties& p) {
    return !p.identifierParameters.empty() && !p.label && !p.value && !p.hint && !p.identifier && !p.helpIdentifier &&
           p.traits == AccessibilityTraits::none && p.actions.empty() && !p.children;
}

// Parameters set on a node without an identifier describe the nearest identified elements below
// it: each one reached without passing another identified element (as accessibility(node) reads
// them from the other end). Returns whether any element took them.
bool giveParameters(std::vector<AccessibilityNode>& elements, std::size_t first, const AccessibilityProperties& own) {
    if (own.identifier || own.identifierParameters.empty()) return false;
    bool given = false;
    for (auto index = first; index < elements.size(); ++index) {
        auto& element = elements[index];
        if (element.properties.identifier) {
            for (const auto& parameter : own.identifierParameters) {
                AccessibilityIdentifierParameter{parameter}.applyAccessibility(element.properties);
            }
            given = true;
        } else {
            given = giveParameters(element.children, 0, own) || given;
        }
    }
    return given;
}

void collectChildren(const NodePtr& node, std::vector<AccessibilityNode>& out) {
    for (const auto& child : node->children()) {
        if (child->role() == ChildRole::accessibilityRepresentation || !child->isShown()) continue;
        collect(child, out);
    }
}

void gatherLabels(const std::vector<AccessibilityNode>& elements, std::vector<std::string>& labels,
                  std::vector<std::string>& values) {
    for (const auto& element : elements) {
        if (element.properties.label && !element.properties.label->empty()) labels.push_back(*element.properties.label);
        if (element.properties.value && !element.properties.value->empty()) values.push_back(*element.properties.value);
        gatherLabels(element.children, labels, values);
    }
}

std::string join(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) {
        if (!text.empty()) text += ", ";
        text += part;
    }
    return text;
}

// Own settings win; what the node lacks comes from the merged or substituted content.
void mergeInto(AccessibilityProperties& target, const AccessibilityProperties& own) {
    if (own.label) target.label = own.label;
    if (own.value) target.value = own.value;
    if (own.hint) target.hint = own.hint;
    if (own.identifier) target.identifier = own.identifier;
    for (const auto& parameter : own.identifierParameters) {
        AccessibilityIdentifierParameter{parameter}.applyAccessibility(target);
    }
    if (own.helpIdentifier) target.helpIdentifier = own.helpIdentifier;
    target.traits = target.traits | own.traits;
    for (const auto& action : own.actions) target.actions.push_back(action);
    if (own.activationPoint) target.activationPoint = own.activationPoint;
}

void collect(const NodePtr& node, std::vector<AccessibilityNode>& out) {
    const auto own = node->accessibility();
    if (own.hidden) return;
    const bool enabled = node->environment().get<IsEnabledKey>();

    if (auto representation = child(node, ChildRole::accessibilityRepresentation)) {
        std::vector<AccessibilityNode> substitute;
        collect(representation, substitute);
        if (substitute.size() == 1) {
            mergeInto(substitute.front().properties, own);
            substitute.front().enabled = substitute.front().enabled && enabled;
            out.push_back(std::move(substitute.front()));
        } else if (hasOwnProperties(own)) {
            giveParameters(substitute, 0, own);
            out.push_back(AccessibilityNode{"group", own, enabled, node, std::move(substitute)});
        } else {
            for (auto& element : substitute) out.push_back(std::move(element));
        }
        return;
    }

    const auto role = intrinsicRole(*node);
    if (!role.empty() && own.children != AccessibilityChildBehavior::contain) {
        AccessibilityNode element{role, {}, enabled, node, {}};
        if (const auto* shown = node->as<Text>()) {
            element.properties.label = shown->string();
            element.properties.traits = AccessibilityTraits::isStaticText;
        } else {
            std::vector<AccessibilityNode> inner;
            collectChildren(node, inner);
            std::vector<std::string> labels, values;
            gatherLabels(inner, labels, values);
            if (!labels.empty()) element.properties.label = join(labels);
            if (const auto* toggleView = node->as<Toggle>()) element.properties.value = toggleView->isOn.get() ? "on" : "off";
            if (const auto* field = node->as<TextField>()) element.properties.value = field->text.get();
            if (const auto* slider = node->as<Slider>()) element.properties.value = describe(slider->value.get());
            if (const auto* picker = node->as<Picker>()) element.properties.value = picker->selection().description();
            if (node->as<Button>()) element.properties.traits = AccessibilityTraits::isButton;
            if (node->as<Image>()) element.properties.traits = AccessibilityTraits::isImage;
        }
        mergeInto(element.properties, own);
        out.push_back(std::move(element));
        return;
    }

    if (own.children) {
        AccessibilityNode element{"group", {}, enabled, node, {}};
        std::vector<AccessibilityNode> inner;
        collectChildren(node, inner);
        switch (*own.children) {
        case AccessibilityChildBehavior::combine: {
            std::vector<std::string> labels, values;
            gatherLabels(inner, labels, values);
            if (!labels.empty()) element.properties.label = join(labels);
            if (!values.empty()) element.properties.value = join(values);
            break;
        }
        case AccessibilityChildBehavior::contain:
            giveParameters(inner, 0, own);
            element.children = std::move(inner);
            break;
        case AccessibilityChildBehavior::ignore: break;
        }
        mergeInto(element.properties, own);
        element.properties.children = own.children;
        out.push_back(std::move(element));
        return;
    }

    if (hasOwnProperties(own) && !onlyParameters(own)) {
        AccessibilityNode element{"group", own, enabled, node, {}};
        collectChildren(node, element.children);
        giveParameters(element.children, 0, own);
        out.push_back(std::move(element));
        return;
    }
    const auto first = out.size();
    collectChildren(node, out);
    if (!own.identifierParameters.empty()) {
        // Parameters around identified views belong to their identifiers; alone, they make a group.
        if (!giveParameters(out, first, own)) {
            std::vector<AccessibilityNode> inner(std::make_move_iterator(out.begin() + static_cast<std::ptrdiff_t>(first)),
                                                 std::make_move_iterator(out.end()));
            out.resize(first);
            out.push_back(AccessibilityNode{"group", own, enabled, node, std::move(inner)});
        }
    }
}

void dumpElement(const AccessibilityNode& element, int depth, std::ostringstream& out) {
    const auto& p = element.properties;
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << element.role;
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
    const auto intrinsic = element.role == "text"     ? AccessibilityTraits::isStaticText
                           : element.role == "button" ? AccessibilityTraits::isButton
                           : element.role == "image"  ? AccessibilityTraits::isImage
                                                      : AccessibilityTraits::none;
    const auto traits = p.traits & ~intrinsic;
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

std::vector<AccessibilityNode> accessibilityTree(const NodePtr& root) {
    std::vector<AccessibilityNode> elements;
    if (root) collect(root, elements);
    return elements;
}

std::string dumpAccessibilityTree(const NodePtr& root) {
    std::ostringstream out;
    for (const auto& element : accessibilityTree(root)) dumpElement(element, 0, out);
    return out.str();
}
std::string dumpAccessibilityTree(const ViewHost& host) { return dumpAccessibilityTree(host.root()); }

} // namespace ui::testing
