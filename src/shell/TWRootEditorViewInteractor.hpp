#pragma once
// The per-player switch: on every region-selection event, and when the editor is shown, it has
// the character factory factory build the current kind's editor afresh and publishes the pair.
// Nothing is compared with the previous kind or pair. Creating it reads nothing.

#include <memory>

#include "binding/TWUpdateableInteractor.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Cancellable.hpp"
#include "shell/TWCharacterFactoryFactory.hpp"
#include "shell/TWRootEditorViewModel.hpp"

namespace ZRTonewrightUI {

class TWRootEditorViewInteractor : public TWUpdateableInteractor,
                                   public std::enable_shared_from_this<TWRootEditorViewInteractor> {
    struct Token {};

public:
    TWRootEditorViewInteractor(Token, std::shared_ptr<TWRootEditorViewModel> viewModel,
                               std::shared_ptr<TonewrightUIDatasource> datasource,
                               std::shared_ptr<TWCharacterFactoryFactory> factoryFactory);
    static std::shared_ptr<TWRootEditorViewInteractor> make(std::shared_ptr<TWRootEditorViewModel> viewModel,
                                                            std::shared_ptr<TonewrightUIDatasource> datasource,
                                                            std::shared_ptr<TWCharacterFactoryFactory> factoryFactory);

    // Kinds 0 to 3 publish none; 13 and every larger kind the modulated pad.
    void update() override;

    const std::shared_ptr<TWRootEditorViewModel>& viewModel() const { return viewModel_; }
    const std::shared_ptr<TWCharacterFactoryFactory>& factoryFactory() const { return factoryFactory_; }

private:
    void subscribe();
    std::optional<TWCurrentCharacterFactories> makeFactories(CharacterType kind) const;

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWRootEditorViewModel> viewModel_;
    rx::CancellableSet subscriptions_;
    std::shared_ptr<TWCharacterFactoryFactory> factoryFactory_;
};

} // namespace ZRTonewrightUI
