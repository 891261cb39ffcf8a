#pragma once
// A two-state button bound to a Bool parameter. Its action exists from the first all-values
// message on; a press writes the negation of what the button shows, as one setValue.

#include <memory>
#include <string>

#include "binding/TWParameterIDsReceiver.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

class TWGenericButtonInteractor : public TWWritableParameterIDsReceiver,
                                  public std::enable_shared_from_this<TWGenericButtonInteractor> {
    struct Token {};

public:
    TWGenericButtonInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                              std::shared_ptr<TWButtonViewModel> viewModel, std::string parameterID);
    static std::shared_ptr<TWGenericButtonInteractor> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                           std::shared_ptr<TWButtonViewModel> viewModel,
                                                           std::string parameterID);

    // Replaces the view model's action, then refreshes.
    virtual void installAction();
    void valueDidChange(const std::string& parameterID) override;
    void allValuesDidChange() override { installAction(); }
    // Absent or not a Bool shows off.
    virtual void refresh();

    const std::shared_ptr<TWButtonViewModel>& viewModel() const { return viewModel_; }

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWButtonViewModel> viewModel_;
    std::string parameterID_;
};

} // namespace ZRTonewrightUI
