/*
 * Keeps the manual page's state in step with the host and supplies the prompt that goes with it.
 * enableManualMode() only passes the request on; the view model changes later, when a notification
 * reaches refresh() and the state is read again. The page therefore shows what the host holds and
 * not what was asked for.
 */
#include "manual_pattern/TWManualModeEditorInteractor.hpp"

#include <utility>

#include "texts/LocStringsEditorControls.hpp"

namespace ZRTonewrightUI {

std::string TWManualModeEditorViewModel::promptText() const {
    switch (manualModeState.get()) {
    case TWManualModeState::disabledAndFirstUsage: return LocStrings::EditorControls::manualPatternEmptyPatternPrompt();
    case TWManualModeState::disabled: return LocStrings::EditorControls::manualPatternEnableManualModePrompt();
    case TWManualModeState::enabled: return {};
    }
    // Reached only by a value outside the enumerators; each named case returns above.
    return {};
}

TWManualModeEditorInteractor::TWManualModeEditorInteractor(Token,
                                                           std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
                                                           std::shared_ptr<TWManualModeEditorViewModel> viewModel)
    : TWParameterIDsReceiver(TWManualModeStates::enabledFlagOnly()), viewModel_(std::move(viewModel)),
      manualModeDatasource_(std::move(manualModeDatasource)) {}

std::shared_ptr<TWManualModeEditorInteractor> TWManualModeEditorInteractor::make(
    std::shared_ptr<TWManualModeDatasource> manualModeDatasource,
    std::shared_ptr<TWManualModeEditorViewModel> viewModel) {
    return std::make_shared<TWManualModeEditorInteractor>(Token{}, std::move(manualModeDatasource), std::move(viewModel));
}

void TWManualModeEditorInteractor::enableManualMode() {
    // The host's announcement may rebuild the page and release this interactor, so a local
    // reference keeps the data source alive until the call returns.
    auto datasource = manualModeDatasource_;
    datasource->enableManualMode();
}

void TWManualModeEditorInteractor::refresh() {
    using Kind = TWManualModeDatasourceState::Kind;
    // Reads the folded state and not the flag alone, because the flag cannot tell first use from
    // an ordinary off.
    switch (manualModeDatasource_->state().kind) {
    case Kind::firstUsage: viewModel_->manualModeState.set(TWManualModeState::disabledAndFirstUsage); break;
    case Kind::disabled: viewModel_->manualModeState.set(TWManualModeState::disabled); break;
    case Kind::enabled: viewModel_->manualModeState.set(TWManualModeState::enabled); break;
    }
}

} // namespace ZRTonewrightUI
