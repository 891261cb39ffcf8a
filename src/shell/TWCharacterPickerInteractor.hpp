#pragma once
// Fills the player picker's view model from the host: the picture on every region-selection
// event, then the character's title and name. It does not read the host when it is made; the
// editor's first display asks it to.

#include <memory>

#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Cancellable.hpp"
#include "shell/TWCharacterPickerViewModelV2.hpp"

namespace ZRTonewrightUI {

class TWCharacterPickerInteractor final {
    struct Token {};

public:
    TWCharacterPickerInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                std::shared_ptr<TWCharacterPickerViewModelV2> viewModel);
    // Subscribes at once to the host's region-selection events.
    static std::shared_ptr<TWCharacterPickerInteractor> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                             std::shared_ptr<TWCharacterPickerViewModelV2> viewModel);

    TWCharacterPickerInteractor(const TWCharacterPickerInteractor&) = delete;
    TWCharacterPickerInteractor& operator=(const TWCharacterPickerInteractor&) = delete;

    // The picture, then both texts.
    void update();
    // The title and the name of the current character; empty without one.
    void refreshLabels();

    const std::shared_ptr<TWCharacterPickerViewModelV2>& viewModel() const { return viewModel_; }

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWCharacterPickerViewModelV2> viewModel_;
    rx::CancellableSet subscriptions_;
};

} // namespace ZRTonewrightUI
