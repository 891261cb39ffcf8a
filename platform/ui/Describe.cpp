// Texts that dumps show for values and modifier records.
#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "ui/Color.hpp"
#include "ui/Font.hpp"
#include "ui/Modifiers.hpp"
#include "ui/Node.hpp"
#include "ui/Shapes.hpp"
#include "ui/View.hpp"

namespace ui {

// Falls back to the mangled text when the ABI call reports a failure, so a caller gets a usable
// name either way. The buffer from abi::__cxa_demangle comes from malloc, hence std::free as the
// deleter.
std::string demangle(const char* mangledName) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangledName, nullptr, nullptr, &status), std::free);
    // The text is copied into a std::string here, so the result does not depend on the buffer that
    // readable frees on return.
    std::string name = status == 0 && readable ? readable.get() : mangledName;
    constexpr std::string_view anonymous = "(anonymous namespace)::";
    // Searches again after each erase because the marker can occur more than once, for instance in
    // template arguments. "ui::(anonymous namespace)::Row" becomes "ui::Row".
    for (auto at = name.find(anonymous); at != std::string::npos; at = name.find(anonymous)) name.erase(at, anonymous.size());
    return name;
}

// %g keeps six significant digits and drops trailing zeros: 100 gives "100", 0.5 gives "0.5" and
// 1234567 gives "1.23457e+06". Numbers that differ only beyond the sixth digit therefore read the
// same.
std::string describe(double number) {
    // Infinities are caught before %g, which would print them as "inf"; an unbounded frame then
    // reads "maxWidth: infinity".
    if (std::isinf(number)) return number > 0 ? "infinity" : "-infinity";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", number);
    return buffer;
}

namespace {

// An unset value gives an empty string, which append drops, so a record lists only the fields that
// were set. A value of 0 counts as set and is shown.
std::string optionalNumber(std::string_view label, const std::optional<double>& value) {
    if (!value) return {};
    return std::string(label) + ": " + describe(*value);
}

// Builds a comma-separated list in place. Empty parts are skipped and the separator is added only
// after existing text, so callers can pass optional pieces without checking them first.
void append(std::string& text, const std::string& part) {
    if (part.empty()) return;
    if (!text.empty()) text += ", ";
    text += part;
}

std::string hex(double component) {
    // The clamp keeps the result within 0 to 255, which is two digits and fits the buffer. 0.5
    // becomes 127.5, rounds to 128 and prints "80"; a component of 1.2 prints "FF", the same as 1.
    const int value = static_cast<int>(std::lround(std::clamp(component, 0.0, 1.0) * 255));
    char buffer[4];
    std::snprintf(buffer, sizeof buffer, "%02X", value);
    return buffer;
}

} // namespace

// The four named sets have a word of their own; every other value, single edges included, is put
// together from its flags below.
std::string describe(Edges edges) {
    switch (edges) {
    case Edges::all: return "all";
    case Edges::horizontal: return "horizontal";
    case Edges::vertical: return "vertical";
    case Edges::none: return "none";
    default: break;
    }
    std::string text;
    if (contains(edges, Edges::top)) append(text, "top");
    if (contains(edges, Edges::leading)) append(text, "leading");
    if (contains(edges, Edges::bottom)) append(text, "bottom");
    if (contains(edges, Edges::trailing)) append(text, "trailing");
    // A comma means that append joined at least two names, and only then are brackets added: top
    // alone gives "top", top with leading gives "[top, leading]".
    return text.find(',') == std::string::npos ? text : "[" + text + "]";
}

std::string describe(Axes axes) {
    switch (axes) {
    case Axes::none: return "none";
    case Axes::horizontal: return "horizontal";
    case Axes::vertical: return "vertical";
    case Axes::both: return "both";
    }
    // Reached only when the value is none of the enumerators above.
    return "?";
}

// Centred on both axes shortens to one word; otherwise the horizontal guide's name comes first,
// then the vertical one's.
std::string describe(const Alignment& alignment) {
    if (alignment == Alignment::center()) return "center";
    return std::string(alignment.horizontal.name()) + "/" + std::string(alignment.vertical.name());
}

