/*
 * Shows a host Bool as one of two texts on a toggle plate, split into an outer view that handles
 * the lock and an inner one that handles the value. The outer view observes the lock, sets the
 * matching colours and disables the button; the inner view observes the value and picks the text.
 * A click reaches the controller through the action passed between them.
 */
#include "controls/buttons/TWToggleMultiStateButtonView.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/buttons/TWToggleButtonColors.hpp"
#include "controls/buttons/TWToggleStyle.hpp"
#include "controls/style/TWFont.hpp"

namespace ZRTonewrightUI {

namespace ax = ZRAccessibility;
namespace vf = ZRVistaformControls;

ui::View TWToggleMultiStateButtonView::body(ui::Context& ctx) const {
    ctx.observe(isLockedViewModel);
    const bool isLocked = isLockedViewModel->isOn.get();
    return ui::View(TWToggleMultiStateButtonInternalView{viewModel, labels, displayState,
                                                         [controller = controller] { controller->toggle(); },
                                                         accessibilityLabel, accessibilityIdentifier})
        .modifier(vf::toggleColors(isLocked ? TWToggleButtonColors::locked() : TWToggleButtonColors::standard()))
        .disabled(isLocked);
}

ui::View TWToggleMultiStateButtonInternalView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    // Text and colours come from different sources: with displayState false and the host value
    // true, labels.on is shown in the off colours. The style would then write true on each click,
    // but the value is dropped and action() runs.
    const std::string& current = viewModel->isOn.get() ? labels.on : labels.off;
    // The look stays that of displayState; a write only asks for the change.
    ui::Binding<bool> isOn([state = displayState] { return state; }, [action = action](bool) { action(); });
    // The label and value come after the representation so that they describe the button standing
    // in for the toggle.
    return ui::Toggle(isOn, font(ui::View(ui::Text(current)), TWFont::label1))
        .toggleStyle(std::make_shared<const TWToggleStyle>(TWButtonMetrics::toggle))
        .accessibilityRepresentation(ui::Button(action, ui::Text("")))
        .accessibilityLabel(accessibilityLabel)
        .accessibilityValue(current)
        .modifier(ax::zrAccessibilityIdentifier(accessibilityIdentifier, false, ax::IdentifierScope::element))
        .modifier(ax::zrIdentifierAdditionalParameters({ax::IdentifierParameter::make("value", current)}));
}

} // namespace ZRTonewrightUI
