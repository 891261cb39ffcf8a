#include "ui/AccessibilityTree.hpp"

#include <iterator>
#include <string>
#include <utility>

#include "ui/Controls.hpp"
#include "ui/EnvironmentKeys.hpp"
#include "ui/Image.hpp"
#include "ui/Modifiers.hpp"
#include "ui/Text.hpp"
#include "ui/ViewHost.hpp"
#include "ui/Interaction.hpp"

namespace ui {

namespace {


// Parameters set on the ancestors of an identified node, up to the next identified one, describe
// it. The one place this rule lives: the tree and the node reading both come here.
void inheritIdentifierParameters(const Node& identified, AccessibilityProperties& properties) {
    // Starts at the parent, so the node's own parameters must already be in properties. Nearer
    // ancestors are applied before farther ones, which is what lets the outer setting win for a
    // repeated name.
    for (const Node* ancestor = identified.parent(); ancestor; ancestor = ancestor->parent()) {
        const auto outer = ancestor->accessibility();
        // Stops before reading this ancestor's parameters: they describe its own identifier, not
        // the one below it.
        if (outer.identifier) break;
        for (const auto& parameter : outer.identifierParameters) {
            AccessibilityIdentifierParameter{parameter}.applyAccessibility(properties);
        }
    }
}

// Nullopt means the node is no control or content view of its own, and collect goes on to the
// grouping and pass-through cases.
std::optional<AccessibilityRole> intrinsicRole(const Node& node) {
    if (node.as<Text>()) return AccessibilityRole::text;
    if (node.as<Image>()) return AccessibilityRole::image;
    if (node.as<Button>()) return AccessibilityRole::button;
    if (node.as<Toggle>()) return AccessibilityRole::toggle;
    if (node.as<Slider>()) return AccessibilityRole::slider;
    if (node.as<Picker>()) return AccessibilityRole::picker;
    if (node.as<Menu>()) return AccessibilityRole::menu;
    if (node.as<TextField>()) return AccessibilityRole::textField;
    return std::nullopt;
}

// Decides whether a view's settings call for an element. A removed trait or an activation point
// alone does not count.
bool hasOwnProperties(const AccessibilityProperties& p) {
    return p.label || p.value || p.hint || p.identifier || !p.identifierParameters.empty() || p.helpIdentifier ||
           p.traits != AccessibilityTraits::none || !p.actions.empty() || p.adjustableAction || p.children;
}

// Separates views that set nothing but identifier parameters. Such a view is passed through, so
// that its parameters can reach identified views below without an extra group around them.
bool onlyParameters(const AccessibilityProperties& p) {
    return !p.identifierParameters.empty() && !p.label && !p.value && !p.hint && !p.identifier && !p.helpIdentifier &&
           p.traits == AccessibilityTraits::none && p.actions.empty() && !p.adjustableAction && !p.children;
}

// Whether an identified element is among the elements from `first`, or below one without an
// identifier: the elements that parameters set above them describe.
bool reachesIdentified(const std::vector<AccessibilityElement>& elements, std::size_t first) {
    // Starting at first skips what earlier siblings already put into the shared list; the
    // recursive call starts at 0 because a child list belongs wholly to its element.
    for (auto index = first; index < elements.size(); ++index) {
        const auto& element = elements[index];
        if (element.properties.identifier || reachesIdentified(element.children, 0)) return true;
    }
    return false;
}

// Goes through the modifier's own apply step, so parameters merged here follow the same rules as
// those set directly on a view.
void applyParameters(const AccessibilityProperties& from, AccessibilityProperties& to) {
    for (const auto& parameter : from.identifierParameters) AccessibilityIdentifierParameter{parameter}.applyAccessibility(to);
}

// Own settings win; what the node lacks comes from the merged or substituted content.
void mergeInto(AccessibilityProperties& target, const AccessibilityProperties& own) {
    // Identifier parameters and the children behavior are not merged here; callers handle these
    // themselves, with applyParameters for the former.
    if (own.label) target.label = own.label;
    if (own.value) target.value = own.value;
    if (own.hint) target.hint = own.hint;
    if (own.identifier) target.identifier = own.identifier;
    if (own.helpIdentifier) target.helpIdentifier = own.helpIdentifier;
    // Removal comes before addition: content with isButton, under a view that removes isButton and
    // adds isImage, ends with isImage alone.
    target.traits = (target.traits & ~own.removedTraits) | own.traits;
    // Actions add up instead of replacing each other: the content's come first, the view's own
    // after them.
    for (const auto& action : own.actions) target.actions.push_back(action);
    if (own.adjustableAction) target.adjustableAction = own.adjustableAction;
    if (own.activationPoint) target.activationPoint = own.activationPoint;
}

// The separator depends on the text so far, so "Play" and "Song" give "Play, Song" and an empty
// list gives an empty string.
std::string join(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) {
        if (!text.empty()) text += ", ";
        text += part;
    }
    return text;
}

void gatherLabels(const std::vector<AccessibilityElement>& elements, std::vector<std::string>& labels,
                  std::vector<std::string>& values) {
    // Depth first, a parent's label before those of its children. Combined elements are not
    // entered: their texts are already joined in the combining element's own label and value.
    for (const auto& element : elements) {
        if (element.properties.label && !element.properties.label->empty()) labels.push_back(*element.properties.label);
        if (element.properties.value && !element.properties.value->empty()) values.push_back(*element.properties.value);
        gatherLabels(element.children, labels, values);
    }
}

// Where an element's frame comes from: its node's placed frame, in window coordinates, moved
// by its offsets as drawing and hit testing move it.
std::optional<Rect> placedFrame(const Node& node) {
    // Before layout there is no frame to report, and activationLocation then gives none as well.
    if (!node.isPlaced()) return std::nullopt;
    Rect frame = node.frame();
    for (const auto& modifier : node.modifiers()) {
        // Several offsets add up: a frame at (10, 20) with offsets (5, 0) and (0, -4) is reported
        // at (15, 16).
        if (const auto* offset = modifier.as<Offset>()) frame.origin = {frame.origin.x + offset->x, frame.origin.y + offset->y};
    }
    return frame;
}

// The first child with the representation role wins; null means the view speaks through its
// ordinary content.
NodePtr representationOf(const Node& node) {
    for (const auto& child : node.children()) {
        if (child->role() == ChildRole::accessibilityRepresentation) return child;
    }
    return nullptr;
}

// Holds no state: everything passes through arguments, and collect appends zero, one or several
// elements to out. The order of the tests in collect decides which shape a node takes when more
// than one would fit.
class Builder {
public:
    void collect(const NodePtr& node, std::vector<AccessibilityElement>& out) {
        const auto own = node->accessibility();
        // Returning before any child is visited leaves out the whole subtree, a representation
        // included.
        if (own.hidden) return;
        const bool enabled = node->environment().get<IsEnabledKey>();

        // Tested before the control roles, so a slider or button with a representation is replaced
        // by it and does not also appear as a control.
        if (auto representation = representationOf(*node)) {
            substitute(node, own, enabled, representation, out);
            return;
        }
        // A control normally absorbs its content. With contain it falls through to grouping, so
        // that the views inside it stay separate elements.
        if (auto role = intrinsicRole(*node); role && own.children != AccessibilityChildBehavior::contain) {
            out.push_back(control(node, *role, own, enabled));
            return;
        }
        if (own.children) {
            out.push_back(grouping(node, own, enabled));
            return;
        }
        if (hasOwnProperties(own) && !onlyParameters(own)) {
            // Collected aside, since the count decides what happens: a composite with one inner
            // element merges into it, anything else becomes a group. Two identifiers cannot share
            // one element, so that case also keeps the group.
            std::vector<AccessibilityElement> inner;
            collectChildren(*node, inner);
            // A composite makes no element of its own: what is set on it goes to the one element
            // its body makes, as on the view that body returns.
            if (node->view().isComposite() && inner.size() == 1 && !(own.identifier && inner.front().properties.identifier)) {
                auto element = std::move(inner.front());
                applyParameters(own, element.properties);
                mergeInto(element.properties, own);
                if (own.identifier) inheritIdentifierParameters(*node, element.properties);
                // The element is enabled only if both the inner element and this view are.
                element.enabled = element.enabled && enabled;
                // Appended after the inner sources, which keeps the list innermost first. The
                // element's node stays the inner one, so its frame and control type still come
                // from there.
                element.sources.push_back(node);
                // The inner element was finished once already, but the settings merged since may
                // bring an adjustable action or an activation point, so the derived fields are
                // computed again.
                out.push_back(finish(std::move(element)));
                return;
            }
            auto element = make(AccessibilityRole::group, node, own, enabled);
            element.children = std::move(inner);
            out.push_back(finish(std::move(element)));
            return;
        }
        // Out may already hold elements of earlier siblings; this index marks where the ones from
        // this node begin.
        const auto first = out.size();
        collectChildren(*node, out);
        // Parameters around identified views belong to their identifiers; alone, they make a group.
        if (!own.identifierParameters.empty() && !reachesIdentified(out, first)) {
            auto element = make(AccessibilityRole::group, node, own, enabled);
            // Moves this node's elements into the group, then cuts the moved-from tail. With 3
            // elements before and 2 from this node, first is 3: the last two become children, out
            // shrinks to 3 and the group is the fourth. A node that yielded no elements still gets
            // an empty group.
            element.children.assign(std::make_move_iterator(out.begin() + static_cast<std::ptrdiff_t>(first)),
                                    std::make_move_iterator(out.end()));
            out.resize(first);
            out.push_back(finish(std::move(element)));
        }
    }

private:
    // Starts from a full copy of the view's settings and leaves the derived fields unset. Callers
    // attach children first and then call finish.
    static AccessibilityElement make(AccessibilityRole role, const NodePtr& node, const AccessibilityProperties& own, bool enabled) {
        AccessibilityElement element{role, own, enabled};
        element.node = node;
        element.sources.push_back(node);
        if (own.identifier) inheritIdentifierParameters(*node, element.properties);
        return element;
    }

