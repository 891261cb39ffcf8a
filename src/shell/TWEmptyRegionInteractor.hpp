#pragma once
// Keeps the empty-selection prompt's texts in step with the host's editing context (arrange
// region or Tessera cell) and gives its button the host's create-region command. Creating it
// reads nothing.

#include <memory>

#include "binding/TWUpdateableInteractor.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Cancellable.hpp"
#include "shell/TWEmptyRegionViewModel.hpp"

namespace ZRTonewrightUI {

class TWEmptyRegionInteractor : public TWUpdateableInteractor,
                                public std::enable_shared_from_this<TWEmptyRegionInteractor> {
    struct Token {};

public:
    TWEmptyRegionInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                            std::shared_ptr<TWEmptyRegionViewModel> viewModel);
    static std::shared_ptr<TWEmptyRegionInteractor> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                         std::shared_ptr<TWEmptyRegionViewModel> viewModel);

    // Installs the button's action, then refreshes the texts.
    void update() override;
    void refreshTexts();

    const std::shared_ptr<TWEmptyRegionViewModel>& viewModel() const { return viewModel_; }

private:
    void subscribe();

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWEmptyRegionViewModel> viewModel_;
    rx::CancellableSet subscriptions_;
};

} // namespace ZRTonewrightUI
