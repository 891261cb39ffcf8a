/*
 * Shows the datasource's text for one parameter in the view model and writes edits back through an
 * action stored in that same model.
 */
#include "performer/TWDemoStringParameter.hpp"

#include "binding/TWValueReading.hpp"

namespace ZRTonewrightUI {

TWDemoStringParameterInteractor::TWDemoStringParameterInteractor(
    Token, std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWDemoStringParameterViewModel> viewModel,
    std::string parameterID)
    : TWParameterIDsReceiver({parameterID}), datasource_(std::move(datasource)), viewModel_(std::move(viewModel)),
      parameterID_(std::move(parameterID)) {}

std::shared_ptr<TWDemoStringParameterInteractor> TWDemoStringParameterInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWDemoStringParameterViewModel> viewModel,
    std::string parameterID) {
    return std::make_shared<TWDemoStringParameterInteractor>(Token{}, std::move(datasource), std::move(viewModel),
                                                             std::move(parameterID));
}

void TWDemoStringParameterInteractor::allValuesDidChange() {
    // weak_from_this is empty inside the constructor, so this can't move there. A strong capture
    // would form a cycle, since this object owns the view model that stores the action.
    std::weak_ptr<TWDemoStringParameterInteractor> weakSelf = weak_from_this();
    viewModel_->action.set([weakSelf](const std::string& text) {
        if (auto self = weakSelf.lock()) self->datasource_->setValue(base::AnyValue(text), self->parameterID_);
    });
    refresh();
}

void TWDemoStringParameterInteractor::refresh() {
    auto text = readAs<std::string>(datasource_->value(parameterID_));
    // The test is on the optional and not on its length, so an empty string that was read stays
    // empty text instead of becoming the placeholder.
    viewModel_->value.set(text ? std::move(*text) : std::string(TWDemoStringParameterViewModel::placeholder));
}

} // namespace ZRTonewrightUI
