/*
 * Sends copy, paste and reset to the datasource and publishes whether pasting is possible. Page
 * commands are first translated into a bit offset and a step count, so the datasource receives a
 * range and not a page number. In the other direction, a clipboard change wakes the interactor,
 * which has the presenter read both flags again.
 */
#include "manual_pattern/TWManualModeMoreMenu.hpp"

#include <utility>

#include "vistaform/SafeSubscript.hpp"

namespace ZRTonewrightUI {

TWManualModeMoreMenuPresenter::TWManualModeMoreMenuPresenter(
    std::shared_ptr<TWManualModeMoreMenuViewModel> viewModel,
    std::shared_ptr<TWManualModePageOverviewViewModel> pageOverviewViewModel,
    std::shared_ptr<const TWManualModeDisplayConfigurationProvider> displayConfigurationProvider,
    std::shared_ptr<TWManualModeMoreMenuDatasource> manualModeMoreMenuDatasource)
    : viewModel_(std::move(viewModel)), pageOverviewViewModel_(std::move(pageOverviewViewModel)),
      displayConfigurationProvider_(std::move(displayConfigurationProvider)),
      manualModeMoreMenuDatasource_(std::move(manualModeMoreMenuDatasource)) {}

void TWManualModeMoreMenuPresenter::copyPattern() { manualModeMoreMenuDatasource_->copyPattern(); }
void TWManualModeMoreMenuPresenter::pastePattern() { manualModeMoreMenuDatasource_->pastePattern(); }
void TWManualModeMoreMenuPresenter::reset() { manualModeMoreMenuDatasource_->resetPattern(); }

// The lookup uses the current page list, so a selection kept from a longer pattern finds nothing:
// with 2 pages, index 1 gives the second page and index 2 gives nullopt. The page is returned by
// value and does not depend on the local configuration.
std::optional<TWManualModeDisplayConfiguration::Page> TWManualModeMoreMenuPresenter::selectedPage() const {
    const auto configuration = displayConfigurationProvider_->displayConfiguration();
    return ZRVistaformControls::safe(configuration.pages, pageOverviewViewModel_->selectedPage.get());
}

// A page with offset 16 and 8 steps is sent as copyPage(16, 8).
void TWManualModeMoreMenuPresenter::copyPage() {
    if (const auto page = selectedPage()) manualModeMoreMenuDatasource_->copyPage(page->bitPatternOffset, page->numberOfSteps);
}

void TWManualModeMoreMenuPresenter::pastePage() {
    if (const auto page = selectedPage()) manualModeMoreMenuDatasource_->pastePage(page->bitPatternOffset, page->numberOfSteps);
}

// Pattern and page are asked about separately, so one entry can be enabled without the other.
void TWManualModeMoreMenuPresenter::update() {
    viewModel_->canPastePattern.set(manualModeMoreMenuDatasource_->canPastePattern());
    viewModel_->canPastePage.set(manualModeMoreMenuDatasource_->canPastePage());
}

TWManualModeMoreMenuInteractor::TWManualModeMoreMenuInteractor(
    Token, std::shared_ptr<TWManualModeMoreMenuPresenterProtocol> presenter,
    std::shared_ptr<TWManualModeMoreMenuDatasource> manualModeMoreMenuDatasource)
    : presenter_(std::move(presenter)), manualModeMoreMenuDatasource_(std::move(manualModeMoreMenuDatasource)) {}

std::shared_ptr<TWManualModeMoreMenuInteractor> TWManualModeMoreMenuInteractor::make(
    std::shared_ptr<TWManualModeMoreMenuPresenterProtocol> presenter,
    std::shared_ptr<TWManualModeMoreMenuDatasource> manualModeMoreMenuDatasource) {
    auto interactor = std::make_shared<TWManualModeMoreMenuInteractor>(Token{}, std::move(presenter),
                                                                       std::move(manualModeMoreMenuDatasource));
    // The interactor stores its own subscription, so a strong capture here could keep it alive for
    // good.
    std::weak_ptr<TWManualModeMoreMenuInteractor> weak = interactor;
    // Kept as a member so that it lasts as long as the interactor. subscriptions_ is declared last
    // and is therefore destroyed before the presenter and datasource pointers are released.
    interactor->subscriptions_.push_back(interactor->manualModeMoreMenuDatasource_->canPasteDidChangePublisher().sink([weak] {
        if (auto alive = weak.lock()) alive->update();
    }));
    return interactor;
}

void TWManualModeMoreMenuInteractor::update() { presenter_->update(); }

} // namespace ZRTonewrightUI
