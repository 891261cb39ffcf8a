#pragma once
// The accessibility tree: the elements assistive technologies meet, built from a host's resolved
// tree. A platform bridge reads it and acts on its elements through Interaction.hpp.
//
// Hidden views are left out with everything below them. accessibilityElement(children:) makes one
// element that combines (speaks its children's labels and values, and offers their named actions
// and, when just one of them is adjustable, its adjustment), contains (groups the elements below
// it) or ignores (silences) what is below. A representation stands in for the view's
// content, the view's own settings on top. Identifier parameters set on a view without an
// identifier belong to the nearest identified views below it; without one, they make a group.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/Accessibility.hpp"
#include "ui/Geometry.hpp"
#include "ui/Node.hpp"

namespace ui {

class ViewHost;

enum class AccessibilityRole : std::uint8_t { group, text, image, button, toggle, slider, picker, menu, textField };
std::string_view nameOf(AccessibilityRole role);

struct AccessibilityElement {
    AccessibilityRole role = AccessibilityRole::group;
    // Label, value, hint, identifier and parameters, help identifier, traits and named actions.
    AccessibilityProperties properties = {};
    bool enabled = true;
    // A button, a toggle or a tap gesture takes activation.
    bool isActivatable = false;
    // A slider or an adjustable action takes increment and decrement.
    bool isAdjustable = false;
    // Where activation lands, in the element's frame.
    UnitPoint activationPoint = UnitPoint::center();
    // The element's frame in window coordinates, set from its node's frame once layout places
    // nodes; none until then.
    std::optional<Rect> frame = {};
    // The node the element stands for: its control, or the view that groups what is below it.
    NodePtr node = {};
    // The nodes whose own settings make up the element, innermost first: the node, then the views
    // whose representation it is.
    std::vector<NodePtr> sources = {};
    std::vector<AccessibilityElement> children = {};
    // The elements a combining element took in: it acts through them.
    std::vector<AccessibilityElement> combined = {};
};

std::vector<AccessibilityElement> buildAccessibilityTree(const NodePtr& root);
std::vector<AccessibilityElement> buildAccessibilityTree(const ViewHost& host);

// The node's own properties; an identified node also gets the identifier parameters set on the
// ancestors up to the next identified one (the later, outer setting wins), as in the tree.
AccessibilityProperties accessibilityProperties(const Node& node);

// Hidden from assistive technologies, itself or through an ancestor.
bool isAccessibilityHidden(const Node& node);
// Whether assistive technologies can act on the node: attached, enabled, and neither the node nor
// an ancestor hidden from them.
bool takesAccessibilityActions(const Node& node);

// The one adjustable element a combining element took in; none when it took in none or several.
const AccessibilityElement* combinedAdjustable(const AccessibilityElement& element);

// Where activation lands in window coordinates; none while the element has no frame.
std::optional<Point> activationLocation(const AccessibilityElement& element);

} // namespace ui