    // What follows from the settings once they are complete.
    static AccessibilityElement finish(AccessibilityElement element) {
        // Without an explicit point the element keeps the one it has, the center by default.
        if (element.properties.activationPoint) element.activationPoint = *element.properties.activationPoint;
        element.frame = placedFrame(*element.node);
        // Relies on the combined elements having been finished earlier, because combinedAdjustable
        // reads their isAdjustable flags.
        element.isAdjustable = static_cast<bool>(element.properties.adjustableAction) || element.node->as<Slider>() != nullptr ||
                               combinedAdjustable(element) != nullptr;
        element.isActivatable = activationTarget(element) != nullptr;
        return element;
    }

    // Representations are skipped here because substitute collects them on its own; visiting them
    // again would list their content twice.
    void collectChildren(const Node& node, std::vector<AccessibilityElement>& out) {
        for (const auto& child : node.children()) {
            // A candidate a view that fits does not show is not there.
            if (child->role() == ChildRole::accessibilityRepresentation || !child->isShown()) continue;
            collect(child, out);
        }
    }

    void substitute(const NodePtr& node, const AccessibilityProperties& own, bool enabled, const NodePtr& representation,
                    std::vector<AccessibilityElement>& out) {
        std::vector<AccessibilityElement> stand;
        // Only the representation is walked; the view's ordinary children are never visited on
        // this path.
        collect(representation, stand);
        // One element takes the view's settings directly. None or several are wrapped in a group
        // if the view has settings to carry, and otherwise go to the caller as they are.
        if (stand.size() == 1) {
            auto element = std::move(stand.front());
            // An identifier found inside the representation already took this node's parameters.
            if (own.identifier || !element.properties.identifier) applyParameters(own, element.properties);
            mergeInto(element.properties, own);
            if (own.identifier) inheritIdentifierParameters(*node, element.properties);
            element.enabled = element.enabled && enabled;
            element.sources.push_back(node);
            out.push_back(finish(std::move(element)));
        } else if (hasOwnProperties(own)) {
            auto element = make(AccessibilityRole::group, node, own, enabled);
            element.children = std::move(stand);
            out.push_back(finish(std::move(element)));
        } else {
            for (auto& element : stand) out.push_back(std::move(element));
        }
    }

