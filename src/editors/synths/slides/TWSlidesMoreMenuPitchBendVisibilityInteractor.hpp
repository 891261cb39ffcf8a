#pragma once
// Whether the slide settings show their pitch-bend rows: only while the host's slide mode is the
// pitch-bend mode. Set on every message for the slide mode and on every all-values message.

#include <functional>
#include <memory>
#include <string>

#include "binding/TWGenericValueUpdateInteractor.hpp"
#include "binding/TWMessageReceiver.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"

namespace ZRTonewrightUI {

class TWSlidesMoreMenuPitchBendVisibilityInteractor final
    : public TWMessageReceiver,
      public std::enable_shared_from_this<TWSlidesMoreMenuPitchBendVisibilityInteractor> {
    struct Token {};

public:
    using Interactor = TWGenericUpdateProviderInteractor<bool, TWGenericBooleanViewModel>;

    TWSlidesMoreMenuPitchBendVisibilityInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                  std::shared_ptr<TWGenericBooleanViewModel> viewModel);
    // The rule holds the receiver weakly, so it is made here only.
    static std::shared_ptr<TWSlidesMoreMenuPitchBendVisibilityInteractor> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWGenericBooleanViewModel> viewModel);
    TWSlidesMoreMenuPitchBendVisibilityInteractor(const TWSlidesMoreMenuPitchBendVisibilityInteractor&) = delete;
    TWSlidesMoreMenuPitchBendVisibilityInteractor& operator=(const TWSlidesMoreMenuPitchBendVisibilityInteractor&) = delete;

    const std::shared_ptr<TWGenericBooleanViewModel>& viewModel() const { return viewModel_; }
    const std::string& parameterID() const { return parameterID_; }
    const std::shared_ptr<Interactor>& interactor() const;
    // False once the receiver is gone, and for a slide mode that is absent or not stored as an integer.
    const std::function<bool()>& isPitchBendModeEnabled() const;

    const TWParameterIDSet& supportedValueDidChangeParameterIDs() const override;
    void valueDidChange(const std::string& parameterID) override;
    void allValuesDidChange() override;

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWGenericBooleanViewModel> viewModel_;
    std::string parameterID_;
    mutable std::shared_ptr<Interactor> interactor_;
    mutable std::function<bool()> isPitchBendModeEnabled_;
};

} // namespace ZRTonewrightUI
