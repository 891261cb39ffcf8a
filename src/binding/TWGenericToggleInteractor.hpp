#pragma once
// A Bool parameter shown by a view model's Bool property and switched by a toggle. Every write is
// one setValue without an edit frame. A value that is absent or not a Bool leaves the view model as
// it was, and toggle() then writes nothing.

#include <memory>
#include <string>

#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWParameterIDsReceiver.hpp"
#include "binding/TWValueReading.hpp"
#include "binding/TWViewModelKeyPath.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

template <class VM>
class TWGenericToggleInteractor final : public TWParameterIDsReceiver, public TWGenericToggleInteractorActions {
    struct Token {};

public:
    TWGenericToggleInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<VM> viewModel,
                              TWViewModelKeyPath<VM, bool> property, std::string parameterID)
        : TWParameterIDsReceiver({parameterID}), datasource_(std::move(datasource)), viewModel_(std::move(viewModel)),
          property_(std::move(property)), parameterID_(std::move(parameterID)) {}

    static std::shared_ptr<TWGenericToggleInteractor> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                           std::shared_ptr<VM> viewModel,
                                                           TWViewModelKeyPath<VM, bool> property,
                                                           std::string parameterID) {
        return std::make_shared<TWGenericToggleInteractor>(Token{}, std::move(datasource), std::move(viewModel),
                                                           std::move(property), std::move(parameterID));
    }

    void valueDidChange(const std::string&) override { refresh(); }
    void allValuesDidChange() override { refresh(); }

    void switchOn() override { datasource_->setValue(base::AnyValue(true), parameterID_); }
    void switchOff() override { datasource_->setValue(base::AnyValue(false), parameterID_); }
    // The negation of the host's value, not of what the view shows.
    void toggle() override {
        if (auto isOn = stored()) datasource_->setValue(base::AnyValue(!*isOn), parameterID_);
    }

    const std::shared_ptr<VM>& viewModel() const { return viewModel_; }

private:
    std::optional<bool> stored() const { return readAs<bool>(datasource_->value(parameterID_)); }
    void refresh() {
        if (auto isOn = stored()) property_.set(*viewModel_, *isOn);
    }

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<VM> viewModel_;
    TWViewModelKeyPath<VM, bool> property_;
    std::string parameterID_;
};

} // namespace ZRTonewrightUI