    AccessibilityElement control(const NodePtr& node, AccessibilityRole role, const AccessibilityProperties& own, bool enabled) {
        // Properties start empty rather than as a copy of own: the control's intrinsic label,
        // value and traits are filled in first, so that the view's settings can override them
        // below.
        AccessibilityElement element{role, {}, enabled};
        element.node = node;
        element.sources.push_back(node);
        auto& p = element.properties;
        if (const auto* shown = node->as<Text>()) {
            p.label = shown->string();
            p.traits = AccessibilityTraits::isStaticText;
        } else {
            // The content is read only for its labels and does not appear as elements: a button
            // holding the texts "Play" and "Song" is labeled "Play, Song".
            std::vector<AccessibilityElement> inner;
            collectChildren(*node, inner);
            std::vector<std::string> labels, values;
            gatherLabels(inner, labels, values);
            if (!labels.empty()) p.label = join(labels);
            // The value comes from the control's current state when the tree is built; values
            // gathered from the content are not used.
            if (const auto* toggleView = node->as<Toggle>()) p.value = toggleView->isOn.get() ? "on" : "off";
            if (const auto* field = node->as<TextField>()) {
                // The prompt names the field; without it the field would be announced unnamed.
                if (!p.label && !field->title.empty()) p.label = field->title;
                // Set even when the text is empty, so a text field has a value in either case.
                p.value = field->text.get();
            }
            if (const auto* slider = node->as<Slider>()) p.value = describe(slider->value.get());
            if (const auto* picker = node->as<Picker>()) {
                // A pop-up picker says the row it shows, not the tag behind it.
                const bool popUp = node->environment().get<PickerStyleKey>() == PickerStyle::menu;
                p.value = popUp ? picker->selectedRowText().value_or("") : picker->selection().description();
            }
            if (node->as<Button>()) p.traits = AccessibilityTraits::isButton;
            if (node->as<Image>()) p.traits = AccessibilityTraits::isImage;
        }
        // Intrinsic settings, then the view's own, then those of the ancestors: each later step
        // may override the earlier ones.
        applyParameters(own, p);
        mergeInto(p, own);
        if (own.identifier) inheritIdentifierParameters(*node, p);
        return finish(std::move(element));
    }

