/*
 * Keeps the page picker and the host's page in step in a one-way loop. A click goes through the
 * view model's action to pageSelected(), which writes to the host; the host's publisher then
 * brings the page back into the view model. A region change runs update(), which renews the list
 * of pages and may ask the host for another page. The view model is shared with the views, so the
 * callbacks hold the interactor weakly.
 */
#include "shell/TWEditorAreaInteractor.hpp"

#include <algorithm>

#include "binding/TWWhileAlive.hpp"

namespace ZRTonewrightUI {

TWEditorAreaInteractor::TWEditorAreaInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                               std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource,
                                               std::shared_ptr<TWEditorAreaSegmentedControlViewModel> viewModel,
                                               std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider)
    : datasource_(std::move(datasource)),
      uiStateDataSource_(std::move(uiStateDataSource)),
      viewModel_(std::move(viewModel)),
      uiStateConfigurationProvider_(std::move(uiStateConfigurationProvider)) {}

std::shared_ptr<TWEditorAreaInteractor> TWEditorAreaInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> viewModel,
    std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider) {
    auto interactor = std::make_shared<TWEditorAreaInteractor>(Token{}, std::move(datasource), std::move(uiStateDataSource),
                                                               std::move(viewModel), std::move(uiStateConfigurationProvider));
    // Subscribing comes first so that a page the host publishes in answer to update() is heard.
    // The direct read comes last and sets the starting selection even if the publisher has sent
    // nothing yet.
    interactor->subscribe();
    interactor->update();
    interactor->viewModel_->selectedPage.set(interactor->uiStateDataSource_->currentEditorPage());
    return interactor;
}

void TWEditorAreaInteractor::subscribe() {
    datasource_->regionSelectionDidChange().sink(whileAlive(shared_from_this(), &TWEditorAreaInteractor::update)).store(subscriptions_);
    // A strong pointer here would be kept in the interactor's own subscriptions_, and the
    // interactor would keep itself alive.
    std::weak_ptr<TWEditorAreaInteractor> weakSelf = weak_from_this();
    uiStateDataSource_->editorPagePublisher()
        .sink([weakSelf](TWEditorPage page) {
            if (auto self = weakSelf.lock()) self->viewModel_->selectedPage.set(page);
        })
        .store(subscriptions_);
}

void TWEditorAreaInteractor::update() {
    std::weak_ptr<TWEditorAreaInteractor> weakSelf = weak_from_this();
    // The view model stores this action and the interactor owns the view model, so a strong
    // capture would form a cycle. It is installed before items is set because it is a plain field
    // that notifies nobody: a picker rebuilt for the new items then copies the current action.
    viewModel_->action = [weakSelf](std::int64_t position) {
        if (auto self = weakSelf.lock()) self->pageSelected(position);
    };
    viewModel_->items.set(uiStateConfigurationProvider_->stateConfiguration(datasource_->characterType()));
    // With an empty list the search fails as well, so the main page is requested then too.
    const auto& pages = viewModel_->items.get();
    // The main page reaches the view model only as the host publishes it back.
    if (std::find(pages.begin(), pages.end(), viewModel_->selectedPage.get()) == pages.end()) {
        uiStateDataSource_->setCurrentEditorPage(TWEditorPage::main);
    }
}

void TWEditorAreaInteractor::pageSelected(std::int64_t position) {
    const auto& pages = viewModel_->items.get();
    // With three pages, position 2 gives the last one, while 3 and -1 both give the main page. The
    // sign is tested before the cast, which would turn a negative position into a huge index.
    const bool inList = position >= 0 && position < static_cast<std::int64_t>(pages.size());
    uiStateDataSource_->setCurrentEditorPage(inList ? pages[static_cast<std::size_t>(position)] : TWEditorPage::main);
}

} // namespace ZRTonewrightUI
