/*
 * Turns the host's player kind into one of two contents and writes it to the shared view model.
 * Both host events lead to update(), which reads the kind afresh from the data source instead of
 * taking it from the event, so it can also be called directly and in any order.
 */
#include "shell/TWContainerViewInteractorV2.hpp"

#include "binding/TWWhileAlive.hpp"

namespace ZRTonewrightUI {

TWContainerViewInteractorV2::TWContainerViewInteractorV2(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                         std::shared_ptr<TWContainerViewModelV2> viewModel)
    : datasource_(std::move(datasource)), viewModel_(std::move(viewModel)) {}

std::shared_ptr<TWContainerViewInteractorV2> TWContainerViewInteractorV2::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWContainerViewModelV2> viewModel) {
    auto interactor = std::make_shared<TWContainerViewInteractorV2>(Token{}, std::move(datasource), std::move(viewModel));
    // Subscribing has to wait until the shared_ptr owns the object: shared_from_this() inside the
    // constructor would throw std::bad_weak_ptr.
    interactor->subscribe();
    return interactor;
}

void TWContainerViewInteractorV2::subscribe() {
    const auto updateSelf = whileAlive(shared_from_this(), &TWContainerViewInteractorV2::update);
    datasource_->regionSelectionDidChange().sink(updateSelf).store(subscriptions_);
    datasource_->editorFocusDidChange().sink(updateSelf).store(subscriptions_);
}

void TWContainerViewInteractorV2::update() {
    const auto wanted = ZRTonewrightCore::rawValue(datasource_->characterType()) != 0 ? TWContainerContentType::editor
                                                                                     : TWContainerContentType::empty;
    if (viewModel_->contentType.get() != wanted) viewModel_->contentType.set(wanted);
}

} // namespace ZRTonewrightUI