    AccessibilityElement grouping(const NodePtr& node, const AccessibilityProperties& own, bool enabled) {
        // Needs own.children to be set, which collect checks before calling.
        const auto behavior = *own.children;
        std::vector<AccessibilityElement> inner;
        collectChildren(*node, inner);
        AccessibilityElement element{AccessibilityRole::group, {}, enabled};
        element.node = node;
        element.sources.push_back(node);
        auto& p = element.properties;
        switch (behavior) {
        case AccessibilityChildBehavior::combine: {
            std::vector<std::string> labels, values;
            gatherLabels(inner, labels, values);
            if (!labels.empty()) p.label = join(labels);
            if (!values.empty()) p.value = join(values);
            // Takes the actions of the top-level inner elements; those of elements nested deeper
            // are not lifted.
            for (const auto& taken : inner) {
                for (const auto& action : taken.properties.actions) p.actions.push_back(action);
            }
            // Moved last, after labels and actions have been read from inner. Kept apart from
            // children, so the parts are not met one by one but can still be acted through.
            element.combined = std::move(inner);
            break;
        }
        case AccessibilityChildBehavior::contain: element.children = std::move(inner); break;
        // What was collected is dropped; only the view's own settings speak.
        case AccessibilityChildBehavior::ignore: break;
        }
        applyParameters(own, p);
        mergeInto(p, own);
        // Set by hand because mergeInto leaves the behavior out.
        p.children = behavior;
        if (own.identifier) inheritIdentifierParameters(*node, p);
        return finish(std::move(element));
    }
};

} // namespace

