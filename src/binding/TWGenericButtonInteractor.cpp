/*
 * Connects a button view model to one Bool parameter in both directions. A press goes out through
 * the installed lambda as a setValue, and refresh brings the parameter's state back into isOn. The
 * press itself leaves isOn alone, so the shown state changes in refresh.
 */
#include "binding/TWGenericButtonInteractor.hpp"

#include "binding/TWValueReading.hpp"

namespace ZRTonewrightUI {

TWGenericButtonInteractor::TWGenericButtonInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                     std::shared_ptr<TWButtonViewModel> viewModel,
                                                     std::string parameterID)
    : TWWritableParameterIDsReceiver({parameterID}), datasource_(std::move(datasource)),
      viewModel_(std::move(viewModel)), parameterID_(std::move(parameterID)) {}

std::shared_ptr<TWGenericButtonInteractor> TWGenericButtonInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWButtonViewModel> viewModel,
    std::string parameterID) {
    return std::make_shared<TWGenericButtonInteractor>(Token{}, std::move(datasource), std::move(viewModel),
                                                       std::move(parameterID));
}

void TWGenericButtonInteractor::installAction() {
    // The view model stores this lambda and the interactor owns the view model, so a strong
    // capture would form a cycle. Once the interactor is gone, a press does nothing.
    std::weak_ptr<TWGenericButtonInteractor> weakSelf = weak_from_this();
    viewModel_->action = [weakSelf] {
        auto self = weakSelf.lock();
        if (!self) return;
        self->datasource_->setValue(base::AnyValue(!self->viewModel_->isOn.get()), self->parameterID_);
    };
    refresh();
}

void TWGenericButtonInteractor::valueDidChange(const std::string&) { refresh(); }

void TWGenericButtonInteractor::refresh() {
    viewModel_->isOn.set(readAs<bool>(datasource_->value(parameterID_)).value_or(false));
}

} // namespace ZRTonewrightUI
