#pragma once
// A slider view model as an editable coordinate of a display: the value through a transformer,
// the view model's own range and neutral value, and a drag as one edit of the host parameter.

#include <algorithm>
#include <memory>

#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWSliderValueProtocol.hpp"
#include "binding/TWValueTransformer.hpp"
#include "vistaform/ValueConfiguration.hpp"

namespace ZRTonewrightUI {

template <TWSliderValue T>
struct TWValueConfigurationBuilder {
    using P = TWSliderValueProtocol<T>;

    // The range is the view model's, not transformed. Bounds the wrong way round (a host's fault)
    // are taken as the range between them, so the display always has a valid range.
    static ZRVistaformControls::ValueConfiguration makeConfiguration(const std::shared_ptr<TWGenericSliderViewModel<T>>& viewModel,
                                                                     TWValueTransformerRef<T> transformer) {
        const double a = P::doubleValue(viewModel->minValue);
        const double b = P::doubleValue(viewModel->maxValue);
        std::weak_ptr<TWGenericSliderViewModel<T>> weak = viewModel;
        ui::Binding<double> value(
            [weak, transformer] {
                const auto model = weak.lock();
                return model ? P::doubleValue(transformer->forward(model->value.get())) : 0.0;
            },
            [weak, transformer](double shown) {
                const auto model = weak.lock();
                if (!model) return;
                using Action = typename TWGenericSliderViewModel<T>::SliderAction;
                model->sliderAction(Action::setValue(transformer->inverse(P::make(shown))));
            });
        auto editing = [weak](bool begins) {
            const auto model = weak.lock();
            if (!model) return;
            using Action = typename TWGenericSliderViewModel<T>::SliderAction;
            model->sliderAction(begins ? Action::startEditing() : Action::endEditing());
        };
        return ZRVistaformControls::ValueConfiguration(std::move(value), {std::min(a, b), std::max(a, b)},
                                                       P::doubleValue(viewModel->neutralValue), std::move(editing));
    }

    static ZRVistaformControls::ValueConfiguration makeConfiguration(const std::shared_ptr<TWGenericSliderViewModel<T>>& viewModel) {
        return makeConfiguration(viewModel, TWValueTransformerIdentity<T>::makeDefault());
    }

    static ZRVistaformControls::ValueConfiguration makeSignChangedConfiguration(const std::shared_ptr<TWGenericSliderViewModel<T>>& viewModel) {
        return makeConfiguration(viewModel, std::make_shared<const TWValueTransformerSignChange<T>>());
    }
};

} // namespace ZRTonewrightUI
