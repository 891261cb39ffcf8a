#pragma once
// Controls: button, toggle, slider, picker, menu, text field, labelled content and label.
// Buttons, toggles, labels and labelled content draw through the style in the environment.

#include <functional>
#include <optional>
#include <string>

#include "ui/Styles.hpp"
#include "ui/Text.hpp"
#include "ui/View.hpp"

namespace ui {

namespace detail {
// A title as a label: the text is made in the label's block rather than moved there.
inline View titleLabel(std::string&& title) { return View::inPlace<Text>(std::move(title)); }
} // namespace detail

struct Button : Modifiable<Button> {
    static constexpr std::string_view name = "Button";
    std::function<void()> action = {};
    View label = {};
    std::optional<ButtonRole> role = {};
    // The button's view state that the pointer holds while pressing it.
    static constexpr std::string_view pressedStateName = "isPressed";

    Button(std::string title, std::function<void()> onPress, std::optional<ButtonRole> buttonRole = std::nullopt)
        : action(std::move(onPress)), label(detail::titleLabel(std::move(title))), role(buttonRole) {}
    Button(std::function<void()> onPress, View buttonLabel, std::optional<ButtonRole> buttonRole = std::nullopt)
        : action(std::move(onPress)), label(std::move(buttonLabel)), role(buttonRole) {}

    std::string attributes() const;
    void expand(detail::Expansion& expansion) const;
};

struct Toggle : Modifiable<Toggle> {
    static constexpr std::string_view name = "Toggle";
    View label = {};
    Binding<bool> isOn;

    Toggle(std::string title, Binding<bool> binding) : label(detail::titleLabel(std::move(title))), isOn(std::move(binding)) {}
    Toggle(Binding<bool> binding, View toggleLabel) : label(std::move(toggleLabel)), isOn(std::move(binding)) {}

    std::string attributes() const { return isOn.get() ? "isOn: true" : "isOn: false"; }
    void expand(detail::Expansion& expansion) const;
};

struct ClosedRange {
    double lowerBound = 0;
    double upperBound = 1;
    friend bool operator==(const ClosedRange&, const ClosedRange&) = default;
};

// Calls onEditingChanged(true) when an edit begins and (false) when it ends.
struct Slider : Modifiable<Slider> {
    static constexpr std::string_view name = "Slider";
    Binding<double> value;
    ClosedRange bounds;
    std::optional<double> step = {};
    std::function<void(bool)> onEditingChanged = {};
    View label = {};

    Slider(Binding<double> binding, ClosedRange range, std::function<void(bool)> editingChanged = {}, View sliderLabel = View())
        : value(std::move(binding)), bounds(range), onEditingChanged(std::move(editingChanged)), label(std::move(sliderLabel)) {}

    std::string attributes() const;
    void expand(detail::Expansion& expansion) const;
    // As wide as offered (ideal 100), 20 high; its label is for assistive technologies.
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
};

// Rows are the content's views that carry a `.tag(value)` of the selection's type. In the menu
// style the rows exist only while its menu is open; choosing one closes it.
struct Picker : Modifiable<Picker> {
    static constexpr std::string_view name = "Picker";
    // Between the chosen row's text and its chevron, and between the title and them.
    static constexpr double selectedValueSpacing = 4;
    static constexpr double selectedValueGap = 8;
    // The closed pop-up's chosen row and chevron while the picker is disabled.
    static constexpr double disabledValueOpacity = 0.5;
    View label = {};
    View content = {};
    std::function<AnyEquatable()> selection = {};
    // False when the tag is not of the selection's type.
    std::function<bool(const AnyEquatable&)> select = {};

    template <class T>
    Picker(std::string title, Binding<T> binding, View rows) : Picker(binding, std::move(rows), detail::titleLabel(std::move(title))) {}
    template <class T>
    Picker(Binding<T> binding, View rows, View pickerLabel)
        : label(std::move(pickerLabel)),
          content(std::move(rows)),
          selection([binding] { return AnyEquatable(binding.get()); }),
          select([binding](const AnyEquatable& tag) {
              const auto* value = tag.as<T>();
              if (!value) return false;
              binding.set(*value);
              return true;
          }) {}

    std::string attributes() const { return "selection: " + selection().description(); }
    // The text of the row tagged with the selection; none when no row holds it.
    std::optional<std::string> selectedRowText() const;
    void expand(detail::Expansion& expansion) const;
    // Its label shows; the rows only while it is open. Closed in the menu style, its chosen row's
    // text and an up-down chevron sit at its trailing side.
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const LayoutContent& content) const;
};

// A pop-up menu of buttons, toggles, sections, dividers and nested menus. Its entries exist only
// while it is open, as the content of a menu presentation; choosing a button or a toggle closes
// it. The button style in the environment draws its label, not its entries.
struct Menu : Modifiable<Menu> {
    static constexpr std::string_view name = "Menu";
    // The view state that holds the menu open (a menu-style Picker's too).
    static constexpr std::string_view openStateName = "isOpen";
    View label = {};
    View content = {};

    Menu(std::string title, View entries) : label(detail::titleLabel(std::move(title))), content(std::move(entries)) {}
    Menu(View entries, View menuLabel) : label(std::move(menuLabel)), content(std::move(entries)) {}

    void expand(detail::Expansion& expansion) const;
    // Its label shows; the entries only while it is open.
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    void placeContent(Rect bounds, ProposedSize proposal, const LayoutContent& content) const;
    std::optional<double> explicitAlignment(Axis axis, const detail::AlignmentDescriptor* guide, Size size,
                                            const LayoutContent& content) const;
};

// Writes every change of the text to its binding.
struct TextField : Modifiable<TextField> {
    static constexpr std::string_view name = "TextField";
    std::string title = {};
    Binding<std::string> text;
    std::function<void()> onSubmit = {};

    TextField(std::string prompt, Binding<std::string> binding, std::function<void()> submit = {})
        : title(std::move(prompt)), text(std::move(binding)), onSubmit(std::move(submit)) {}

    std::string attributes() const;
    void expand(detail::Expansion&) const {}
    // As wide as offered (ideal 100), one line of its font high.
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
};

struct LabeledContent : Modifiable<LabeledContent> {
    static constexpr std::string_view name = "LabeledContent";
    View label = {};
    View content = {};

    LabeledContent(std::string title, View value) : label(detail::titleLabel(std::move(title))), content(std::move(value)) {}
    LabeledContent(View value, View contentLabel) : label(std::move(contentLabel)), content(std::move(value)) {}

    void expand(detail::Expansion& expansion) const;
};

// A title with an icon, arranged by the label style.
struct Label : Modifiable<Label> {
    static constexpr std::string_view name = "Label";
    View title = {};
    View icon = {};

    Label(std::string titleText, std::string systemImage);
    Label(View labelTitle, View labelIcon) : title(std::move(labelTitle)), icon(std::move(labelIcon)) {}

    void expand(detail::Expansion& expansion) const;
};

} // namespace ui