std::string describe(AccessibilityTraits traits) {
    static constexpr std::pair<AccessibilityTraits, std::string_view> names[] = {
        {AccessibilityTraits::isButton, "isButton"},
        {AccessibilityTraits::isHeader, "isHeader"},
        {AccessibilityTraits::isSelected, "isSelected"},
        {AccessibilityTraits::isImage, "isImage"},
        {AccessibilityTraits::isStaticText, "isStaticText"},
        {AccessibilityTraits::updatesFrequently, "updatesFrequently"},
        {AccessibilityTraits::isToggle, "isToggle"},
        {AccessibilityTraits::isSummaryElement, "isSummaryElement"},
    };
    std::string text;
    for (const auto& [trait, name] : names) {
        // A trait is listed when all its bits are set. Names come out in table order, whatever
        // order the traits were combined in.
        if ((traits & trait) == trait) append(text, std::string(name));
    }
    return text.empty() ? "none" : text;
}

std::string_view nameOf(AccessibilityChildBehavior behavior) {
    switch (behavior) {
    case AccessibilityChildBehavior::ignore: return "ignore";
    case AccessibilityChildBehavior::contain: return "contain";
    case AccessibilityChildBehavior::combine: return "combine";
    }
    return "?";
}

std::string_view nameOf(ChildRole role) {
    switch (role) {
    case ChildRole::content: return "content";
    case ChildRole::background: return "background";
    case ChildRole::overlay: return "overlay";
    case ChildRole::toolbar: return "toolbar";
    case ChildRole::accessibilityRepresentation: return "accessibilityRepresentation";
    case ChildRole::label: return "label";
    case ChildRole::header: return "header";
    case ChildRole::footer: return "footer";
    case ChildRole::selectedValue: return "selectedValue";
    }
    // A value outside the enumerators reads as ordinary content, unlike the "?" used for child
    // behaviours.
    return "content";
}

std::string_view nameOf(TextStyle style) {
    static constexpr std::string_view names[] = {"largeTitle", "title",    "title2",   "title3",  "headline", "subheadline",
                                                 "body",       "callout",  "footnote", "caption", "caption2"};
    // The enumerator's numeric value is the index, so the table must keep the order and length of
    // TextStyle. The same holds for the other name tables in this file that are indexed by a cast.
    return names[static_cast<std::size_t>(style)];
}

std::string_view nameOf(FontWeight weight) {
    static constexpr std::string_view names[] = {"ultraLight", "thin", "light", "regular", "medium",
                                                 "semibold",   "bold", "heavy", "black"};
    return names[static_cast<std::size_t>(weight)];
}

std::string Font::description() const {
    // A text style takes the place of the size: the size is printed only for a font without a
    // style. Examples are "body semibold" and "system 13 bold monospacedDigits".
    std::string text = style ? std::string(nameOf(*style)) : "system " + describe(size);
    if (weight) text += " " + std::string(nameOf(*weight));
    // The empty first entry keeps the later names at their enumerators' positions.
    static constexpr std::string_view designs[] = {"", "serif", "rounded", "monospaced"};
    if (design != FontDesign::standard) text += " " + std::string(designs[static_cast<std::size_t>(design)]);
    if (monospacedDigits) text += " monospacedDigits";
    return text;
}

std::string Color::description() const {
    std::string text;
    switch (kind_) {
    case Kind::components:
        // "clear" needs an untouched opacity. With alpha 0 and opacity 0.5 the components are
        // written out and the opacity follows, so that setting is not lost from the dump.
        if (components_.alpha == 0 && opacity_ == 1) return "clear";
        text = "#" + hex(components_.red) + hex(components_.green) + hex(components_.blue);
        // Alpha is compared before it is rounded: 0.999 is not 1, so "FF" is still appended
        // although it rounds to 255.
        if (components_.alpha != 1) text += hex(components_.alpha);
        break;
    case Kind::named: text = "named(\"" + name_->name + "\")"; break;
    case Kind::semantic: text = name_->name; break;
    }
    // Opacity is kept apart from the colour's own alpha and applies to all three kinds, so a named
    // or semantic colour can carry the suffix too.
    if (opacity_ != 1) text += " opacity " + describe(opacity_);
    return text;
}

