/*
 * Turns a region-selection event into a new pair of factories in the root editor's view model. The
 * event runs update, which reads the current kind from the datasource, has the matching pair built
 * and publishes it for the observing views. The datasource, view model and factory factory are
 * used without a check and must not be null.
 */
#include "shell/TWRootEditorViewInteractor.hpp"

#include "binding/TWWhileAlive.hpp"

namespace ZRTonewrightUI {

TWRootEditorViewInteractor::TWRootEditorViewInteractor(Token, std::shared_ptr<TWRootEditorViewModel> viewModel,
                                                       std::shared_ptr<TonewrightUIDatasource> datasource,
                                                       std::shared_ptr<TWCharacterFactoryFactory> factoryFactory)
    : datasource_(std::move(datasource)), viewModel_(std::move(viewModel)), factoryFactory_(std::move(factoryFactory)) {}

// Subscribing is a second step because shared_from_this works only once a shared pointer owns the
// interactor; called from the constructor it would throw std::bad_weak_ptr.
std::shared_ptr<TWRootEditorViewInteractor> TWRootEditorViewInteractor::make(
    std::shared_ptr<TWRootEditorViewModel> viewModel, std::shared_ptr<TonewrightUIDatasource> datasource,
    std::shared_ptr<TWCharacterFactoryFactory> factoryFactory) {
    auto interactor = std::make_shared<TWRootEditorViewInteractor>(Token{}, std::move(viewModel), std::move(datasource),
                                                                   std::move(factoryFactory));
    interactor->subscribe();
    return interactor;
}

void TWRootEditorViewInteractor::subscribe() {
    // The subscription is stored in the interactor itself, so it is held no longer than the
    // interactor lives.
    datasource_->regionSelectionDidChange().sink(whileAlive(shared_from_this(), &TWRootEditorViewInteractor::update)).store(subscriptions_);
}

std::optional<TWCurrentCharacterFactories> TWRootEditorViewInteractor::makeFactories(CharacterType kind) const {
    auto& factories = *factoryFactory_;
    // Switching on the raw value lets kinds without a case of their own reach the default: 13 and
    // 20 both get the modulated pad.
    switch (ZRTonewrightCore::rawValue(kind)) {
    case 0:
    case 1:
    case 2:
    case 3: return std::nullopt;
    case 4: return factories.makeAcousticDrummerFactories();
    case 5: return factories.makeElectronicDrummerFactories();
    case 6: return factories.makeElectricBassFactories();
    case 7: return factories.makeAcousticPianoFactories();
    case 8: return factories.makePadPlayerFactories();
    case 9: return factories.makePercussionFactories();
    case 10: return factories.makeSynthStepBassFactories();
    case 11: return factories.makeSynthSubBassFactories();
    case 12: return factories.makeSynthChordStabsFactories();
    default: return factories.makeSynthModulatedPadFactories();
    }
}

void TWRootEditorViewInteractor::update() {
    // The new pair is built, registered and refreshed while the view model still holds the old
    // one, so the old receivers hear that refresh too; only then is the old pair let go.
    auto factories = makeFactories(datasource_->characterType());
    // An empty result is published as well, so moving to a kind from 0 to 3 clears the previous
    // player's views.
    viewModel_->currentCharacterFactories.set(std::move(factories));
}

} // namespace ZRTonewrightUI
