#include "ui/Interaction.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "ui/Controls.hpp"
#include "ui/Modifiers.hpp"
#include "ui/ViewHost.hpp"

namespace ui {

namespace {

NodePtr self(const Node& node) { return std::const_pointer_cast<Node>(node.shared_from_this()); }

// The picker whose open menu lists the node, or null.
const Picker* pickerMenuOf(const Node& node) {
    const auto* host = node.host();
    const auto index = host ? host->presentationOf(node) : std::nullopt;
    if (!index) return nullptr;
    const auto& presentation = host->presentations()[*index];
    return presentation.kind == PresentationKind::menu ? presentation.anchor->as<Picker>() : nullptr;
}

std::function<void()> tapHandler(const Node& node, int count) {
    if (const auto* button = node.as<Button>(); button && button->action && count == 1) return button->action;
    if (count == 1 && presentsMenu(node)) {
        auto isOpen = menuIsOpen(self(node));
        return [isOpen] { isOpen.set(true); };
    }
    if (const auto* tag = node.modifier<Tag>(); tag && count == 1) {
        // A row of an open picker menu picks itself.
        if (const auto* picker = pickerMenuOf(node)) {
            return [select = picker->select, value = tag->value] { select(value); };
        }
    }
    const auto& modifiers = node.modifiers();
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) {
        const auto* tap = it->as<TapGestureModifier>();
        if (tap && tap->gesture.action && tap->gesture.count == count) return tap->gesture.action;
    }
    return {};
}

NodePtr firstBelow(const Node& node, const std::function<bool(const Node&)>& predicate) {
    for (const auto& child : node.children()) {
        if (predicate(*child)) return child;
        if (auto found = firstBelow(*child, predicate)) return found;
    }
    return nullptr;
}

// A modifier acts on what it wraps: all of its own node, and of an ancestor only the content and
// what modifiers inside it attach (an overlay added after `.allowsHitTesting(false)` still takes
// input), as hit testing has it.
bool hitTestable(const Node& node) {
    std::optional<std::size_t> attachedAt; // where the path below was attached; none: the content
    for (const Node* current = &node; current; current = current->parent()) {
        const auto& modifiers = current->modifiers();
        for (std::size_t index = attachedAt ? *attachedAt + 1 : 0; index < modifiers.size(); ++index) {
            if (const auto* hit = modifiers[index].as<AllowsHitTesting>(); hit && !hit->enabled) return false;
            if (modifiers[index].as<Hidden>()) return false;
        }
        attachedAt = current->attachingModifier();
    }
    return true;
}

// The presentation a choice made on `node` closes: a button's alert, or its menu with the menus
// that menu was opened from (a toggle closes menus only).
std::optional<std::size_t> closedByChoice(const ViewHost& host, const Node& node) {
    auto index = host.presentationOf(node);
    if (!index) return std::nullopt;
    const auto& presentations = host.presentations();
    const auto kind = presentations[*index].kind;
    if (kind != PresentationKind::menu && (kind != PresentationKind::alert || node.as<Toggle>())) return std::nullopt;
    while (kind == PresentationKind::menu && *index > 0 && presentations[*index - 1].kind == PresentationKind::menu &&
           host.presentationOf(*presentations[*index].anchor) == *index - 1) {
        --*index;
    }
    return index;
}

// Runs a choice made on `target`, then closes what the choice closes.
void performChoice(ViewHost& host, const NodePtr& target, std::function<void()> handler) {
    host.perform(target, [&host, target, handler = std::move(handler)] {
        // Looked up when it runs: during a pass the choice waits, and the stack may change meanwhile.
        const auto closes = closedByChoice(host, *target);
        const NodePtr closing = closes ? host.presentations()[*closes].content : nullptr;
        handler();
        if (!closing) return;
        for (std::size_t index = 0; index < host.presentations().size(); ++index) {
            if (host.presentations()[index].content == closing) {
                host.dismissPresentations(index);
                break;
            }
        }
    });
}

// `target` has a tap handler of that count.
bool runTap(ViewHost& host, const NodePtr& target, int count) {
    auto handler = tapHandler(*target, count);
    if (count != 1 || !(target->as<Button>() || target->modifier<Tag>())) {
        host.perform(target, handler);
        return true;
    }
    performChoice(host, target, std::move(handler));
    return true;
}

// A toggle chosen in a menu closes it, as a button does; a toggle that is a row of an open picker
// menu picks its row instead of flipping.
void flip(ViewHost& host, const NodePtr& node) {
    const auto* tag = node->modifier<Tag>();
    if (const auto* picker = tag ? pickerMenuOf(*node) : nullptr) {
        performChoice(host, node, [select = picker->select, value = tag->value] { select(value); });
        return;
    }
    auto isOn = node->as<Toggle>()->isOn;
    performChoice(host, node, [isOn] { isOn.set(!isOn.get()); });
}

// One edit: editing true, the value, editing false.
void editSlider(ViewHost& host, const NodePtr& node, double value) {
    const auto* slider = node->as<Slider>();
    auto binding = slider->value;
    auto editing = slider->onEditingChanged;
    host.perform(node, [binding, editing, value] {
        if (editing) editing(true);
        binding.set(value);
        if (editing) editing(false);
    });
}

double clampToRange(double value, const ClosedRange& range) {
    return std::clamp(value, range.lowerBound, std::max(range.lowerBound, range.upperBound));
}

bool adjust(ViewHost& host, const NodePtr& node, AccessibilityAdjustmentDirection direction) {
    if (!node || !takesAccessibilityActions(*node)) return false;
    if (auto action = node->accessibility().adjustableAction) {
        host.perform(node, [action, direction] { action(direction); });
        return true;
    }
    const auto* slider = node->as<Slider>();
    if (!slider) return false;
    const auto& range = slider->bounds;
    const double stride = slider->step ? *slider->step : (range.upperBound - range.lowerBound) / 10;
    const double current = slider->value.get();
    const double target =
        clampToRange(direction == AccessibilityAdjustmentDirection::increment ? current + stride : current - stride, range);
    // At the end of the range there is nothing to propose.
    if (target == current) return false;
    editSlider(host, node, target);
    return true;
}

bool allTakeAccessibilityActions(const AccessibilityElement& element) {
    if (element.sources.empty()) return false;
    return std::all_of(element.sources.begin(), element.sources.end(),
                       [](const NodePtr& source) { return source && takesAccessibilityActions(*source); });
}

bool adjust(ViewHost& host, const AccessibilityElement& element, AccessibilityAdjustmentDirection direction) {
    if (!allTakeAccessibilityActions(element)) return false;
    for (auto it = element.sources.rbegin(); it != element.sources.rend(); ++it) {
        if ((*it)->accessibility().adjustableAction) return adjust(host, *it, direction);
    }
    if (!element.node->as<Slider>()) {
        if (const auto* inner = combinedAdjustable(element)) return adjust(host, *inner, direction);
    }
    return adjust(host, element.node, direction);
}

NodePtr withPopover(const NodePtr& node) { return node && node->isAttached() && node->modifier<Popover>() ? node : nullptr; }

bool setPresented(ViewHost& host, const NodePtr& node, bool presented) {
    auto owner = withPopover(node);
    if (!owner) return false;
    auto isPresented = owner->modifier<Popover>()->isPresented;
    host.perform(owner, [isPresented, owner, presented] {
        isPresented.set(presented);
        // The flag may live outside the view's state; the owner shows or drops the content either way.
        owner->setNeedsUpdate();
    });
    return true;
}

} // namespace