// Stops are printed in stored order, as in "gradient(#FF0000 @0, #0000FF @1)"; without stops the
// result is "gradient()".
std::string LinearGradient::description() const {
    std::string text = "gradient(";
    for (std::size_t index = 0; index < stops.size(); ++index) {
        if (index) text += ", ";
        text += stops[index].color.description() + " @" + describe(stops[index].location);
    }
    return text + ")";
}

std::string ShadowStyle::description() const {
    return std::string(inner ? "innerShadow(" : "dropShadow(") + color.description() + ", radius: " + describe(radius) +
           ", x: " + describe(x) + ", y: " + describe(y) + ")";
}

std::string Paint::description() const {
    // A paint must hold a colour or a gradient: when there is no colour, the gradient is
    // dereferenced without a further check.
    std::string text = color() ? color()->description() : gradient()->description();
    if (shadow) {
        text.push_back(' ');
        text.append(shadow->description());
    }
    return text;
}

std::string Path::description() const {
    std::string text;
    for (const auto& element : elements_) {
        if (!text.empty()) text += " ";
        // The letter is picked by the element's kind, so this order must match that enum. A
        // first-kind element at (0, 0) followed by a second-kind one at (10, 5) reads "M 0 0 L 10
        // 5".
        static constexpr std::string_view letters[] = {"M", "L", "Q", "C", "Z"};
        text += letters[static_cast<std::size_t>(element.kind)];
        for (const auto& point : element.points) {
            text.push_back(' ');
            text.append(describe(point.x));
            text.push_back(' ');
            text.append(describe(point.y));
        }
    }
    return text;
}

std::string Shape::description() const {
    std::string text;
    // Prepared once with its leading comma for the rounded rectangle; the capsule has no other
    // argument, so it only tests whether this is empty.
    const std::string style = style_ == RoundedCornerStyle::continuous ? ", continuous" : "";
    switch (kind_) {
    case Kind::rectangle: text = "rectangle"; break;
    case Kind::roundedRectangle:
        // Equal corner width and height print once, as "roundedRectangle(8)"; an 8 by 4 corner
        // with the continuous style prints "roundedRectangle(8x4, continuous)".
        text = "roundedRectangle(" + describe(cornerSize_.width) +
               (cornerSize_.height != cornerSize_.width ? "x" + describe(cornerSize_.height) : "") + style + ")";
        break;
    case Kind::capsule: text = style.empty() ? "capsule" : "capsule(continuous)"; break;
    case Kind::circle: text = "circle"; break;
    case Kind::ellipse: text = "ellipse"; break;
    case Kind::path: text = "path(" + path_.description() + ")"; break;
    }
    if (inset_ != 0) text += " inset " + describe(inset_);
    return text;
}

// Fill and stroke are independent, so a shape may show both, fill first, or neither. The stroke's
// word tells whether it is drawn inside the edge.
std::string ShapeView::attributes() const {
    std::string text = shape.description();
    if (fill) text += " fill " + fill->description();
    if (stroke) {
        text += (strokeInside ? " strokeBorder " : " stroke ") + stroke->description() + " width " +
                describe(strokeStyle.lineWidth);
    }
    return text;
}

// Depends on the type alone, so two instances of one style class get the same name whatever values
// they hold.
std::string styleName(const void*, const std::type_info& dynamicType) { return demangle(dynamicType.name()); }

// ---- Records

EdgeInsets Padding::insets() const {
    // An unset length becomes the default amount only here; the record keeps it unset, which lets
    // describe print "default" instead of a number.
    const double amount = length.value_or(defaultPadding);
    // The initialisers are positional: top, leading, bottom, trailing. Horizontal edges with
    // length 8 give 0, 8, 0, 8.
    return EdgeInsets{contains(edges, Edges::top) ? amount : 0, contains(edges, Edges::leading) ? amount : 0,
                      contains(edges, Edges::bottom) ? amount : 0, contains(edges, Edges::trailing) ? amount : 0};
}

