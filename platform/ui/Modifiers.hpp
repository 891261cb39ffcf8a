/*
 * Holds the arguments of each modifier in a small value struct, with a static `name` and members
 * for the steps the modifier takes part in. Layout records answer size and placement for the
 * content they wrap, environment records write keys into the EnvironmentValues passed to them, and
 * accessibility records edit the AccessibilityProperties passed to them. There is no base class
 * and nothing is virtual, so a caller works with the concrete type. The environment and the
 * properties are shared by the records applied to them, so the order of application decides which
 * write to the same slot remains. Comparison is by a defaulted operator== or by sameLayout where a
 * record has one; several records hold closures, which cannot be compared.
 */
#pragma once
// The records of this layer's own modifiers, as tests read them back:
//   node.modifier<ui::Padding>()->length

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "ui/Accessibility.hpp"
#include "ui/Color.hpp"
#include "ui/EnvironmentKeys.hpp"
#include "ui/Font.hpp"
#include "ui/Gestures.hpp"
#include "ui/Shapes.hpp"
#include "ui/Styles.hpp"

namespace ui {

// Free functions for the text of plain layout values. A record's own describe member hides them,
// so calls from inside a record need the ui:: prefix.
std::string describe(Edges edges);
std::string describe(Axes axes);
std::string describe(const Alignment& alignment);

// ---- Layout

struct Padding {
    // A view of a string literal, whose storage lasts for the whole program, so it can be kept
    // without copying.
    static constexpr std::string_view name = "padding";
    Edges edges = Edges::all;
    std::optional<double> length = {}; // none: the default amount
    // Compares field by field. A record with no length and one whose length happens to equal the
    // default amount are therefore unequal, though they may lay out alike.
    friend bool operator==(const Padding&, const Padding&) = default;
    // Worked out on call from `edges` and `length`; the record stores no insets that could fall
    // out of step with them.
    EdgeInsets insets() const;
    std::string describe() const;
    // The wrapped view is reached through `content`, not held by the record, so the same record
    // value can serve with different contents.
    Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const;
    // The optional result lets the record answer that it has no explicit position for the guide,
    // which is different from a position of 0.
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const ModifierContent& content) const;
};
// The form with a separate amount for each side. It shares the name "padding" with Padding, so the
// name alone does not tell the two types apart; look a record up by its type.
struct PaddingInsets {
    static constexpr std::string_view name = "padding";
    EdgeInsets insets = {};
    friend bool operator==(const PaddingInsets&, const PaddingInsets&) = default;
    std::string describe() const;
    Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const;
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const ModifierContent& content) const;
};
struct FixedFrame {
    static constexpr std::string_view name = "frame";
    // Each dimension is optional on its own, so a frame may fix the width and leave the height
    // open. An empty optional is not 0: a width of 0 is a real request for no width.
    std::optional<double> width = {};
    std::optional<double> height = {};
    Alignment alignment = {};
    friend bool operator==(const FixedFrame&, const FixedFrame&) = default;
    std::string describe() const;
    Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const;
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const ModifierContent& content) const;
};
// Shares the name "frame" with FixedFrame but is a separate type. The bounds are kept as given,
// and an empty one means that the bound was not set, which differs from 0.
struct FlexibleFrame {
    static constexpr std::string_view name = "frame";
    std::optional<double> minWidth = {};
    std::optional<double> idealWidth = {};
    std::optional<double> maxWidth = {};
    std::optional<double> minHeight = {};
    std::optional<double> idealHeight = {};
    std::optional<double> maxHeight = {};
    Alignment alignment = {};
    friend bool operator==(const FlexibleFrame&, const FlexibleFrame&) = default;
    std::string describe() const;
    Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const;
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const ModifierContent& content) const;
};
struct Offset {
    static constexpr std::string_view name = "offset";
    double x = 0;
    double y = 0;
    friend bool operator==(const Offset&, const Offset&) = default;
    std::string describe() const;
    // Moves the placement, not the size.
    void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const;
    Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const;
};
// Carries a number and no layout members: it does not change how the content is sized, and whoever
// lays out the siblings has to read the value from the record.
struct LayoutPriority {
    static constexpr std::string_view name = "layoutPriority";
    double value = 0;
    friend bool operator==(const LayoutPriority&, const LayoutPriority&) = default;
    std::string describe() const;
};
struct FixedSize {
    static constexpr std::string_view name = "fixedSize";
    // The axes are independent. With horizontal true and vertical false, the ideal size is
    // proposed for the width and the height proposal is left alone.
    bool horizontal = true;
    bool vertical = true;
    friend bool operator==(const FixedSize&, const FixedSize&) = default;
    std::string describe() const;
    // Proposes the ideal size along its axes.
    Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const;
};
struct AspectRatio {
    static constexpr std::string_view name = "aspectRatio";
    // Compared as an optional, so an unset ratio is unequal to every set one, including one that
    // matches the content's own proportions.
    std::optional<double> ratio = {};
    ContentMode mode = ContentMode::fit;
    friend bool operator==(const AspectRatio&, const AspectRatio&) = default;
    std::string describe() const;
    Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const;
};
// Has no operator==, unlike the records above: two std::function values cannot be compared, so a
// defaulted comparison would be deleted.
struct HorizontalAlignmentGuide {
    static constexpr std::string_view name = "alignmentGuide";
    HorizontalAlignment guide;
    // Turns the dimensions of the view into the guide's position. The default is an empty
    // function, and calling that throws std::bad_function_call, so test it or set it first.
    std::function<double(const ViewDimensions&)> value = {};
    std::string describe() const;
    // The parameter `guide` hides the member of the same name. In the body the member has to be
    // written this->guide, or the comparison is made with the parameter itself.
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const ModifierContent& content) const;
};
struct VerticalAlignmentGuide {
    static constexpr std::string_view name = "alignmentGuide";
    VerticalAlignment guide;
    std::function<double(const ViewDimensions&)> value = {};
    std::string describe() const;
    // As in the horizontal record, the parameter hides the member `guide`, which then needs
    // this->.
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const ModifierContent& content) const;
};
struct GridCellColumns {
    static constexpr std::string_view name = "gridCellColumns";
    // The default of 1 is an ordinary cell, so a record left at its default spans nothing extra.
    int count = 1;
    friend bool operator==(const GridCellColumns&, const GridCellColumns&) = default;
    std::string describe() const;
};
struct GridCellUnsizedAxes {
    static constexpr std::string_view name = "gridCellUnsizedAxes";
    Axes axes = Axes::both;
    friend bool operator==(const GridCellUnsizedAxes&, const GridCellUnsizedAxes&) = default;
    std::string describe() const;
};
// Holds the guide without a closure, which is why it can have the defaulted comparison that the
// alignment guide records lack.
struct GridColumnAlignment {
    static constexpr std::string_view name = "gridColumnAlignment";
    HorizontalAlignment guide;
    friend bool operator==(const GridColumnAlignment&, const GridColumnAlignment&) = default;
    std::string describe() const;
};
// Keeps its place, drawn transparent, takes no input and is not announced.
struct Hidden {
    // There is no field to say otherwise: the presence of the record is the whole message.
    // AccessibilityHidden is the variant with a flag.
    static constexpr std::string_view name = "hidden";
    void applyAccessibility(AccessibilityProperties& properties) const;
};

