/*
 * Keeps a boolean view model in step with whether the slide mode is pitch bend. Messages are
 * forwarded to an inner interactor, which gets its result from a rule that reads the stored mode
 * anew on each call. Both the rule and the inner interactor are made on first use, since the rule
 * needs a weak pointer to an object already owned by a shared one.
 */
#include "editors/synths/slides/TWSlidesMoreMenuPitchBendVisibilityInteractor.hpp"

#include "binding/TWValueReading.hpp"
#include "core/TWSynthBassParameterIDs.hpp"

namespace ZRTonewrightUI {

namespace Slides = ZRTonewrightCore::TWParameterIDs::Slides;

TWSlidesMoreMenuPitchBendVisibilityInteractor::TWSlidesMoreMenuPitchBendVisibilityInteractor(
    Token, std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWGenericBooleanViewModel> viewModel)
    : datasource_(std::move(datasource)), viewModel_(std::move(viewModel)), parameterID_(Slides::slideMode) {}

std::shared_ptr<TWSlidesMoreMenuPitchBendVisibilityInteractor> TWSlidesMoreMenuPitchBendVisibilityInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWGenericBooleanViewModel> viewModel) {
    return std::make_shared<TWSlidesMoreMenuPitchBendVisibilityInteractor>(Token{}, std::move(datasource), std::move(viewModel));
}

const std::function<bool()>& TWSlidesMoreMenuPitchBendVisibilityInteractor::isPitchBendModeEnabled() const {
    if (!isPitchBendModeEnabled_) {
        // A strong capture would form a cycle, as this object owns both the rule and the
        // interactor that is given it. A copy of the rule that outlives the object answers false.
        isPitchBendModeEnabled_ = [weak = weak_from_this()] {
            const auto self = weak.lock();
            if (!self) return false;
            // The raw value: the constant is the host's own value for the mode, not a menu position.
            // The pitch-bend mode is 0, so a stored false must not read as it.
            const auto mode = readStoredInteger(self->datasource_->value(self->parameterID_));
            // The first test guards the dereference: an empty result gives false, while a stored
            // integer 0 gives true.
            return mode && *mode == Slides::SlideModeConstants::pitchBend;
        };
    }
    return isPitchBendModeEnabled_;
}

const std::shared_ptr<TWSlidesMoreMenuPitchBendVisibilityInteractor::Interactor>&
TWSlidesMoreMenuPitchBendVisibilityInteractor::interactor() const {
    if (!interactor_) {
        // The slide mode is the sole ID passed on, since the rule reads no other parameter.
        interactor_ = Interactor::make(viewModel_, &TWGenericBooleanViewModel::isOn, isPitchBendModeEnabled(), {parameterID_});
    }
    return interactor_;
}

const TWParameterIDSet& TWSlidesMoreMenuPitchBendVisibilityInteractor::supportedValueDidChangeParameterIDs() const {
    return interactor()->supportedValueDidChangeParameterIDs();
}

void TWSlidesMoreMenuPitchBendVisibilityInteractor::valueDidChange(const std::string& parameterID) {
    interactor()->valueDidChange(parameterID);
}

void TWSlidesMoreMenuPitchBendVisibilityInteractor::allValuesDidChange() { interactor()->allValuesDidChange(); }

} // namespace ZRTonewrightUI
