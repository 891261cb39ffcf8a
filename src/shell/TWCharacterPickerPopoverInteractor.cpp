#include "shell/TWCharacterPickerPopoverInteractor.hpp"

#include <atomic>

#include "binding/TWWhileAlive.hpp"

namespace ZRTonewrightUI {

std::shared_ptr<TWCharacterPickerPopoverInteractor> TWCharacterPickerPopoverInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWCharacterPickerPopoverViewModel> viewModel) {
    auto interactor =
        std::make_shared<TWCharacterPickerPopoverInteractor>(Token{}, std::move(datasource), std::move(viewModel));
    interactor->subscribe();
    return interactor;
}

void TWCharacterPickerPopoverInteractor::subscribe() {
    datasource_->regionSelectionDidChange()
        .sink(whileAlive(shared_from_this(), &TWCharacterPickerPopoverInteractor::update))
        .store(subscriptions_);
}

void TWCharacterPickerPopoverInteractor::refresh() {
    const auto current = datasource_->currentCharacter();
    // No current character reads as the empty identifier, which the host is asked about too.
    const std::string identifier = current ? current->identifier : std::string();
    viewModel_->selectedCharacterIdentifier.set(identifier);
    viewModel_->selectedCategoryIdentifier.set(datasource_->categoryIdentifier(identifier));
}

void TWCharacterPickerPopoverInteractor::selectCharacter(const std::string& identifier) {
    std::weak_ptr<TWCharacterPickerPopoverInteractor> weakSelf = weak_from_this();
    // The host may call the completion more than once, and from any thread: only the first call changes.
    auto ran = std::make_shared<std::atomic<bool>>(false);
    datasource_->prepareCharacterChange([weakSelf, identifier, ran] {
        if (ran->exchange(true)) return;
        if (auto self = weakSelf.lock()) self->changeCharacter(identifier);
    });
}

void TWCharacterPickerPopoverInteractor::changeCharacter(const std::string& identifier) {
    // The flag is read now, not at the choice: the user may flip it while the host prepares.
    if (datasource_->keepsKitOnCharacterChange()) {
        datasource_->changeCharacterKeepingKit(identifier);
        return;
    }
    if (datasource_->handlesCharacterChange(identifier)) return;
    datasource_->changeCharacter(identifier);
}

} // namespace ZRTonewrightUI
