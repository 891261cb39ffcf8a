/*
 * Builds two text toggles whose bindings read an observed view model and turn a write into a
 * request, through the controller in one and the model's own action in the other. Each body places
 * the standard colours around its toggle and gives it an identifier. Since the written value is
 * dropped, the look changes only after the view model does.
 */
#include "controls/buttons/TWToggleButtonView.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/buttons/TWToggleButtonColors.hpp"
#include "controls/buttons/TWToggleStyle.hpp"
#include "controls/buttons/TWViewModelActions.hpp"
#include "controls/layout/TWLayoutDefinition.hpp"
#include "controls/style/TWFont.hpp"
#include "vistaform/GenericToggleStyle.hpp"

namespace ZRTonewrightUI {

namespace ax = ZRAccessibility;
namespace vf = ZRVistaformControls;

// Each parameter hides the member of the same name, so the moves take from the arguments. The
// members are initialised in declaration order, which differs from the parameter order.
TWToggleButtonView::TWToggleButtonView(std::string title, std::shared_ptr<TWGenericBooleanViewModel> viewModel,
                                       std::shared_ptr<TWGenericToggleInteractorActions> controller,
                                       std::string accessibilityIdentifier)
    : viewModel(std::move(viewModel)), controller(std::move(controller)), title(std::move(title)),
      accessibilityIdentifier(std::move(accessibilityIdentifier)) {}

ui::View TWToggleButtonView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    // Whatever the toggle writes, one click is one toggle request.
    ui::Binding<bool> isOn([model = viewModel] { return model->isOn.get(); },
                           [controller = controller](bool) { controller->toggle(); });
    // Two lines of the label font fill the 40 points; a longer title is shortened in the middle of the second.
    const auto label =
        font(ui::View(ui::Text(title)).truncationMode(ui::TruncationMode::middle).lineLimit(titleLineLimit), TWFont::label1);
    // TWToggleStyle reads its colours from the environment, so toggleColors has to wrap the
    // toggle. The frame fixes the height alone; the width is left open by nullopt.
    return ui::Toggle(isOn, label)
        .toggleStyle(std::make_shared<const TWToggleStyle>(TWButtonMetrics::toggle))
        .modifier(vf::toggleColors(TWToggleButtonColors::standard()))
        .modifier(ax::zrAccessibilityIdentifier(accessibilityIdentifier, false, ax::IdentifierScope::element))
        .frame(std::nullopt, TWLayoutDeskora::toggleButtonHeight);
}

ui::View TWToggleButton::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    // The action is looked up at the click, so one installed after this body ran is still the one
    // called; an empty one leaves the click without effect.
    ui::Binding<bool> isOn([model = viewModel] { return model->isOn.get(); }, [model = viewModel](bool) { runIfSet(model->action); });
    return ui::Toggle(title, isOn)
        .toggleStyle(std::make_shared<const vf::GenericToggleStyle>(vf::ButtonMetrics{}))
        .modifier(vf::toggleColors(TWToggleButtonColors::standard()))
        .modifier(ax::zrAccessibilityIdentifier(accessibilityIdentifier, false, ax::IdentifierScope::element));
}

} // namespace ZRTonewrightUI
