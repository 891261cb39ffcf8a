/*
 * Copies the host's current character into the picker's view model. Each region-selection event
 * runs a full update, which sets the picture first and then the texts. The view model is the only
 * output, and the subscription lives as long as the interactor.
 */
#include "shell/TWCharacterPickerInteractor.hpp"

#include "binding/TWCharacterValueReading.hpp"
#include "core/TWCharacterIDs.hpp"

namespace ZRTonewrightUI {

namespace Common = ZRTonewrightCore::TWCharacterIDs::Common;

TWCharacterPickerInteractor::TWCharacterPickerInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                         std::shared_ptr<TWCharacterPickerViewModelV2> viewModel)
    : datasource_(std::move(datasource)), viewModel_(std::move(viewModel)) {}

// Subscribing happens here and not in the constructor, because a weak pointer to the object exists
// only once a shared pointer owns it.
std::shared_ptr<TWCharacterPickerInteractor> TWCharacterPickerInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWCharacterPickerViewModelV2> viewModel) {
    auto interactor = std::make_shared<TWCharacterPickerInteractor>(Token{}, std::move(datasource), std::move(viewModel));
    std::weak_ptr<TWCharacterPickerInteractor> weak = interactor;
    // The interactor owns this subscription, so a strong capture could keep it alive through its
    // own closure. An event that finds it gone does nothing.
    interactor->subscriptions_.insert(interactor->datasource_->regionSelectionDidChange().sink([weak] {
        if (auto self = weak.lock()) self->update();
    }));
    return interactor;
}

void TWCharacterPickerInteractor::update() {
    // Only a character that asks for the upright bass leaves its kind's picture.
    const auto icon = TWCharacterValueReading::rawValue(*datasource_, Common::icon, &Common::makeIcons);
    // The icon wins over the kind: a bass player whose icon is the upright bass gets that picture,
    // while other icons fall back to the kind's table.
    viewModel_->image.set(icon == Common::icons::uprightBass ? TWCharacterPickerImageV2::uprightBassPlayer
                                                            : characterPickerImage(datasource_->characterType()));
    refreshLabels();
}

void TWCharacterPickerInteractor::refreshLabels() {
    const auto forTitle = datasource_->currentCharacter();
    viewModel_->label.set(forTitle ? forTitle->title : std::string());
    const auto forName = datasource_->currentCharacter();
    viewModel_->subLabel.set(forName ? forName->name : std::string());
}

} // namespace ZRTonewrightUI
