/*
 * Builds text bindings over a real-valued slider view model. Reading formats its current value;
 * writing goes through sliderAction rather than setting the value directly, so typed input takes
 * the same path as other slider actions.
 */
#include "binding/TWScrubberStringBindingFactory.hpp"

#include "binding/TWMusicalDurationMap.hpp"

namespace ZRTonewrightUI::TWScrubberStringBindingFactory {

TextBinding makeDecimalBinding(std::shared_ptr<TWGenericSliderViewModel<double>> viewModel,
                               TWValueTransformerRef<double> transformer) {
    // Must precede the lambdas, which both call the transformer without a null check.
    transformer = orIdentity(std::move(transformer));
    auto formatter = base::NumberFormatter::make(base::NumberFormatterOptions(base::NumberFormatterStyle::decimal)
                                                     .withMinimumIntegerDigits(1)
                                                     .withFractionDigits(2, 2));
    auto parser = base::NumberFormatter::make();
    return TextBinding(
        [viewModel, transformer, formatter] {
            return formatter->string(transformer->forward(viewModel->value.get())).value_or(std::string());
        },
        [viewModel, transformer, parser](std::string text) {
            auto number = parser->number(text);
            if (!number) return;
            // The typed number is in displayed units, so it is mapped back before it reaches the
            // slider.
            viewModel->sliderAction(TWGenericSliderViewModel<double>::SliderAction::setValue(transformer->inverse(*number)));
        });
}

TextBinding makeReadOnlyBinding(std::shared_ptr<TWGenericSliderViewModel<double>> viewModel) {
    return TextBinding(
        [viewModel] {
            // Truncates to a whole duration value: 15.9 gives 15, the half note triplet. NaN
            // becomes 0, which has no name and shows as empty text.
            const auto value = TWSliderValueProtocol<std::int64_t>::make(viewModel->value.get());
            return TWMusicalDurationMap::name(value).value_or(std::string());
        },
        [](std::string) {});
}

} // namespace ZRTonewrightUI::TWScrubberStringBindingFactory
