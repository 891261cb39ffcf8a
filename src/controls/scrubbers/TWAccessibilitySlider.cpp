/*
 * Binds a platform slider to the view model, sending changes out as slider actions instead of
 * writing the value.
 */
#include "controls/scrubbers/TWAccessibilitySlider.hpp"

#include "controls/scrubbers/TWSliderRange.hpp"

namespace ZRTonewrightUI {

ui::View TWAccessibilitySlider::body(ui::Context& ctx) const {
    using Action = TWGenericSliderViewModel<double>::SliderAction;
    ctx.observe(viewModel);
    auto model = viewModel;
    // The getter reads the model afresh, so the slider shows what the model made of a proposal,
    // not the proposal itself.
    ui::Binding<double> value([model] { return model->value.get(); },
                              [model](double proposed) { model->sliderAction(Action::setValue(proposed)); });
    const auto range = sliderRange(model->minValue, model->maxValue);
    // No step: increments and decrements are the platform's own.
    return ui::Slider(value, {range.lowerBound, range.upperBound}, [model](bool editing) {
        // Start and end go through the same action channel as the values.
        model->sliderAction(editing ? Action::startEditing() : Action::endEditing());
    });
}

} // namespace ZRTonewrightUI
