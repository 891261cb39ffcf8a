/*
 * Wraps a menu picker in its identifiers, hint card and optional label, and hides the whole while
 * the item list is empty; observing the view model reruns body when it changes.
 */
#include "editors/bass_keys_pads/keyboard/TWKeyboardHandMenuView.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/layout/TWViewHelpers.hpp"
#include "controls/menus/TWMenuPickerView.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace ax = ZRAccessibility;

ui::View TWKeyboardHandMenuView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    // "value" is a snapshot of the label on this pass, so it relies on the observation above to
    // stay current.
    auto menu = ui::View(TWMenuPickerView{title, viewModel, controller})
                    .modifier(ax::zrAccessibilityIdentifier(identifier, false, ax::IdentifierScope::element))
                    .modifier(ax::zrIdentifierAdditionalParameters(
                        {ax::IdentifierParameter::make("value", viewModel->selectedItemLabel.get())}))
                    .modifier(ZRVistaformControls::hintcardID(helpIdentifier));
    // With an empty label the modifier is left out, not applied with empty text.
    if (!accessibilityLabel.empty()) menu = std::move(menu).accessibilityLabel(accessibilityLabel);
    // Outermost: what the identifiers add would otherwise announce an empty group.
    return hidden(menu, viewModel->items.get().empty());
}

} // namespace ZRTonewrightUI
