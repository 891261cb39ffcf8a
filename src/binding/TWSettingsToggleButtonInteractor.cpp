/*
 * Keeps settings rows and the data source in step in both directions. A flip runs the view model's
 * action, which writes the opposite value to the data source; a matching change event then leads
 * to refresh, which is what sets isOn. Both interactors own their data source and view model
 * strongly and are themselves captured weakly.
 */
#include "binding/TWSettingsToggleButtonInteractor.hpp"

#include "binding/TWValueReading.hpp"

namespace ZRTonewrightUI {

TWSettingsToggleButtonParameterIdInteractor::TWSettingsToggleButtonParameterIdInteractor(
    Token, std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWToggleButtonViewModel> viewModel,
    std::string parameterID)
    : datasource_(std::move(datasource)), viewModel_(std::move(viewModel)), parameterID_(std::move(parameterID)) {}

std::shared_ptr<TWSettingsToggleButtonParameterIdInteractor> TWSettingsToggleButtonParameterIdInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWToggleButtonViewModel> viewModel,
    std::string parameterID) {
    // The private Token keeps construction inside make while leaving the constructor public, as
    // make_shared requires.
    auto interactor = std::make_shared<TWSettingsToggleButtonParameterIdInteractor>(
        Token{}, std::move(datasource), std::move(viewModel), std::move(parameterID));
    // Has to follow construction, because weak_from_this gives an empty pointer until a shared_ptr
    // owns the object. Data source and view model must be non-null, as they are used unchecked.
    interactor->subscribe();
    return interactor;
}

void TWSettingsToggleButtonParameterIdInteractor::subscribe() {
    std::weak_ptr<TWSettingsToggleButtonParameterIdInteractor> weakSelf = weak_from_this();
    datasource_->valueDidChange()
        .receiveOnMain()
        .sink([weakSelf](const TWValueDidChangeEvent& event) {
            auto self = weakSelf.lock();
            if (self && event.parameterID == self->parameterID_) self->refresh();
        })
        .store(subscriptions_);
    // Replaces whatever action the view model had, so a view model serves one interactor at a
    // time. A strong capture would form a cycle through the view model; once the interactor is
    // gone, a flip does nothing.
    viewModel_->action = [weakSelf] {
        if (auto self = weakSelf.lock()) self->toggle();
    };
}

void TWSettingsToggleButtonParameterIdInteractor::toggle() {
    // Starts from the stored value, not the row's isOn, which may lag behind because events arrive
    // through the main run loop. Stored true writes false; stored false writes true.
    auto isOn = readAs<bool>(datasource_->value(parameterID_));
    datasource_->setValue(base::AnyValue(isOn ? !*isOn : true), parameterID_);
}

void TWSettingsToggleButtonParameterIdInteractor::refresh() {
    viewModel_->isOn.set(readAs<bool>(datasource_->value(parameterID_)).value_or(false));
}

TWSettingsToggleButtonPropertyInteractor::TWSettingsToggleButtonPropertyInteractor(
    Token, std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWToggleButtonViewModel> viewModel,
    TWDatasourceBoolKeyPath keyPath)
    : datasource_(std::move(datasource)), viewModel_(std::move(viewModel)), keyPath_(keyPath) {}

std::shared_ptr<TWSettingsToggleButtonPropertyInteractor> TWSettingsToggleButtonPropertyInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWToggleButtonViewModel> viewModel,
    TWDatasourceBoolKeyPath keyPath) {
    auto interactor = std::make_shared<TWSettingsToggleButtonPropertyInteractor>(Token{}, std::move(datasource),
                                                                                 std::move(viewModel), keyPath);
    interactor->subscribe();
    return interactor;
}

void TWSettingsToggleButtonPropertyInteractor::subscribe() {
    std::weak_ptr<TWSettingsToggleButtonPropertyInteractor> weakSelf = weak_from_this();
    datasource_->boolPropertyDidChange()
        .receiveOnMain()
        .sink([weakSelf](const TWDatasourceBoolKeyPath& keyPath) {
            if (auto self = weakSelf.lock()) self->propertyDidChange(keyPath);
        })
        .store(subscriptions_);
    viewModel_->action = [weakSelf] {
        auto self = weakSelf.lock();
        if (!self) return;
        // Reads and writes through the same key path, so the flip is based on the property's
        // present value. The row is left untouched here.
        self->keyPath_.write(*self->datasource_, !self->keyPath_.read(*self->datasource_));
    };
}

void TWSettingsToggleButtonPropertyInteractor::propertyDidChange(const TWDatasourceBoolKeyPath& keyPath) {
    // The publisher is shared by the data source's Bool properties, so changes to others are
    // ignored.
    if (keyPath == keyPath_) refresh();
}

void TWSettingsToggleButtonPropertyInteractor::refresh() { viewModel_->isOn.set(keyPath_.read(*datasource_)); }

} // namespace ZRTonewrightUI
