/*
 * Builds the closed menu in layers: TWMenu makes a platform menu with a text and chevron label,
 * and TWMenuPickerGenericView sets the label style around it. MenuItemElementView supplies a
 * toggle for an entry and turns its change into a call of the action.
 */
#include "controls/menus/TWMenu.hpp"

#include <memory>

#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {
constexpr double titleToChevronSpacing = 4;
const char* const chevronSymbol = "chevron.up.chevron.down";
} // namespace

ui::View TWMenuPickerLabelStyle::makeBody(const ui::LabelStyleConfiguration& configuration) const {
    ui::View icon = configuration.icon;
    // Only a plain image can be scaled here; an icon of another kind keeps its size and still gets
    // the chevron colour.
    if (const auto* image = icon.as<ui::Image>()) icon = image->imageScale(ui::ImageScale::small);
    return font(ui::HStack(ui::alignment::vCenter, titleToChevronSpacing,
                           {configuration.title.lineLimit(1).foregroundColor(TWColors::controlValue()),
                            std::move(icon).foregroundColor(TWColors::controlMenuChevron())}),
                TWFont::label1);
}

ui::View TWMenuPickerButtonStyle::makeBody(const ui::ButtonStyleConfiguration& configuration) const {
    return configuration.label.contentShape(ui::Rectangle());
}

ui::View TWMenu::body(ui::Context&) const {
    // Read once, so the visible label and the accessibility value carry the same text.
    const auto text = title.get();
    // The builder runs while this body is made; without one the menu gets an empty view.
    return ui::View(ui::Menu(content ? content() : ui::View(), ui::Label(ui::Text(text), ui::Image::system(chevronSymbol))))
        .accessibilityValue(text)
        .buttonStyle(std::make_shared<TWMenuPickerButtonStyle>());
}

ui::View TWMenuPickerGenericView::body(ui::Context&) const {
    return ui::View(TWMenu{title, content}).labelStyle(std::make_shared<TWMenuPickerLabelStyle>());
}

ui::View MenuItemElementView::body(ui::Context&) const {
    // Either way the flip goes, the entry was chosen; the state comes back from the view model.
    ui::Binding<bool> state([isSelected = isSelected] { return isSelected; }, [action = action](bool) {
        // An entry without an action can still be chosen and does nothing.
        if (action) action();
    });
    return ui::View(ui::Toggle(label, state)).modifier(ZRVistaformControls::hintcardID(hintcardIdentifier));
}

} // namespace ZRTonewrightUI
