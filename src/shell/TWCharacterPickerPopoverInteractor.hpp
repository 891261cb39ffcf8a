#pragma once
// Keeps the style picker's selection in step with the host and carries a choice out through the
// host's three-step change: prepare, then (when the host lets it go ahead) keep the kit, let the
// host take it over, or change the character. The selection never moves on a choice: it follows
// the host's next region-selection event.

#include <memory>
#include <string>

#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Cancellable.hpp"
#include "shell/TWCharacterPickerPopoverInteractorActions.hpp"
#include "shell/TWCharacterPickerPopoverViewModel.hpp"

namespace ZRTonewrightUI {

class TWCharacterPickerPopoverInteractor : public TWCharacterPickerPopoverInteractorActions,
                                           public std::enable_shared_from_this<TWCharacterPickerPopoverInteractor> {
    struct Token {};

public:
    TWCharacterPickerPopoverInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                       std::shared_ptr<TWCharacterPickerPopoverViewModel> viewModel)
        : datasource_(std::move(datasource)), viewModel_(std::move(viewModel)) {}

    // Subscribes to region-selection events; reads nothing yet: the creator calls update() next.
    static std::shared_ptr<TWCharacterPickerPopoverInteractor> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWCharacterPickerPopoverViewModel> viewModel);

    virtual void update() { refresh(); }
    // Returns at once; the change goes on when the host runs the completion, at most once per choice.
    void selectCharacter(const std::string& identifier) override;

    const std::shared_ptr<TWCharacterPickerPopoverViewModel>& viewModel() const { return viewModel_; }

protected:
    virtual void refresh();

private:
    void subscribe();
    void changeCharacter(const std::string& identifier);

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWCharacterPickerPopoverViewModel> viewModel_;
    rx::CancellableSet subscriptions_;
};

} // namespace ZRTonewrightUI
