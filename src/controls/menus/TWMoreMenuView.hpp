#pragma once
// The ellipsis buttons that keep secondary settings out of the way: one opens a pop-up menu of
// commands, the other a popover with settings.
//
//   TWMoreMenuView(ui::Group({ui::Button(copy, ...), ui::Button(paste, ...)}))
//   TWPopoverMoreMenuView([] { return ui::View(TWPopoverFormView(title, 96, rows)); })

#include <functional>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// The ellipsis symbol in the accent font and the control label colour.
struct TWMoreMenuLabelView {
    ui::View body(ui::Context&) const;
};

// Draws the ellipsis whatever label and pressed state it is given, with the hover highlight.
class TWMoreMenuViewButtonStyle final : public ui::ButtonStyle {
public:
    ui::View makeBody(const ui::ButtonStyleConfiguration& configuration) const override;
};

struct TWMoreMenuView {
    ui::View menuContent;

    explicit TWMoreMenuView(ui::View content) : menuContent(std::move(content)) {}

    ui::View body(ui::Context&) const;
};

// The popover's content is built once, here; it learns how it is presented from the
// `presentationStyle` environment value: as a sheet where the platform's horizontal size class is
// compact, as a popover otherwise.
struct TWPopoverMoreMenuView {
    static constexpr std::string_view presentedStateName = "popoverIsPresented";
    ui::View content;

    explicit TWPopoverMoreMenuView(const std::function<ui::View()>& makeContent) : content(makeContent ? makeContent() : ui::View()) {}

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