// No default case, so compilers can warn when a new role lacks a name; the last return covers
// values outside the enumeration.
std::string_view nameOf(AccessibilityRole role) {
    switch (role) {
    case AccessibilityRole::group: return "group";
    case AccessibilityRole::text: return "text";
    case AccessibilityRole::image: return "image";
    case AccessibilityRole::button: return "button";
    case AccessibilityRole::toggle: return "toggle";
    case AccessibilityRole::slider: return "slider";
    case AccessibilityRole::picker: return "picker";
    case AccessibilityRole::menu: return "menu";
    case AccessibilityRole::textField: return "textField";
    }
    return "unknown";
}

std::vector<AccessibilityElement> buildAccessibilityTree(const NodePtr& root) {
    std::vector<AccessibilityElement> elements;
    // A null root gives an empty list.
    if (root) Builder().collect(root, elements);
    return elements;
}

// Presentations after the window's content; from the topmost sheet or alert up, they alone.
std::vector<AccessibilityElement> buildAccessibilityTree(const ViewHost& host) {
    const auto& presentations = host.presentations();
    // Ends as the index of the last modal presentation. With modals at 0 and 2 among four, only 2
    // and 3 are read; with no modal it stays 0, and the window's content and every presentation
    // are included.
    std::size_t first = 0;
    bool modal = false;
    for (std::size_t index = 0; index < presentations.size(); ++index) {
        if (isModal(presentations[index].kind)) {
            first = index;
            modal = true;
        }
    }
    auto elements = modal ? std::vector<AccessibilityElement>{} : buildAccessibilityTree(host.root());
    for (std::size_t index = first; index < presentations.size(); ++index) {
        auto presented = buildAccessibilityTree(presentations[index].content);
        elements.insert(elements.end(), std::make_move_iterator(presented.begin()), std::make_move_iterator(presented.end()));
    }
    return elements;
}

AccessibilityProperties accessibilityProperties(const Node& node) {
    // Reads settings made by modifiers only: a control's intrinsic label, value or role, as the
    // tree fills them in, is not added here.
    auto properties = node.accessibility();
    if (properties.identifier) inheritIdentifierParameters(node, properties);
    return properties;
}

const AccessibilityElement* combinedAdjustable(const AccessibilityElement& element) {
    // The result points into element.combined, so it is valid only while that element lives and
    // its list is unchanged. A second adjustable element makes the choice ambiguous and gives
    // null.
    const AccessibilityElement* found = nullptr;
    for (const auto& inner : element.combined) {
        if (!inner.isAdjustable) continue;
        if (found) return nullptr;
        found = &inner;
    }
    return found;
}

bool takesAccessibilityActions(const Node& node) {
    // The enabled state is read from the node's environment alone, whereas hiding is looked up
    // along the ancestors.
    return node.isAttached() && node.environment().get<IsEnabledKey>() && !isAccessibilityHidden(node);
}

bool isAccessibilityHidden(const Node& node) {
    // Begins with the node itself and climbs to the root, matching collect, where a hidden view
    // takes everything below it out of the tree.
    for (const Node* current = &node; current; current = current->parent()) {
        if (current->accessibility().hidden) return true;
    }
    return false;
}

std::optional<Point> activationLocation(const AccessibilityElement& element) {
    if (!element.frame) return std::nullopt;
    const auto& frame = *element.frame;
    // The unit point scales with the size: a frame at (100, 40) of 80 by 20 with the point (0.5,
    // 0.5) gives (140, 50). Nothing is clamped, so a point outside 0 to 1 lands outside the frame.
    return Point{frame.origin.x + element.activationPoint.x * frame.size.width,
                 frame.origin.y + element.activationPoint.y * frame.size.height};
}

} // namespace ui
