/*
 * Assembles a settings form from the inside out: the form, then the optional Done item, then the
 * navigation stack, then the fixed height and flexible width. The presentation style in the
 * environment decides whether Done appears, and the environment's dismiss action is what it runs.
 */
#include "controls/popover/TWPopoverFormView.hpp"

#include "texts/LocStringsPopover.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace ZRTonewrightUI {

ui::View TWPopoverFormView::body(ui::Context& ctx) const {
    const bool needsDone = ctx.environment<ZRVistaformControls::PresentationStyleKey>() == ZRVistaformControls::PresentationStyle::sheet;
    // Captured by value in the Done closure, which runs long after this body has returned.
    const auto dismiss = ctx.environment<ui::DismissKey>();
    auto form = ui::View(ui::Form(content)).scrollDisabled(true).formStyle(ui::FormStyle::grouped);
    // The creator's height holds whichever rows show, so the popover does not jump as rows come and go;
    // the rows stay at its top.
    return ui::View(ui::NavigationStack(navigationDoneButton(form, needsDone, [dismiss] { dismiss(); })))
        .frame(ui::FixedFrame{.height = height, .alignment = ui::Alignment::top()})
        .frame(ui::FlexibleFrame{.minWidth = minimumWidth, .idealWidth = idealWidth});
}

// The toolbar item is attached to the content, so the modified view has to sit inside a navigation
// stack, as the form above does.
ui::View NavigationDoneButtonModifier::body(const ui::View& content, ui::Context&) const {
    auto done = ui::Button(action, ui::View(ui::Text(LocStrings::Popover::doneButton())).font(ui::Font::headline()));
    return content.toolbar({ui::ToolbarItem{ui::ToolbarPlacement::confirmationAction, std::move(done)}});
}

ui::View navigationDoneButton(const ui::View& view, bool isShown, std::function<void()> action) {
    // Without the button the view is returned unwrapped, with no toolbar at all.
    if (!isShown) return view;
    return view.modifier(NavigationDoneButtonModifier{std::move(action)});
}

} // namespace ZRTonewrightUI
