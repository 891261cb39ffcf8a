// The members of the built-in modifier records, out of the widely included header: each file
// that records a modifier then instantiates no environment write and no description of its own.
#include "ui/Modifiers.hpp"

#include <algorithm>
#include <string>

#include "ui/Environment.hpp"
#include "ui/EnvironmentKeys.hpp"
#include "ui/View.hpp"

namespace ui {

// The proposal goes to the content unchanged and neither x nor y is read, so a content that
// answers 100 by 20 still reports 100 by 20 when x is 30.
Size Offset::sizeThatFits(ProposedSize proposal, const ModifierContent& content) const { return content.content.sizeThatFits(proposal); }
// The ui:: qualifier is needed: inside a member called describe, the unqualified name finds that
// member, which takes no argument and hides the namespace's overloads.
std::string LayoutPriority::describe() const { return ui::describe(value); }
// Writes the guide's name alone. The closure in `value` has no text form, so two guides that
// differ in their closures describe themselves alike.
std::string HorizontalAlignmentGuide::describe() const { return std::string(guide.name()); }
std::string VerticalAlignmentGuide::describe() const { return std::string(guide.name()); }
std::string GridCellColumns::describe() const { return std::to_string(count); }
std::string GridColumnAlignment::describe() const { return std::string(guide.name()); }
// Sets the same property that AccessibilityHidden writes, so when both are applied to one set of
// properties the later of the two decides.
void Hidden::applyAccessibility(AccessibilityProperties& properties) const { properties.hidden = true; }
std::string ForegroundColor::describe() const { return color.description(); }
// Wraps the colour in a Paint because this key is shared with ForegroundStyle. Readers look up one
// key for either record, and whichever is applied last replaces the other's value.
void ForegroundColor::applyEnvironment(EnvironmentValues& environment) const { environment.set<ForegroundStyleKey>(Paint(color)); }
std::string ForegroundStyle::describe() const { return paint.description(); }
void ForegroundStyle::applyEnvironment(EnvironmentValues& environment) const { environment.set<ForegroundStyleKey>(paint); }
std::string Tint::describe() const { return color.description(); }
// Kept under a key of its own, so a tint leaves the foreground style as it was.
void Tint::applyEnvironment(EnvironmentValues& environment) const { environment.set<TintKey>(color); }
std::string Opacity::describe() const { return ui::describe(value); }
std::string CornerRadius::describe() const { return ui::describe(radius); }
std::string ClipShape::describe() const { return shape.description(); }
std::string ContentShape::describe() const { return shape.description(); }
std::string AllowsHitTesting::describe() const { return enabled ? "true" : "false"; }
std::string FontModifier::describe() const { return font.description(); }
void FontModifier::applyEnvironment(EnvironmentValues& environment) const { environment.set<FontKey>(font); }
std::string FontWeightModifier::describe() const { return std::string(nameOf(weight)); }
// The weight has its own key beside FontKey, so setting a font does not erase a weight set
// earlier, nor the other way round.
void FontWeightModifier::applyEnvironment(EnvironmentValues& environment) const { environment.set<FontWeightKey>(weight); }
// The condition tests whether the optional holds a number, not the number itself: a limit of 0
// prints "0", and an absent one prints "none".
std::string LineLimit::describe() const { return lines ? std::to_string(*lines) : "none"; }
// Stores the optional itself. A record without a limit therefore still writes, and replaces a
// limit of, say, 3 that was set before it.
void LineLimit::applyEnvironment(EnvironmentValues& environment) const { environment.set<LineLimitKey>(lines); }
void TruncationModeModifier::applyEnvironment(EnvironmentValues& environment) const { environment.set<TruncationModeKey>(mode); }
void MultilineTextAlignmentModifier::applyEnvironment(EnvironmentValues& environment) const { environment.set<MultilineTextAlignmentKey>(alignment); }
std::string Disabled::describe() const { return isDisabled ? "true" : "false"; }
void Disabled::applyEnvironment(EnvironmentValues& environment) const {
    // Writes in one direction. With isDisabled false the key keeps its value, so a view inside a
    // disabled parent cannot enable itself again: true followed by false still reads as not
    // enabled.
    if (isDisabled) environment.set<IsEnabledKey>(false);
}

void DynamicTypeSizeRange::applyEnvironment(EnvironmentValues& environment) const {
    // Records the bounds themselves besides the clamped size below. A later range replaces this
    // pair and is not intersected with it.
    environment.set<DynamicTypeSizeRangeKey>({smallest, largest});
    // Reads from the same environment that is being written, so a nested range starts from the
    // size an earlier range has already clamped.
    const auto current = environment.get<DynamicTypeSizeKey>();
    // std::clamp requires that largest does not order before smallest. Equal bounds pin the size:
    // with both at xSmall, a current xxxLarge becomes xSmall.
    environment.set<DynamicTypeSizeKey>(std::clamp(current, smallest, largest));
}

std::string ButtonStyleModifier::describe() const { return styleName(style); }
// The method is const, so the record keeps its own reference to the style after handing it to the
// environment. The toggle, label and labeled content styles below work the same way.
void ButtonStyleModifier::applyEnvironment(EnvironmentValues& environment) const { environment.set<ButtonStyleKey>(style); }
std::string ToggleStyleModifier::describe() const { return styleName(style); }
void ToggleStyleModifier::applyEnvironment(EnvironmentValues& environment) const { environment.set<ToggleStyleKey>(style); }
std::string LabelStyleModifier::describe() const { return styleName(style); }
void LabelStyleModifier::applyEnvironment(EnvironmentValues& environment) const { environment.set<LabelStyleKey>(style); }
std::string LabeledContentStyleModifier::describe() const { return styleName(style); }
void LabeledContentStyleModifier::applyEnvironment(EnvironmentValues& environment) const { environment.set<LabeledContentStyleKey>(style); }
void PickerStyleModifier::applyEnvironment(EnvironmentValues& environment) const { environment.set<PickerStyleKey>(style); }
void FormStyleModifier::applyEnvironment(EnvironmentValues& environment) const { environment.set<FormStyleKey>(style); }
void TextFieldStyleModifier::applyEnvironment(EnvironmentValues& environment) const { environment.set<TextFieldStyleKey>(style); }
void MenuIndicator::applyEnvironment(EnvironmentValues& environment) const { environment.set<MenuIndicatorKey>(visibility); }
void MenuOrderModifier::applyEnvironment(EnvironmentValues& environment) const { environment.set<MenuOrderKey>(order); }
// The record has no flag, so it can write nothing but true. Showing labels again takes another
// write to the key, such as EnvironmentWrite<LabelsHiddenKey> with false.
void LabelsHidden::applyEnvironment(EnvironmentValues& environment) const { environment.set<LabelsHiddenKey>(true); }
std::string ScrollDisabled::describe() const { return disabled ? "true" : "false"; }
// Writes both values, unlike Disabled: false applied after true turns scrolling back on.
void ScrollDisabled::applyEnvironment(EnvironmentValues& environment) const { environment.set<ScrollDisabledKey>(disabled); }
// Reads the binding at each call, so the text tells the state at the moment of describing, not at
// the time the record was made.
std::string Popover::describe() const { return isPresented.get() ? "presented" : "closed"; }
std::string Sheet::describe() const { return isPresented.get() ? "presented" : "closed"; }
std::string Alert::describe() const { return describeValue(title) + (isPresented.get() ? ", presented" : ", closed"); }
std::string NavigationTitle::describe() const { return describeValue(title); }
std::string OnChange::describe() const { return value.description(); }
std::string ExplicitID::describe() const { return identity.description(); }
std::string Tag::describe() const { return value.description(); }
std::string HelpIdentifier::describe() const { return describeValue(identifier); }
void HelpIdentifier::applyAccessibility(AccessibilityProperties& properties) const {
    // An empty identifier clears the property, including one set by a record applied earlier, so
    // an empty string is not stored as if it were an identifier.
    if (identifier.empty()) {
        properties.helpIdentifier.reset();
    } else {
        properties.helpIdentifier = identifier;
    }
}

std::string AccessibilityIdentifier::describe() const { return describeValue(identifier); }
// Assigned as it stands, with no special case for an empty string as in HelpIdentifier.
void AccessibilityIdentifier::applyAccessibility(AccessibilityProperties& properties) const { properties.identifier = identifier; }
std::string AccessibilityIdentifierParameter::describe() const { return parameter.name + ": " + describeValue(parameter.value); }
std::string AccessibilityLabel::describe() const { return describeValue(label); }
void AccessibilityLabel::applyAccessibility(AccessibilityProperties& properties) const { properties.label = label; }
std::string AccessibilityValue::describe() const { return describeValue(value); }
void AccessibilityValue::applyAccessibility(AccessibilityProperties& properties) const { properties.value = value; }
std::string AccessibilityHint::describe() const { return describeValue(hint); }
void AccessibilityHint::applyAccessibility(AccessibilityProperties& properties) const { properties.hint = hint; }
std::string AccessibilityHidden::describe() const { return hidden ? "true" : "false"; }
// Writes false as well as true, so it can undo a Hidden or AccessibilityHidden applied before it.
void AccessibilityHidden::applyAccessibility(AccessibilityProperties& properties) const { properties.hidden = hidden; }
std::string AccessibilityElementModifier::describe() const { return std::string(nameOf(children)); }
void AccessibilityElementModifier::applyAccessibility(AccessibilityProperties& properties) const { properties.children = children; }
std::string AccessibilityAddTraits::describe() const { return ui::describe(traits); }
// Hands over just the traits named here instead of assigning a whole set, as label, value and hint
// do with their properties.
void AccessibilityAddTraits::applyAccessibility(AccessibilityProperties& properties) const { properties.addTraits(traits); }
std::string AccessibilityRemoveTraits::describe() const { return ui::describe(traits); }
void AccessibilityRemoveTraits::applyAccessibility(AccessibilityProperties& properties) const { properties.removeTraits(traits); }
std::string AccessibilityAction::describe() const { return describeValue(actionName); }
// Appends, so several records each leave an entry, in the order applied, and two with the same
// name both stay.
void AccessibilityAction::applyAccessibility(AccessibilityProperties& properties) const { properties.actions.push_back({actionName, action}); }
// A single slot, unlike the list of named actions: a later record replaces the closure of an
// earlier one.
void AccessibilityAdjustableAction::applyAccessibility(AccessibilityProperties& properties) const { properties.adjustableAction = action; }
void AccessibilityActivationPoint::applyAccessibility(AccessibilityProperties& properties) const { properties.activationPoint = point; }
std::string AccessibilityFocused::describe() const { return isFocused.get() ? "true" : "false"; }
// The explicit std::string around "none" gives both branches one type. Without an animation the
// text starts "none, value: ", followed by the value's description.
std::string AnimationModifier::describe() const { return (animation ? *animation : std::string("none")) + ", value: " + value.description(); }

bool Toolbar::sameLayout(const Toolbar& other) const {
    // Passing both end iterators makes the lengths count too, so two items against three are
    // unequal and nothing is read past the shorter list. Order matters: principal then automatic
    // differs from automatic then principal. Two empty toolbars are equal.
    return std::equal(items.begin(), items.end(), other.items.begin(), other.items.end(),
                      [](const ToolbarItem& a, const ToolbarItem& b) { return a.placement == b.placement; });
}

} // namespace ui