// ---- Drawing

struct ForegroundColor {
    static constexpr std::string_view name = "foregroundColor";
    Color color;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct ForegroundStyle {
    static constexpr std::string_view name = "foregroundStyle";
    // Wider than ForegroundColor, which holds a plain Color and converts it to a Paint when it is
    // applied.
    Paint paint;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct Tint {
    static constexpr std::string_view name = "tint";
    Color color;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct Background {
    static constexpr std::string_view name = "background";
    // Held by value as part of the record, yet left out of sameLayout, so a caller that sees true
    // must still compare the view.
    View view = {};
    Alignment alignment = {};
    Edges ignoresSafeAreaEdges = Edges::none;
    // The view attached is compared as a child.
    bool sameLayout(const Background& other) const { return alignment == other.alignment && ignoresSafeAreaEdges == other.ignoresSafeAreaEdges; }
    std::string describe() const;
    // Sized by the content; the background gets the content's size.
    Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const;
};
struct Overlay {
    static constexpr std::string_view name = "overlay";
    View view = {};
    Alignment alignment = {};
    // `view` takes no part, as in Background: replacing it while the alignment stays the same
    // still returns true.
    bool sameLayout(const Overlay& other) const { return alignment == other.alignment; }
    std::string describe() const;
    // The same pair of layout members as Background has. The fields differ in that an overlay has
    // no edges for the safe area.
    Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const;
};
// Neither layout nor environment members, so the value is not passed down to the content; it has
// to be read from this record when drawing.
struct Opacity {
    static constexpr std::string_view name = "opacity";
    double value = 1;
    std::string describe() const;
};
struct CornerRadius {
    static constexpr std::string_view name = "cornerRadius";
    double radius = 0;
    // Left out of describe, which prints the radius alone. Two records that differ just in this
    // flag give the same text, so tests of it must read the field.
    bool antialiased = true;
    std::string describe() const;
};
struct ClipShape {
    static constexpr std::string_view name = "clipShape";
    Shape shape;
    // Also left out of the description, which names just the shape.
    bool antialiased = true;
    std::string describe() const;
};
// The area that takes clicks and hover.
struct ContentShape {
    static constexpr std::string_view name = "contentShape";
    Shape shape;
    std::string describe() const;
};
// Affects drawing alone: with no layout members, neither the radius nor x and y enlarge the size
// the view reports.
struct Shadow {
    static constexpr std::string_view name = "shadow";
    Color color;
    double radius = 0;
    double x = 0;
    double y = 0;
    std::string describe() const;
};
// The suffix keeps the record apart from the BlendMode type it holds; FontModifier,
// FontWeightModifier and others follow the same pattern.
struct BlendModeModifier {
    static constexpr std::string_view name = "blendMode";
    BlendMode mode = BlendMode::normal;
    std::string describe() const;
};
struct AllowsHitTesting {
    static constexpr std::string_view name = "allowsHitTesting";
    bool enabled = true;
    std::string describe() const;
};
// Declares no layout members, so scaling does not alter the space reserved: with x = 2 a content
// 50 wide may be drawn 100 wide, while the record reports no new size.
struct ScaleEffect {
    static constexpr std::string_view name = "scaleEffect";
    double x = 1;
    double y = 1;
    UnitPoint anchor = {};
    std::string describe() const;
};

// ---- Text

struct FontModifier {
    static constexpr std::string_view name = "font";
    Font font;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct FontWeightModifier {
    static constexpr std::string_view name = "fontWeight";
    FontWeight weight = FontWeight::regular;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct LineLimit {
    static constexpr std::string_view name = "lineLimit";
    // Empty stands for no limit and is described as "none". It is a setting in its own right and
    // is written to the environment like a number.
    std::optional<int> lines = {};
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct TruncationModeModifier {
    static constexpr std::string_view name = "truncationMode";
    TruncationMode mode = TruncationMode::tail;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct MultilineTextAlignmentModifier {
    static constexpr std::string_view name = "multilineTextAlignment";
    TextAlignment alignment = TextAlignment::leading;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};

// ---- Environment

template <class Key>
struct EnvironmentWrite {
    static constexpr std::string_view name = "environment";
    // `typename` is required because Key::Value depends on the template parameter and would
    // otherwise not be read as a type.
    typename Key::Value value;
    // Puts the key's type name before the value, since the shared name "environment" would not
    // tell which key was written.
    std::string describe() const { return std::string(detail::typeNameOf<Key>()) + ": " + describeValue(value); }
    void applyEnvironment(EnvironmentValues& environment) const { environment.set<Key>(value); }
};
struct Disabled {
    static constexpr std::string_view name = "disabled";
    bool isDisabled = true;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
// Both bounds are inclusive, and they must be in order, smallest first, because applying the
// record clamps the current size between them. One fixed size is expressed by giving both the same
// value.
struct DynamicTypeSizeRange {
    static constexpr std::string_view name = "dynamicTypeSize";
    DynamicTypeSize smallest = DynamicTypeSize::xSmall;
    DynamicTypeSize largest = DynamicTypeSize::xxxLarge;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct ButtonStyleModifier {
    static constexpr std::string_view name = "buttonStyle";
    // Shared and const: copies of the record point at one style object, which cannot be changed
    // through them. The three style records that follow hold theirs in the same way.
    std::shared_ptr<const ButtonStyle> style;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct ToggleStyleModifier {
    static constexpr std::string_view name = "toggleStyle";
    std::shared_ptr<const ToggleStyle> style;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct LabelStyleModifier {
    static constexpr std::string_view name = "labelStyle";
    std::shared_ptr<const LabelStyle> style;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct LabeledContentStyleModifier {
    static constexpr std::string_view name = "labeledContentStyle";
    std::shared_ptr<const LabeledContentStyle> style;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
// Chosen from an enumeration, not supplied as an object as the button, toggle and label styles
// are, so a new picker style needs a new enumerator.
struct PickerStyleModifier {
    static constexpr std::string_view name = "pickerStyle";
    PickerStyle style = PickerStyle::automatic;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct FormStyleModifier {
    static constexpr std::string_view name = "formStyle";
    FormStyle style = FormStyle::automatic;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct TextFieldStyleModifier {
    static constexpr std::string_view name = "textFieldStyle";
    TextFieldStyle style = TextFieldStyle::automatic;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct MenuIndicator {
    static constexpr std::string_view name = "menuIndicator";
    // An enumeration instead of a bool, which leaves room for `automatic`, where the record
    // expresses no preference.
    Visibility visibility = Visibility::automatic;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct MenuOrderModifier {
    static constexpr std::string_view name = "menuOrder";
    MenuOrder order = MenuOrder::automatic;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct LabelsHidden {
    static constexpr std::string_view name = "labelsHidden";
    void applyEnvironment(EnvironmentValues& environment) const;
};
struct ScrollDisabled {
    static constexpr std::string_view name = "scrollDisabled";
    // Both values matter here, since false is written to the environment as well; Disabled by
    // contrast ignores its false.
    bool disabled = true;
    std::string describe() const;
    void applyEnvironment(EnvironmentValues& environment) const;
};

// ---- Presentation

struct PopoverOptions {
    std::optional<Edges> arrowEdge = {}; // none: the platform's choice
    bool detachable = false;
};
// Open while `isPresented` reads true; the runtime writes false when it closes it.
struct Popover {
    static constexpr std::string_view name = "popover";
    Binding<bool> isPresented;
    PopoverOptions options = {};
    // A closure, not a finished View, so the content can be built when it is needed and no view is
    // made for a popover that stays closed. Sheet and Alert do the same.
    std::function<View()> content = {};
    std::string describe() const;
};
// A modal presentation centred in the window, open while `isPresented` reads true.
struct Sheet {
    static constexpr std::string_view name = "sheet";
    Binding<bool> isPresented;
    std::function<View()> content = {};
    std::string describe() const;
};
// A modal title, message and row of actions; choosing an action closes it.
struct Alert {
    static constexpr std::string_view name = "alert";
    std::string title = {};
    Binding<bool> isPresented;
    // Comes before `message` and has the same type. With positional initialisation a swap of the
    // two compiles without complaint, so keep the order or name the fields.
    std::function<View()> actions = {};
    std::function<View()> message = {};
    std::string describe() const;
};
struct NavigationTitle {
    static constexpr std::string_view name = "navigationTitle";
    std::string title = {};
    std::string describe() const;
};
// `automatic` comes first and so has the value 0, which is also what a value-initialised placement
// gets.
enum class ToolbarPlacement : std::uint8_t { automatic, confirmationAction, cancellationAction, principal };
// Pairs a view with its place. Toolbar::sameLayout looks at `placement` and skips `content`.
struct ToolbarItem {
    ToolbarPlacement placement = ToolbarPlacement::automatic;
    View content = {};
};
struct Toolbar {
    static constexpr std::string_view name = "toolbar";
    std::vector<ToolbarItem> items = {};
    // The items' views are compared as children; a navigation bar places them by placement.
    bool sameLayout(const Toolbar& other) const;
    std::string describe() const;
};

// ---- Lifecycle

struct OnAppear {
    static constexpr std::string_view name = "onAppear";
    // The closure is all the record has, so it offers no describe: there is nothing in it to
    // print.
    std::function<void()> action = {};
};
struct OnDisappear {
    static constexpr std::string_view name = "onDisappear";
    std::function<void()> action = {};
};
struct OnChange {
    static constexpr std::string_view name = "onChange";
    // Type-erased, so one record type serves values of any type that can be compared, and the
    // action gets its argument in the same erased form.
    AnyEquatable value;
    std::function<void(const AnyEquatable&)> action = {};
    std::string describe() const;
};
// `subscribe` hands each received value to `deliver` as a delivery; the runtime runs it with the
// record of the node's latest resolution, whose action (when it takes values of the same type)
// is the one called, so the action sees what the latest body captured.
struct OnReceive {
    static constexpr std::string_view name = "onReceive";
    using Delivery = std::function<void(const OnReceive* latest)>;
    // Called with the function that takes deliveries, it returns the cancellable for the
    // subscription, so the caller is the one to hold it. The value travels inside the Delivery
    // closure, and the record to use arrives later as its `latest` argument. That is why a record
    // from an older body can keep the subscription while a newer one supplies the action.
    std::function<rx::AnyCancellable(std::function<void(Delivery)> deliver)> subscribe = {};
    // std::type_index has no default constructor, so a start value is needed. No received value
    // can have type void, so a record left at this default matches none.
    std::type_index valueType = typeid(void);
    // The callback's type is erased, so `valueType` must be compared before the pointer is cast
    // back; a cast to the wrong callback type is undefined behaviour. The shared_ptr still
    // destroys the callback correctly, because it remembers how it was created.
    std::shared_ptr<const void> action = {}; // the rx::CallbackOf<valueType>
};

// ---- Identity

struct ExplicitID {
    static constexpr std::string_view name = "id";
    // Erased like the value of Tag, so numbers, strings and other comparable types can all serve
    // as an identity.
    AnyEquatable identity;
    std::string describe() const;
};
struct Tag {
    static constexpr std::string_view name = "tag";
    // The same shape as ExplicitID, but a separate type, so a view can carry both and each is
    // found by its own type.
    AnyEquatable value;
    std::string describe() const;
};

// ---- Identifiers and accessibility

// A help identifier; empty is none.
struct HelpIdentifier {
    static constexpr std::string_view name = "helpIdentifier";
    std::string identifier = {};
    std::string describe() const;
    void applyAccessibility(AccessibilityProperties& properties) const;
};
struct AccessibilityIdentifier {
    static constexpr std::string_view name = "accessibilityIdentifier";
    std::string identifier = {};
    std::string describe() const;
    void applyAccessibility(AccessibilityProperties& properties) const;
};
// A named parameter of the identifier; a later one of the same name replaces the earlier value.
struct AccessibilityIdentifierParameter {
    static constexpr std::string_view name = "accessibilityIdentifierParameter";
    IdentifierParameterText parameter;
    std::string describe() const;
    void applyAccessibility(AccessibilityProperties& properties) const;
};
struct AccessibilityLabel {
    static constexpr std::string_view name = "accessibilityLabel";
    std::string label = {};
    std::string describe() const;
    void applyAccessibility(AccessibilityProperties& properties) const;
};
struct AccessibilityValue {
    static constexpr std::string_view name = "accessibilityValue";
    // Text, not a number: a numeric value has to be formatted before it is put here.
    std::string value = {};
    std::string describe() const;
    void applyAccessibility(AccessibilityProperties& properties) const;
};
struct AccessibilityHint {
    static constexpr std::string_view name = "accessibilityHint";
    std::string hint = {};
    std::string describe() const;
    void applyAccessibility(AccessibilityProperties& properties) const;
};
// Touches accessibility alone, unlike Hidden, and has a flag, so a record with false can make an
// element visible to assistive technologies again.
struct AccessibilityHidden {
    static constexpr std::string_view name = "accessibilityHidden";
    bool hidden = true;
    std::string describe() const;
    void applyAccessibility(AccessibilityProperties& properties) const;
};
struct AccessibilityElementModifier {
    static constexpr std::string_view name = "accessibilityElement";
    // A record made without arguments writes `ignore`, so merely adding it changes how the
    // children are treated.
    AccessibilityChildBehavior children = AccessibilityChildBehavior::ignore;
    std::string describe() const;
    void applyAccessibility(AccessibilityProperties& properties) const;
};
struct AccessibilityAddTraits {
    static constexpr std::string_view name = "accessibilityAddTraits";
    AccessibilityTraits traits = AccessibilityTraits::none;
    std::string describe() const;
    void applyAccessibility(AccessibilityProperties& properties) const;
};
// A type apart from AccessibilityAddTraits, so one view can carry both. They act on the same
// properties one after the other, which makes their order significant when they name the same
// trait.
struct AccessibilityRemoveTraits {
    static constexpr std::string_view name = "accessibilityRemoveTraits";
    AccessibilityTraits traits = AccessibilityTraits::none;
    std::string describe() const;
    void applyAccessibility(AccessibilityProperties& properties) const;
};
struct AccessibilityAction {
    static constexpr std::string_view name = "accessibilityAction";
    // The description shows this name and not the closure, so two actions with the same name
    // cannot be told apart by their text.
    std::string actionName = {};
    std::function<void()> action = {};
    std::string describe() const;
    void applyAccessibility(AccessibilityProperties& properties) const;
};
// Increment and decrement for a view that is no slider.
struct AccessibilityAdjustableAction {
    static constexpr std::string_view name = "accessibilityAdjustableAction";
    // One closure handles both directions and gets the direction as its argument, so it has to
    // tell increment from decrement itself.
    std::function<void(AccessibilityAdjustmentDirection)> action = {};
    void applyAccessibility(AccessibilityProperties& properties) const;
};
// Assistive technologies meet `view` in place of the modified view's content.
struct AccessibilityRepresentation {
    // The one accessibility record with layout members instead of applyAccessibility: it brings a
    // view of its own, which has to be sized and placed, not a property to set.
    static constexpr std::string_view name = "accessibilityRepresentation";
    View view = {};
    // In the content's place, at its size.
    Size sizeThatFits(ProposedSize proposal, const ModifierContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const ModifierContent& content) const;
};
struct AccessibilityActivationPoint {
    static constexpr std::string_view name = "accessibilityActivationPoint";
    UnitPoint point = {};
    std::string describe() const;
    void applyAccessibility(AccessibilityProperties& properties) const;
};
// Has no applyAccessibility. Focus is held through a binding and not copied into the properties,
// so it has to be read from the record, and describe reports its state at the time of the call.
struct AccessibilityFocused {
    static constexpr std::string_view name = "accessibilityFocused";
    Binding<bool> isFocused;
    std::string describe() const;
};

// ---- Gestures

enum class GestureAttachment : std::uint8_t { normal, simultaneous };

// Keeps the gesture itself apart from how it is attached: `mask` and `attachment` have the same
// types and defaults as in DragGestureModifier, so both can be treated alike.
struct TapGestureModifier {
    static constexpr std::string_view name = "onTapGesture";
    TapGesture gesture = {};
    GestureMask mask = GestureMask::all;
    GestureAttachment attachment = GestureAttachment::normal;
    std::string describe() const;
};
struct DragGestureModifier {
    static constexpr std::string_view name = "dragGesture";
    DragGesture gesture = {};
    GestureMask mask = GestureMask::all;
    GestureAttachment attachment = GestureAttachment::normal;
    std::string describe() const;
};
struct OnHover {
    static constexpr std::string_view name = "onHover";
    // One closure serves both changes, with the bool telling which of the two has happened.
    std::function<void(bool)> action = {};
};

// ---- Transitions and animation

struct TransitionModifier {
    static constexpr std::string_view name = "transition";
    Transition transition = Transition::identity;
    std::string describe() const;
};
struct AnimationModifier {
    static constexpr std::string_view name = "animation";
    // Empty means no animation and is described as "none". An empty string is a different state
    // and prints as nothing before the comma.
    std::optional<std::string> animation = {};
    AnyEquatable value;
    std::string describe() const;
};
struct MatchedGeometryEffect {
    static constexpr std::string_view name = "matchedGeometryEffect";
    AnyEquatable identity;
    // Spelled with a capital S because `namespace` is a keyword and cannot name a member.
    std::string nameSpace = {};
    bool isSource = true;
    UnitPoint anchor = {};
    std::string describe() const;
};

} // namespace ui