bool acceptsInput(const Node& node) {
    return node.isAttached() && hitTestable(node) && node.environment().get<IsEnabledKey>();
}

NodePtr tapTarget(const Node& node, int count) {
    for (const Node* current = &node; current; current = current->parent()) {
        if (tapHandler(*current, count)) return self(*current);
    }
    return nullptr;
}

NodePtr activationTarget(const AccessibilityElement& element) {
    if (!element.node) return nullptr;
    const auto& node = *element.node;
    switch (element.role) {
    case AccessibilityRole::toggle: return element.node;
    // Activating a menu opens it; its entries are not its activation.
    case AccessibilityRole::menu: return presentsMenu(node) ? element.node : nullptr;
    // They take their own actions (pick, increment, typeText).
    case AccessibilityRole::slider:
    case AccessibilityRole::picker:
    case AccessibilityRole::textField: return nullptr;
    case AccessibilityRole::group:
    case AccessibilityRole::text:
    case AccessibilityRole::image:
    case AccessibilityRole::button: break;
    }
    if (tapHandler(node, 1)) return element.node;
    if (element.role == AccessibilityRole::group && element.children.empty()) {
        // A combined or ignoring element stands for the views it took in.
        if (auto below = firstBelow(node, [](const Node& candidate) { return candidate.as<Toggle>() || tapHandler(candidate, 1); })) {
            return below;
        }
    }
    return node.parent() ? tapTarget(*node.parent(), 1) : nullptr;
}

bool tap(ViewHost& host, const NodePtr& node, int count) {
    auto target = node ? tapTarget(*node, count) : nullptr;
    if (!target || !acceptsInput(*target)) return false;
    return runTap(host, target, count);
}

bool toggle(ViewHost& host, const NodePtr& node) {
    if (!node || !node->as<Toggle>() || !acceptsInput(*node)) return false;
    flip(host, node);
    return true;
}

bool pick(ViewHost& host, const NodePtr& node, const AnyEquatable& tag) {
    if (!node || !node->as<Picker>() || !acceptsInput(*node)) return false;
    // Only a row the picker offers can be chosen: one of its own, or of its open menu.
    auto tagged = [&tag](const Node& candidate) {
        const auto* rowTag = candidate.modifier<Tag>();
        return rowTag && rowTag->value == tag;
    };
    auto row = firstBelow(*node, tagged);
    if (!row) {
        for (const auto& presentation : host.presentations()) {
            if (presentation.anchor != node || presentation.kind != PresentationKind::menu) continue;
            row = tagged(*presentation.content) ? presentation.content : firstBelow(*presentation.content, tagged);
            break;
        }
        // Chosen in the menu, as a pointer does: the row picks itself and closes it.
        if (row) return acceptsInput(*row) && runTap(host, row, 1);
    }
    if (!row) return false;
    auto select = node->as<Picker>()->select;
    // Shared: during a resolve pass the host runs the action later, after this returns.
    auto chosen = std::make_shared<bool>(false);
    host.perform(node, [select, tag, chosen] { *chosen = select(tag); });
    return *chosen;
}

