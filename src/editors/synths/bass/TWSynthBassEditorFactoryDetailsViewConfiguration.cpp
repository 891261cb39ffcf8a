/*
 * Supplies the part of a bass details page that differs between two variants: two knobs, an
 * optional headline and whether a more menu is shown. makeSynthSubBassDetailsViewConfiguration
 * reads one character flag and returns one variant behind their shared base, so the page calls the
 * same methods either way. Both variants take their knob view models from the details factory they
 * hold and add a label, an accessibility identifier and a hint card for each knob.
 */
#include "editors/synths/bass/TWSynthBassEditorFactoryDetailsViewConfiguration.hpp"

#include "binding/TWCharacterValueReading.hpp"
#include "core/TWCharacterIDs.hpp"
#include "texts/LocStringsSynthSubBass.hpp"

namespace ZRTonewrightUI {

namespace Texts = LocStrings::SynthSubBass;

TWControlConfiguration TWSynthSubBassEditorDetailsViewConfiguration::firstKnobItem() const {
    return {.title = Texts::repeatsLabel(), .accessibilityIdentifier = "repeat", .hintcardID = "BDE_151_Repeats"};
}
std::shared_ptr<TWGenericSliderViewModel<double>> TWSynthSubBassEditorDetailsViewConfiguration::firstKnobViewModel() const {
    return factory->repeatsKnobViewModel();
}
TWControlConfiguration TWSynthSubBassEditorDetailsViewConfiguration::secondKnobItem() const {
    return {.title = Texts::tripletsLabel(), .accessibilityIdentifier = "triplets", .hintcardID = "BDE_152_Triplets"};
}
std::shared_ptr<TWGenericSliderViewModel<double>> TWSynthSubBassEditorDetailsViewConfiguration::secondKnobViewModel() const {
    return factory->tripletsKnobViewModel();
}
std::optional<std::string> TWSynthSubBassEditorDetailsViewConfiguration::headline() const { return std::nullopt; }
bool TWSynthSubBassEditorDetailsViewConfiguration::showsMoreMenu() const { return false; }

TWControlConfiguration TWSynthPumpBassEditorDetailsViewConfiguration::firstKnobItem() const {
    return {.title = Texts::pumpAmountLabel(), .accessibilityIdentifier = "pumpAmount", .hintcardID = "BDE_157_PumpAmount"};
}
std::shared_ptr<TWGenericSliderViewModel<double>> TWSynthPumpBassEditorDetailsViewConfiguration::firstKnobViewModel() const {
    return factory->pumpAmountKnobViewModel();
}
TWControlConfiguration TWSynthPumpBassEditorDetailsViewConfiguration::secondKnobItem() const {
    return {.title = Texts::pumpShapeLabel(), .accessibilityIdentifier = "pumpShape", .hintcardID = "BDE_158_PumpShape"};
}
std::shared_ptr<TWGenericSliderViewModel<double>> TWSynthPumpBassEditorDetailsViewConfiguration::secondKnobViewModel() const {
    return factory->pumpShapeKnobViewModel();
}
std::optional<std::string> TWSynthPumpBassEditorDetailsViewConfiguration::headline() const { return Texts::pumpControlsHeadline(); }
// True makes the details page pass its more menu factory on to the menu; with false that page does
// not use the factory.
bool TWSynthPumpBassEditorDetailsViewConfiguration::showsMoreMenu() const { return true; }

std::shared_ptr<const TWSynthBassEditorFactoryDetailsViewConfigurationProtocol> makeSynthSubBassDetailsViewConfiguration(
    const std::shared_ptr<TonewrightUIDatasource>& datasource, std::shared_ptr<TWSynthBassEditorFactoryDetails> factory) {
    // A null datasource is not dereferenced: it gives an empty entry, which the next check treats
    // like a flag that is off.
    const auto entry =
        datasource ? TWCharacterValueReading::entry(*datasource, ZRTonewrightCore::TWCharacterIDs::SynthSubBass::supportsPumping) : std::nullopt;
    // An entry that holds no boolean counts as false through value_or. The factory is moved only
    // in the branch that returns, so it is still intact for the return below.
    if (entry && entry->asBool().value_or(false)) return std::make_shared<const TWSynthPumpBassEditorDetailsViewConfiguration>(std::move(factory));
    return std::make_shared<const TWSynthSubBassEditorDetailsViewConfiguration>(std::move(factory));
}

} // namespace ZRTonewrightUI