std::string Padding::describe() const {
    // The ui:: prefix is required: inside a member named describe, that name hides the namespace's
    // overloads. The other records call them the same way.
    return ui::describe(edges) + ": " + (length ? ui::describe(*length) : std::string("default"));
}

std::string PaddingInsets::describe() const {
    return "top: " + ui::describe(insets.top) + ", leading: " + ui::describe(insets.leading) +
           ", bottom: " + ui::describe(insets.bottom) + ", trailing: " + ui::describe(insets.trailing);
}

std::string FixedFrame::describe() const {
    std::string text;
    append(text, optionalNumber("width", width));
    append(text, optionalNumber("height", height));
    // Centre is left out as the usual alignment, so a frame with no sizes and centred content
    // gives an empty text.
    if (!(alignment == Alignment::center())) append(text, "alignment: " + ui::describe(alignment));
    return text;
}

std::string FlexibleFrame::describe() const {
    std::string text;
    append(text, optionalNumber("minWidth", minWidth));
    append(text, optionalNumber("idealWidth", idealWidth));
    append(text, optionalNumber("maxWidth", maxWidth));
    append(text, optionalNumber("minHeight", minHeight));
    append(text, optionalNumber("idealHeight", idealHeight));
    append(text, optionalNumber("maxHeight", maxHeight));
    if (!(alignment == Alignment::center())) append(text, "alignment: " + ui::describe(alignment));
    return text;
}

std::string Offset::describe() const { return "x: " + ui::describe(x) + ", y: " + ui::describe(y); }

std::string FixedSize::describe() const {
    // The first literal is wrapped in std::string because two character pointers cannot be added.
    return std::string("horizontal: ") + (horizontal ? "true" : "false") + ", vertical: " + (vertical ? "true" : "false");
}

std::string AspectRatio::describe() const {
    // Without a ratio only the mode is shown: "fit" against "1.5, fit".
    return (ratio ? ui::describe(*ratio) + ", " : std::string()) + (mode == ContentMode::fit ? "fit" : "fill");
}

std::string GridCellUnsizedAxes::describe() const { return ui::describe(axes); }

std::string Background::describe() const {
    std::string text(view.typeName());
    // A plain colour is shown by its value, which says more than its type name; other views keep
    // the type name.
    if (const auto* color = view.as<Color>()) text = color->description();
    if (!(alignment == Alignment::center())) text += ", alignment: " + ui::describe(alignment);
    if (ignoresSafeAreaEdges != Edges::none) text += ", ignoresSafeArea: " + ui::describe(ignoresSafeAreaEdges);
    return text;
}

std::string Overlay::describe() const {
    std::string text(view.typeName());
    if (const auto* color = view.as<Color>()) text = color->description();
    if (!(alignment == Alignment::center())) text += ", alignment: " + ui::describe(alignment);
    return text;
}

std::string Shadow::describe() const {
    return color.description() + ", radius: " + ui::describe(radius) + ", x: " + ui::describe(x) + ", y: " + ui::describe(y);
}

std::string BlendModeModifier::describe() const {
    static constexpr std::string_view names[] = {"normal", "multiply", "screen", "overlay", "plusLighter"};
    return std::string(names[static_cast<std::size_t>(mode)]);
}

std::string ScaleEffect::describe() const { return "x: " + ui::describe(x) + ", y: " + ui::describe(y); }

std::string TruncationModeModifier::describe() const {
    static constexpr std::string_view names[] = {"head", "middle", "tail"};
    return std::string(names[static_cast<std::size_t>(mode)]);
}

std::string MultilineTextAlignmentModifier::describe() const {
    static constexpr std::string_view names[] = {"leading", "center", "trailing"};
    return std::string(names[static_cast<std::size_t>(alignment)]);
}

