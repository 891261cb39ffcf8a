/*
 * Builds one form row: a title beside a compact integer scrubber. The value is read from the view
 * model whenever a binding is asked for it, and changes made by scrubbing or typing go back as
 * slider actions, so the row holds no value of its own. The view model must be observed during
 * drawing for a later change to reach the row.
 */
#include "controls/scrubbers/TWPopoverScrubberView.hpp"

#include "base/Format.hpp"
#include "base/Scanner.hpp"
#include "controls/scrubbers/TWSliderRange.hpp"
#include "vistaform/Scrubber.hpp"
#include "vistaform/ScrubberStyles.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;
using Action = TWGenericSliderViewModel<std::int64_t>::SliderAction;

// Both closures share ownership of the view model, so the binding stays usable after the caller
// drops its pointer.
ui::Binding<std::string> popoverScrubberTextBinding(std::shared_ptr<TWGenericSliderViewModel<std::int64_t>> viewModel) {
    return ui::Binding<std::string>([viewModel] { return base::formatInteger(viewModel->value.get()); },
                                    [viewModel](std::string typed) {
                                        // Text that yields no number sends no action, so the view
                                        // model keeps its value; "12" sends setValue(12).
                                        if (auto number = base::scanInt64(typed)) viewModel->sliderAction(Action::setValue(*number));
                                    });
}

ui::View TWPopoverScrubberView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    auto model = viewModel;
    // The closures capture the local pointer, not this view, so they do not depend on how long the
    // view lives.
    ui::Binding<std::int64_t> value([model] { return model->value.get(); },
                                    [model](std::int64_t proposed) { model->sliderAction(Action::setValue(proposed)); });
    // Bounds of 10 and 4 reach the scrubber as the range 10 to 10. Text edits take their own
    // binding and bypass the value binding above, though both end in the same action.
    vf::Scrubber<std::int64_t> scrubber(
        value, popoverScrubberTextBinding(model), sliderRange(model->minValue, model->maxValue), model->step, 300,
        model->neutralValue, model->defaultValue, false, std::nullopt, vf::ParameterUnit{""},
        // The label is hidden; its text names the scrubber to assistive technologies and titles its entry.
        title, std::nullopt,
        ui::EmptyView(), vf::ScrubberPopoverType::textField,
        [model](bool editing) { model->sliderAction(editing ? Action::startEditing() : Action::endEditing()); });
    const auto font = [](double size) { return vf::ScaleableFont::system(size, ui::FontWeight::regular); };
    auto content = ui::HStack({ui::View(scrubber)
                                   .modifier(vf::scrubberColors(vf::PopoverScrubberColors()))
                                   .modifier(vf::scrubberStyle(vf::PopoverScrubberStyle(
                                       ui::alignment::hCenter, 2, font(11), font(13), true, std::nullopt, 80)))});
    // The title takes its width before the space between: it wraps only when the row is too narrow.
    return ui::LabeledContent(std::move(content), ui::Text(title).layoutPriority(1));
}

} // namespace ZRTonewrightUI
