#pragma once
// A text parameter of the generic page: its view model and the receiver that keeps it current.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "binding/TWParameterIDsReceiver.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Published.hpp"

namespace ZRTonewrightUI {

class TWDemoStringParameterViewModel : public rx::ObservableObject {
public:
    // Shown while the host has no text for the parameter; never written back as text.
    static constexpr std::string_view placeholder = "\xF0\x9F\x85\xBE\xEF\xB8\x8F";

    TWDemoStringParameterViewModel() = default;
    static std::shared_ptr<TWDemoStringParameterViewModel> make() {
        return std::make_shared<TWDemoStringParameterViewModel>();
    }

    rx::Published<std::string> value{this, {}};
    rx::Published<std::function<void(const std::string&)>> action{this, [](const std::string&) {}};
};

// Writes each edit as one setValue of the whole text, without an edit bracket. The write action
// exists from the first all-values message on.
class TWDemoStringParameterInteractor final : public TWParameterIDsReceiver,
                                              public std::enable_shared_from_this<TWDemoStringParameterInteractor> {
    struct Token {};

public:
    TWDemoStringParameterInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                    std::shared_ptr<TWDemoStringParameterViewModel> viewModel, std::string parameterID);
    static std::shared_ptr<TWDemoStringParameterInteractor> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWDemoStringParameterViewModel> viewModel,
        std::string parameterID);

    void valueDidChange(const std::string&) override { refresh(); }
    void allValuesDidChange() override;

    const std::shared_ptr<TWDemoStringParameterViewModel>& viewModel() const { return viewModel_; }

private:
    void refresh();

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWDemoStringParameterViewModel> viewModel_;
    std::string parameterID_;
};

} // namespace ZRTonewrightUI
