/*
 * Builds a scrubber with two bindings on one view model: a numeric one for drags and a text one
 * for the typed field. Both end in the same set-value action, and only the text passes through the
 * transformer and formatter. Editing state is sent to the model and also kept locally, where it
 * helps decide whether the label shows the value.
 */
#include "controls/scrubbers/TWDynamicScrubber.hpp"

#include <cmath>

#include "base/Scanner.hpp"
#include "controls/scrubbers/TWScrubberLabelColors.hpp"
#include "controls/scrubbers/TWSliderRange.hpp"
#include "controls/style/TWColors.hpp"
#include "vistaform/Scrubber.hpp"
#include "vistaform/ScrubberStyles.hpp"

namespace ZRTonewrightUI::TWDynamicScrubberParts {

namespace vf = ZRVistaformControls;
using Action = TWGenericSliderViewModel<double>::SliderAction;

ui::Binding<std::string> textBinding(std::shared_ptr<TWGenericSliderViewModel<double>> viewModel,
                                     TWValueTransformerRef<double> transformer,
                                     std::shared_ptr<const base::NumberFormatter> formatter) {
    // Done before the closures capture the transformer, because both call it without a null check.
    transformer = orIdentity(std::move(transformer));
    return ui::Binding<std::string>(
        [viewModel, transformer, formatter] {
            // Model value to shown value, then to text; a number the formatter cannot write
            // becomes an empty string.
            return formatter->string(transformer->forward(viewModel->value.get())).value_or(std::string());
        },
        [viewModel, transformer](std::string typed) {
            const auto number = base::scanDouble(typed);
            // Text without a readable number sends nothing, so the model keeps its value.
            if (!number) return;
            // A transformer can take a finite text beyond the reals (a logarithm's inverse).
            const double value = transformer->inverse(*number);
            if (!std::isfinite(value)) return;
            // Under an identity transformer, typing 42.7 sends 42.7 unrounded, while the label
            // then reads 43. Rounding belongs to the display alone.
            viewModel->sliderAction(Action::setValue(value));
        });
}

// Runs on each build of TWDynamicScrubber's body and is kept outside that template, which converts
// its label to a plain view first.
ui::View body(ui::Context& ctx, const Arguments& a, ui::View label) {
    ctx.observe(a.viewModel);
    auto model = a.viewModel;
    // Separate from the caller's isEditing, which follows the knob or slider; this one follows the
    // scrubber's own edits.
    auto isInternallyEditing = ctx.state<bool>("isInternallyEditing", false);
    const auto range = sliderRange(model->minValue, model->maxValue);
    // Takes model units directly, without the transformer, to match the range and step passed
    // beside it.
    ui::Binding<double> value([model] { return model->value.get(); },
                              [model](double proposed) { model->sliderAction(Action::setValue(proposed)); });
    vf::Scrubber<double> scrubber(value, textBinding(model, a.transformer, a.formatter), range, model->step, 300,
                                  model->neutralValue, model->defaultValue, false, std::nullopt, vf::ParameterUnit{"%"},
                                  a.popoverTitle, std::nullopt, std::move(label), vf::ScrubberPopoverType::textField,
                                  [model, isInternallyEditing](bool editing) {
                                      model->sliderAction(editing ? Action::startEditing() : Action::endEditing());
                                      // Setting the state as well as telling the model lets the
                                      // label switch to the value while the scrubber is edited,
                                      // even though the caller's flag stays false.
                                      isInternallyEditing.set(editing);
                                  });
    // The style receives the two editing flags joined by "or", so the value stays visible until
    // both have ended.
    return ui::View(scrubber)
        .modifier(vf::scrubberStyle(
            vf::ParameterLabelScrubberStyle(a.fontSize, a.isEditing.get() || isInternallyEditing.get(), a.showsValueOnTap)))
        .modifier(vf::scrubberColors(TWScrubberLabelColors(TWColors::controlLabel(), TWColors::controlValue())))
        .frame(ui::FlexibleFrame{.maxWidth = a.maxWidth});
}

} // namespace ZRTonewrightUI::TWDynamicScrubberParts
