/*
 * Draws a titled scrubber for real or whole-number parameters and puts a slider in its place for
 * assistive technologies. Whatever the parameter's type, the controls work in doubles: values are
 * converted on the way out of the view model and back just before a slider action is sent. The
 * scrubber sends its proposal as it is, while the slider's proposal first passes through a step
 * function that decides how far to move. Both report the start and end of an edit through the same
 * callback.
 */
#include "controls/scrubbers/TWTitledScrubber.hpp"

#include <algorithm>
#include <cmath>

#include "controls/TWEditorControlLabelView.hpp"
#include "controls/scrubbers/TWScrubberLabelColors.hpp"
#include "controls/scrubbers/TWSliderRange.hpp"
#include "controls/style/TWColors.hpp"
#include "vistaform/Scrubber.hpp"
#include "vistaform/ScrubberStyles.hpp"

namespace ZRTonewrightUI {

namespace vf = ZRVistaformControls;

template <TWSliderValue T>
T titledScrubberAccessibilityStep(double proposed, double current, double minValue, double maxValue) {
    using P = TWSliderValueProtocol<T>;
    // The collapsed range matters here, because std::clamp has undefined behaviour when its lower
    // bound exceeds its upper one.
    const auto range = sliderRange(minValue, maxValue);
    const double span = range.upperBound - range.lowerBound;
    // The size of the proposal only picks the stride. In a range of 0 to 200 at 50, a proposal of
    // 60 is 0.05 of the span and moves by 20 to 70; a proposal of 51 is 0.005 and moves by 2 to
    // 52. When the span is 0, both branches give a stride of 0.
    const double stride = std::abs(proposed - current) / span > 0.01 ? 0.1 * span : 0.01 * span;
    const bool up = current < proposed;
    const double candidate = std::clamp(up ? current + stride : current - stride, range.lowerBound, range.upperBound);
    T value = P::make(candidate);
    // Real values skip this, since a fraction of a unit survives the conversion.
    if constexpr (!P::isReal) {
        // A step smaller than one truncates back; it moves one whole unit.
        if (P::doubleValue(value) == current && candidate != current) {
            // In a range of 0 to 5 at 2, a proposal of 3 gives the candidate 2.5, which becomes 2
            // again, so the value goes to 3 instead. At a bound the clamped candidate equals the
            // current value, and this branch is not taken.
            value = P::make(std::clamp(up ? current + 1 : current - 1, range.lowerBound, range.upperBound));
        }
    }
    return value;
}

template <TWSliderValue T>
ui::View TWTitledScrubber<T>::body(ui::Context& ctx) const {
    using P = TWSliderValueProtocol<T>;
    using Action = typename TWGenericSliderViewModel<T>::SliderAction;
    ctx.observe(viewModel);
    auto model = viewModel;
    const auto range = sliderRange(P::doubleValue(model->minValue), P::doubleValue(model->maxValue));
    // A double binding lets one scrubber type serve both parameter types; P::make turns the
    // proposal back into T before it is sent.
    ui::Binding<double> value([model] { return P::doubleValue(model->value.get()); },
                              [model](double proposed) { model->sliderAction(Action::setValue(P::make(proposed))); });
    auto editing = [model](bool began) { model->sliderAction(began ? Action::startEditing() : Action::endEditing()); };
    // The current value and the bounds are read when the slider writes, not when the view is
    // drawn, so the step starts from the view model's present state.
    ui::Binding<double> accessibilityValue(
        [model] { return P::doubleValue(model->value.get()); },
        [model](double proposed) {
            model->sliderAction(Action::setValue(titledScrubberAccessibilityStep<T>(
                proposed, P::doubleValue(model->value.get()), P::doubleValue(model->minValue),
                P::doubleValue(model->maxValue))));
        });

    vf::Scrubber<double> scrubber(value, stringBinding, range, P::doubleValue(model->step), 300,
                                  P::doubleValue(model->neutralValue), P::doubleValue(model->defaultValue), false,
                                  std::nullopt, unit, title, std::nullopt, TWEditorControlLabelView(title),
                                  vf::ScrubberPopoverType::textField, editing);
    // The representation uses the same collapsed range as the scrubber, and the spoken value comes
    // from the view model instead of the slider's number.
    return ui::View(scrubber)
        .modifier(vf::scrubberColors(TWScrubberLabelColors(TWColors::controlLabel(), TWColors::controlValue())))
        .modifier(vf::scrubberStyle(vf::DefaultScrubberStyle(ui::alignment::hCenter, spacing, false,
                                                             vf::ScaleableFont::system(11, ui::FontWeight::regular),
                                                             fontSize, std::nullopt, false)))
        .accessibilityRepresentation(ui::Slider(accessibilityValue, {range.lowerBound, range.upperBound}, editing))
        .accessibilityLabel(title)
        .accessibilityValue(model->accessibilityValue)
        .padding(ui::Edges::top, topPadding)
        .padding(ui::Edges::bottom, bottomPadding);
}

// The header declares these instantiations extern and the bodies are defined only here, so a
// further parameter type needs its own lines here or its users will not link.
template struct TWTitledScrubber<double>;
template struct TWTitledScrubber<std::int64_t>;
template double titledScrubberAccessibilityStep<double>(double, double, double, double);
template std::int64_t titledScrubberAccessibilityStep<std::int64_t>(double, double, double, double);

} // namespace ZRTonewrightUI
