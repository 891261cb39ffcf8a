/*
 * Connects a library value slider to a shared slider view model. The slider reads the model's
 * value directly, while changes leave only as slider actions, with start and end editing sent as
 * the slider reports them. The same model feeds the accessibility representation, whose reset
 * action runs through sendReset.
 */
#include "controls/sliders/TWHorizontalSliderView.hpp"

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/scrubbers/TWAccessibilitySlider.hpp"
#include "texts/AxStrings.hpp"
#include "vistaform/ValueSlider.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;
using Action = TWGenericSliderViewModel<double>::SliderAction;

// Sends the same three steps as a drag, so whoever handles the actions needs no separate case for
// a reset.
void sendReset(const std::shared_ptr<TWGenericSliderViewModel<double>>& viewModel) {
    viewModel->sliderAction(Action::startEditing());
    viewModel->sliderAction(Action::setValue(viewModel->defaultValue));
    viewModel->sliderAction(Action::endEditing());
}

ui::View TWHorizontalSliderView::body(ui::Context& ctx) const {
    // The setter below stores nothing, so a moved value shows only once the observed model
    // changes.
    ctx.observe(sliderViewModel);
    // The closures capture this shared pointer and not the view, so they keep the model alive for
    // as long as they exist.
    const auto model = sliderViewModel;
    // The view model's action is read at each call: the interactor installs its own later.
    ui::Binding<double> value([model] { return model->value.get(); },
                              [model](double v) { model->sliderAction(Action::setValue(v)); });
    auto onEditingChanged = [model](bool editing) {
        model->sliderAction(editing ? Action::startEditing() : Action::endEditing());
    };
    return ui::View(vf::ValueSlider(std::move(value), "", {model->minValue, model->maxValue}, model->step, std::nullopt,
                                    model->neutralValue, model->defaultValue, std::move(onEditingChanged)))
        // The action joins the representation's element, as if set on it.
        .accessibilityRepresentation(TWAccessibilitySlider(model))
        .accessibilityAction(AxStrings::resetValueActionName(), [model] { sendReset(model); })
        .modifier(ZRAccessibility::zrAccessibilityIdentifier(accessibilityIdentifier, false, ZRAccessibility::IdentifierScope::element))
        .accessibilityAddTraits(ui::AccessibilityTraits::updatesFrequently);
}

} // namespace ZRTonewrightUI