bool setSliderValue(ViewHost& host, const NodePtr& node, double value) {
    if (!node || !node->as<Slider>() || !acceptsInput(*node)) return false;
    editSlider(host, node, clampToRange(value, node->as<Slider>()->bounds));
    return true;
}

bool typeText(ViewHost& host, const NodePtr& node, const std::string& text, bool submit) {
    if (!node || !node->as<TextField>() || !acceptsInput(*node)) return false;
    const auto* field = node->as<TextField>();
    auto binding = field->text;
    auto onSubmit = submit ? field->onSubmit : std::function<void()>{};
    host.perform(node, [binding, onSubmit, text] {
        binding.set(text);
        if (onSubmit) onSubmit();
    });
    return true;
}

bool setPressed(ViewHost& host, const NodePtr& node, bool pressed) {
    // Letting go always works: a button disabled or hidden while held must not stay pressed.
    if (!node || !node->as<Button>() || !node->isAttached() || (pressed && !acceptsInput(*node))) return false;
    host.perform(node, [node, pressed] {
        node->stateBox<bool>(Button::pressedStateName, false)->value = pressed;
        node->setNeedsUpdate();
    });
    return true;
}

bool hover(ViewHost& host, const NodePtr& node, bool inside) {
    // So does leaving: a view hidden under the pointer hears that it is left.
    if (!node || !node->isAttached() || (inside && !hitTestable(*node))) return false;
    const auto* onHover = node->modifier<OnHover>();
    if (!onHover || !onHover->action) return false;
    auto action = onHover->action;
    host.perform(node, [action, inside] { action(inside); });
    return true;
}

bool openPopover(ViewHost& host, const NodePtr& owner) { return setPresented(host, owner, true); }

bool openMenu(ViewHost& host, const NodePtr& node) {
    if (!node || !presentsMenu(*node) || !acceptsInput(*node)) return false;
    auto isOpen = menuIsOpen(node);
    host.perform(node, [isOpen] { isOpen.set(true); });
    return true;
}
bool dismissPopover(ViewHost& host, const NodePtr& owner) { return setPresented(host, owner, false); }

bool performAccessibilityAction(ViewHost& host, const NodePtr& node, std::string_view name) {
    if (!node || !takesAccessibilityActions(*node)) return false;
    for (const auto& action : node->accessibility().actions) {
        if (action.name == name && action.action) {
            host.perform(node, action.action);
            return true;
        }
    }
    return false;
}

bool increment(ViewHost& host, const NodePtr& node) { return adjust(host, node, AccessibilityAdjustmentDirection::increment); }
bool decrement(ViewHost& host, const NodePtr& node) { return adjust(host, node, AccessibilityAdjustmentDirection::decrement); }

bool setAccessibilityFocus(ViewHost& host, const NodePtr& node, bool focused) {
    // Focus reaches a disabled view too: assistive technologies read it out as dimmed.
    if (!node || !node->isAttached() || isAccessibilityHidden(*node)) return false;
    const auto* focus = node->modifier<AccessibilityFocused>();
    if (!focus) return false;
    auto binding = focus->isFocused;
    host.perform(node, [binding, focused] { binding.set(focused); });
    return true;
}

bool activate(ViewHost& host, const AccessibilityElement& element) {
    if (!allTakeAccessibilityActions(element)) return false;
    auto target = activationTarget(element);
    if (!target || !takesAccessibilityActions(*target)) return false;
    if (target->as<Toggle>()) {
        flip(host, target);
        return true;
    }
    return runTap(host, target, 1);
}

bool increment(ViewHost& host, const AccessibilityElement& element) {
    return adjust(host, element, AccessibilityAdjustmentDirection::increment);
}
bool decrement(ViewHost& host, const AccessibilityElement& element) {
    return adjust(host, element, AccessibilityAdjustmentDirection::decrement);
}

bool performAccessibilityAction(ViewHost& host, const AccessibilityElement& element, std::string_view name) {
    if (!allTakeAccessibilityActions(element)) return false;
    for (const auto& source : element.sources) {
        if (performAccessibilityAction(host, source, name)) return true;
    }
    for (const auto& inner : element.combined) {
        if (performAccessibilityAction(host, inner, name)) return true;
    }
    return false;
}

bool setAccessibilityFocus(ViewHost& host, const AccessibilityElement& element, bool focused) {
    for (const auto& source : element.sources) {
        if (source && source->modifier<AccessibilityFocused>()) return setAccessibilityFocus(host, source, focused);
    }
    return false;
}

} // namespace ui
