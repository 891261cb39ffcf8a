#pragma once
// Chooses the container's content from the host's player kind, on every region-selection and
// editor-focus event and whenever the editor is shown. Creating it reads nothing.

#include <memory>

#include "binding/TWUpdateableInteractor.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Cancellable.hpp"
#include "shell/TWContainerViewModelV2.hpp"

namespace ZRTonewrightUI {

class TWContainerViewInteractorV2 : public TWUpdateableInteractor,
                                    public std::enable_shared_from_this<TWContainerViewInteractorV2> {
    struct Token {};

public:
    TWContainerViewInteractorV2(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                std::shared_ptr<TWContainerViewModelV2> viewModel);
    static std::shared_ptr<TWContainerViewInteractorV2> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                             std::shared_ptr<TWContainerViewModelV2> viewModel);

    // Any player, first-generation kinds included, shows the editor; kind 0 the prompt. An
    // unchanged content is not written again, so observers hear nothing.
    void update() override;

    const std::shared_ptr<TWContainerViewModelV2>& viewModel() const { return viewModel_; }

private:
    void subscribe();

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    rx::CancellableSet subscriptions_;
    std::shared_ptr<TWContainerViewModelV2> viewModel_;
};

} // namespace ZRTonewrightUI
