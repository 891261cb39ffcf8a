#pragma once
// Text bindings that couple a text field to a slider view model: reading gives the text of the
// current value, writing reads the text and sends one set-value action (no edit frame). Text that
// does not read changes nothing. Each binding holds its view model strongly.

#include <memory>
#include <string>

#include "base/NumberFormatter.hpp"
#include "base/Scanner.hpp"
#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWValueTransformer.hpp"
#include "ui/Binding.hpp"

namespace ZRTonewrightUI::TWScrubberStringBindingFactory {

using TextBinding = ui::Binding<std::string>;

// The value itself as a whole number; typed text is read for an integer at its start.
template <TWSliderValue T>
TextBinding makeBinding(std::shared_ptr<TWGenericSliderViewModel<T>> viewModel) {
    using P = TWSliderValueProtocol<T>;
    auto formatter = base::NumberFormatter::make();
    return TextBinding(
        [viewModel, formatter] {
            return formatter->string(P::doubleValue(viewModel->value.get())).value_or(std::string());
        },
        [viewModel](std::string text) {
            auto integer = base::scanInt64(text);
            if (!integer) return;
            T value;
            if constexpr (P::isReal) {
                value = P::make(static_cast<double>(*integer));
            } else {
                value = *integer;
            }
            viewModel->sliderAction(TWGenericSliderViewModel<T>::SliderAction::setValue(value));
        });
}

// The transformed value with exactly two fraction digits; typed text must be a number as a whole.
TextBinding makeDecimalBinding(std::shared_ptr<TWGenericSliderViewModel<double>> viewModel,
                               TWValueTransformerRef<double> transformer);

// The duration name of the value; typing does nothing.
TextBinding makeReadOnlyBinding(std::shared_ptr<TWGenericSliderViewModel<double>> viewModel);

} // namespace ZRTonewrightUI::TWScrubberStringBindingFactory
