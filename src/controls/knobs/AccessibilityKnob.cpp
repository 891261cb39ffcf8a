#include "controls/knobs/AccessibilityKnob.hpp"

#include "controls/scrubbers/TWAccessibilitySlider.hpp"
#include "texts/AxStrings.hpp"

namespace ZRTonewrightUI {

ui::View AccessibilityKnob::body(ui::Context& ctx) const {
    using Action = TWGenericSliderViewModel<double>::SliderAction;
    ctx.observe(viewModel);
    auto model = viewModel;
    // Represented by the slider, so that the title and the reset action are the slider element's
    // own rather than a group's around it.
    return ui::View()
        .accessibilityRepresentation(TWAccessibilitySlider(model))
        .accessibilityLabel(title)
        .disabled(!isEnabled)
        .accessibilityAction(AxStrings::resetValueActionName(), [model] {
            // Sent also when the value already is the default: the host records the edit either way.
            model->sliderAction(Action::startEditing());
            model->sliderAction(Action::setValue(model->defaultValue));
            model->sliderAction(Action::endEditing());
        });
}

} // namespace ZRTonewrightUI