std::string DynamicTypeSizeRange::describe() const {
    static constexpr std::string_view names[] = {"xSmall", "small", "medium", "large", "xLarge", "xxLarge", "xxxLarge"};
    return std::string(names[static_cast<std::size_t>(smallest)]) + "..." +
           std::string(names[static_cast<std::size_t>(largest)]);
}

std::string PickerStyleModifier::describe() const {
    static constexpr std::string_view names[] = {"automatic", "menu", "segmented", "inline", "radioGroup"};
    return std::string(names[static_cast<std::size_t>(style)]);
}

std::string FormStyleModifier::describe() const {
    static constexpr std::string_view names[] = {"automatic", "grouped", "columns"};
    return std::string(names[static_cast<std::size_t>(style)]);
}

std::string TextFieldStyleModifier::describe() const {
    static constexpr std::string_view names[] = {"automatic", "plain", "roundedBorder"};
    return std::string(names[static_cast<std::size_t>(style)]);
}

namespace {
std::string visibilityName(Visibility visibility) {
    static constexpr std::string_view names[] = {"automatic", "visible", "hidden"};
    return std::string(names[static_cast<std::size_t>(visibility)]);
}
} // namespace

std::string MenuIndicator::describe() const { return visibilityName(visibility); }

std::string MenuOrderModifier::describe() const {
    static constexpr std::string_view names[] = {"automatic", "priority", "fixed"};
    return std::string(names[static_cast<std::size_t>(order)]);
}

std::string Toolbar::describe() const {
    static constexpr std::string_view names[] = {"automatic", "confirmationAction", "cancellationAction", "principal"};
    std::string text;
    // One placement per item, in item order and with repeats kept: two principal items give
    // "principal, principal".
    for (const auto& item : items) append(text, std::string(names[static_cast<std::size_t>(item.placement)]));
    return text;
}

// Keeps at most one entry per name as parameters are added: a known name gets the new value in its
// old position, and a new name goes to the end. When the same name is applied twice, the later
// value stands.
void AccessibilityIdentifierParameter::applyAccessibility(AccessibilityProperties& properties) const {
    for (auto& existing : properties.identifierParameters) {
        if (existing.name == parameter.name) {
            existing.value = parameter.value;
            // Leaving here keeps the push_back below from adding a second entry under the same
            // name.
            return;
        }
    }
    properties.identifierParameters.push_back(parameter);
}

std::string AccessibilityActivationPoint::describe() const {
    return "x: " + ui::describe(point.x) + ", y: " + ui::describe(point.y);
}

namespace {
std::string maskName(GestureMask mask, GestureAttachment attachment) {
    static constexpr std::string_view names[] = {"none", "gesture", "subviews", "all"};
    std::string text;
    // The full mask and a non-simultaneous attachment add nothing, so a plain gesture gets an
    // empty text that the callers' append drops.
    if (mask != GestureMask::all) text = "including: " + std::string(names[static_cast<std::size_t>(mask)]);
    if (attachment == GestureAttachment::simultaneous) append(text, "simultaneous");
    return text;
}
} // namespace

std::string TapGestureModifier::describe() const {
    std::string text = "count: " + std::to_string(gesture.count);
    // A double tap limited to the gesture and attached simultaneously reads "count: 2, including:
    // gesture, simultaneous".
    append(text, maskName(mask, attachment));
    return text;
}

std::string DragGestureModifier::describe() const {
    std::string text = "minimumDistance: " + ui::describe(gesture.minimumDistance);
    append(text, maskName(mask, attachment));
    return text;
}

std::string TransitionModifier::describe() const {
    static constexpr std::string_view names[] = {"identity", "opacity", "slide"};
    return std::string(names[static_cast<std::size_t>(transition)]);
}

std::string MatchedGeometryEffect::describe() const {
    // Only the source side is marked; a view that follows another's geometry shows just the
    // identity and the namespace.
    return identity.description() + " in " + nameSpace + (isSource ? ", source" : "");
}

} // namespace ui
