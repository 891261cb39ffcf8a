/*
 * Builds the views that buttons, toggles, labels and labelled content show under the platform's
 * styles. The button, label and labelled content styles arrange the configuration's views
 * directly. The toggle styles instead copy the label and the current on value into a body struct,
 * whose body(ctx) later reads the tint and the menu, form and hidden-label settings from the
 * environment. The defaultValue functions at the end supply the style objects the environment keys
 * start from.
 */
#include "ui/Styles.hpp"

#include <memory>
#include <optional>
#include <utility>

#include "ui/Context.hpp"
#include "ui/EnvironmentKeys.hpp"
#include "ui/Image.hpp"
#include "ui/Shapes.hpp"
#include "ui/Stacks.hpp"

namespace ui {

View DefaultButtonStyle::makeBody(const ButtonStyleConfiguration& configuration) const { return configuration.label; }
View PlainButtonStyle::makeBody(const ButtonStyleConfiguration& configuration) const { return configuration.label; }
View BorderlessButtonStyle::makeBody(const ButtonStyleConfiguration& configuration) const { return configuration.label; }
View BorderedButtonStyle::makeBody(const ButtonStyleConfiguration& configuration) const { return configuration.label; }

namespace {

Color toggleTint(const EnvironmentValues& environment) {
    // A tint set in the environment wins; the accent is only the fallback.
    if (auto tint = environment.get<TintKey>()) return *tint;
    // Looked up once: colour names are kept for the whole process.
    static const Color accent = Color::accentColor();
    return accent;
}

View besideLabel(const EnvironmentValues& environment, View indicator, const View& label, bool indicatorFirst) {
    // A hidden label is not drawn and takes no place, but still names the toggle.
    if (environment.get<LabelsHiddenKey>()) return ZStack({std::move(indicator), label.frame(0, 0).opacity(0)});
    // The gap is fixed at 6, not the stack default of 8.
    return HStack(alignment::vCenter, 6, indicatorFirst ? ViewList{std::move(indicator), label} : ViewList{label, std::move(indicator)});
}

} // namespace

namespace {

// The tint colours only the box that is on; the one that is off ignores it.
View checkBox(bool isOn, const Color& tint) {
    const auto box = RoundedRectangle(3, RoundedCornerStyle::continuous);
    View indicator = isOn ? View(ZStack({box.fill(tint), Image::system("checkmark").resizable().foregroundColor(Color::white()).frame(9, 9)}))
                          : View(ZStack({box.fill(Color::white().opacity(0.08)), box.strokeBorder(Color::white().opacity(0.35), 1)}));
    return std::move(indicator).frame(CheckboxToggleBody::boxSide, CheckboxToggleBody::boxSide);
}

// Every check box of a tint looks alike: the box is made once and shared, as views are values.
// Per thread, as view values are not shared across threads.
const View& sharedCheckBox(bool isOn, const Color& tint) {
    // The off box needs no key, while the on box is kept for the last tint alone: on boxes asked
    // for in blue, blue, red, blue are built three times.
    struct Made {
        std::optional<View> off;
        std::optional<Color> onTint;
        View on;
    };
    // The returned reference points into this cache, and a later call with another tint assigns
    // over it, so a caller that keeps the box must copy it, as besideLabel does by taking its
    // indicator by value.
    thread_local Made made;
    if (!isOn) {
        if (!made.off) made.off = checkBox(false, tint);
        return *made.off;
    }
    // An empty onTint differs from every colour, so the first on box is built here too.
    if (made.onTint != tint) {
        made.on = checkBox(true, tint);
        made.onTint = tint;
    }
    return made.on;
}

} // namespace

View CheckboxToggleBody::body(Context& ctx) const {
    const auto& environment = ctx.environment();
    if (labelOnlyInMenus && environment.get<MenuContentKey>()) return label;
    // When off, a clear colour stands in for the tint, which saves looking it up.
    return besideLabel(environment, sharedCheckBox(isOn, isOn ? toggleTint(environment) : Color::clear()), label, true);
}

View SwitchToggleBody::body(Context& ctx) const {
    const auto& environment = ctx.environment();
    // With its padding of 1 the knob fills the track's height: 13 + 2 = 15. In a track 26 wide it
    // then spans 1 to 14 when off and 12 to 25 when on.
    const double knob = trackHeight - 2;
    View indicator = ZStack(isOn ? Alignment::trailing() : Alignment::leading(),
                            {Capsule().fill(isOn ? toggleTint(environment) : Color::white().opacity(0.18)),
                             Circle().fill(Paint(Color::white()).dropShadow(Color::black().opacity(0.3), 1, 0, 0.5)).frame(knob, knob).padding(1)});
    indicator = indicator.frame(trackWidth, trackHeight);
    // In a form the spacer pushes the switch to the far end of the row. Hidden labels must skip
    // this branch, which would draw the label.
    if (environment.get<FormContentKey>() && !environment.get<LabelsHiddenKey>()) {
        return HStack(alignment::vCenter, 6, {label, Spacer(), std::move(indicator)});
    }
    return besideLabel(environment, std::move(indicator), label, false);
}

// The platform's toggle outside menus is a check box.
View DefaultToggleStyle::makeBody(const ToggleStyleConfiguration& configuration) const {
    // The binding is read here, so the body holds a plain bool and shows a later change only once
    // makeBody runs again.
    return CheckboxToggleBody{configuration.label, configuration.isOn.get(), true};
}
View SwitchToggleStyle::makeBody(const ToggleStyleConfiguration& configuration) const {
    return SwitchToggleBody{configuration.label, configuration.isOn.get()};
}
View CheckboxToggleStyle::makeBody(const ToggleStyleConfiguration& configuration) const {
    // False keeps the box beside the label inside menus too.
    return CheckboxToggleBody{configuration.label, configuration.isOn.get(), false};
}

View DefaultLabelStyle::makeBody(const LabelStyleConfiguration& configuration) const {
    return HStack({configuration.icon, configuration.title});
}
View TitleOnlyLabelStyle::makeBody(const LabelStyleConfiguration& configuration) const { return configuration.title; }
View IconOnlyLabelStyle::makeBody(const LabelStyleConfiguration& configuration) const { return configuration.icon; }

View DefaultLabeledContentStyle::makeBody(const LabeledContentStyleConfiguration& configuration) const {
    return HStack({configuration.label, Spacer(), configuration.content});
}

// The style is made on the first call and shared by all later ones, which works because it is
// const and has no state.
ButtonStyleKey::Value ButtonStyleKey::defaultValue() {
    static const Value style = std::make_shared<const DefaultButtonStyle>();
    return style;
}
ToggleStyleKey::Value ToggleStyleKey::defaultValue() {
    static const Value style = std::make_shared<const DefaultToggleStyle>();
    return style;
}
LabelStyleKey::Value LabelStyleKey::defaultValue() {
    static const Value style = std::make_shared<const DefaultLabelStyle>();
    return style;
}
LabeledContentStyleKey::Value LabeledContentStyleKey::defaultValue() {
    static const Value style = std::make_shared<const DefaultLabeledContentStyle>();
    return style;
}

} // namespace ui
