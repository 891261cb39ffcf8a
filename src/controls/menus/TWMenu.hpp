#pragma once
// The pieces of the editor's pop-up menus. `TWMenu` is the closed menu: the chosen text and a
// double chevron; its entries (built when it opens) are usually `MenuItemElementView`s, which
// show a checkmark at the selected one and run their action when chosen.
//
//   TWMenuPickerGenericView(title, [=] { return ui::View(ui::Group({MenuItemElementView{...}, ...})); })

#include <functional>
#include <string>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// Title then a small chevron, centred in a row, in the control font and colours.
class TWMenuPickerLabelStyle final : public ui::LabelStyle {
public:
    ui::View makeBody(const ui::LabelStyleConfiguration& configuration) const override;
};

// The label over its whole frame, so a click between title and chevron opens the menu too; no
// pressed look.
class TWMenuPickerButtonStyle final : public ui::ButtonStyle {
public:
    ui::View makeBody(const ui::ButtonStyleConfiguration& configuration) const override;
};

struct TWMenu {
    // The text the closed menu shows; the view only reads it.
    ui::Binding<std::string> title;
    std::function<ui::View()> content;

    ui::View body(ui::Context&) const;
};

// A `TWMenu` whose labels, entries included, take the menu picker's label style.
struct TWMenuPickerGenericView {
    ui::Binding<std::string> title;
    std::function<ui::View()> content;

    ui::View body(ui::Context&) const;
};

// One entry: checked while selected; choosing it runs the action whatever its state.
struct MenuItemElementView {
    std::string label;
    bool isSelected = false;
    std::string hintcardIdentifier;
    std::function<void()> action;

    ui::View body(ui::Context&) const;
};

} // namespace ZRTonewrightUI
