/*
 * Carries a selection between a segmented control and an integer parameter through a transformer.
 * A picked position passes through inverse on its way to setValue, and a stored value passes
 * through forward on its way to selectedIndex. The two must undo each other: if forward turns 3
 * into 1, inverse has to turn 1 back into 3, or the selection lands elsewhere after the write.
 */
#include "binding/TWGenericSegmentedControl.hpp"

#include "binding/TWValueReading.hpp"

namespace ZRTonewrightUI {

TWGenericSegmentedControlInteractor::TWGenericSegmentedControlInteractor(
    Token, std::shared_ptr<TonewrightUIDatasource> datasource,
    std::shared_ptr<TWGenericSegmentedControlViewModel> viewModel, TWValueTransformerRef<std::int64_t> transformer,
    std::string parameterID)
    : TWWritableParameterIDsReceiver({parameterID}), datasource_(std::move(datasource)),
      viewModel_(std::move(viewModel)), transformer_(orIdentity(std::move(transformer))),
      parameterID_(std::move(parameterID)) {}

std::shared_ptr<TWGenericSegmentedControlInteractor> TWGenericSegmentedControlInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWGenericSegmentedControlViewModel> viewModel,
    TWValueTransformerRef<std::int64_t> transformer, std::string parameterID) {
    return std::make_shared<TWGenericSegmentedControlInteractor>(Token{}, std::move(datasource), std::move(viewModel),
                                                                 std::move(transformer), std::move(parameterID));
}

void TWGenericSegmentedControlInteractor::installAction() {
    // Weak, because the interactor owns the view model that keeps this lambda.
    std::weak_ptr<TWGenericSegmentedControlInteractor> weakSelf = weak_from_this();
    viewModel_->action = [weakSelf](std::int64_t position) {
        auto self = weakSelf.lock();
        if (!self) return;
        self->datasource_->setValue(base::AnyValue(self->transformer_->inverse(position)), self->parameterID_);
    };
    refresh();
}

void TWGenericSegmentedControlInteractor::valueDidChange(const std::string&) { refresh(); }

void TWGenericSegmentedControlInteractor::refresh() {
    auto value = readAs<std::int64_t>(datasource_->value(parameterID_));
    // Falling back to 0 here would show the first segment as picked.
    if (!value) return;
    viewModel_->selectedIndex.set(transformer_->forward(*value));
}

} // namespace ZRTonewrightUI
