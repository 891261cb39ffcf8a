#pragma once
// Fills the page picker with the current player kind's pages and keeps its selection in step with
// the host's UI-state data source. A choice is only written to the host; the view model's selected
// page changes when the host publishes a page. Both subscriptions deliver on the host's thread.

#include <cstdint>
#include <memory>

#include "binding/TWUpdateableInteractor.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Cancellable.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"
#include "shell/TonewrightUIStateDataSource.hpp"

namespace ZRTonewrightUI {

class TWEditorAreaInteractor : public TWUpdateableInteractor, public std::enable_shared_from_this<TWEditorAreaInteractor> {
    struct Token {};

public:
    TWEditorAreaInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                           std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource,
                           std::shared_ptr<TWEditorAreaSegmentedControlViewModel> viewModel,
                           std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider);
    // Subscribes to region selection and to the host's page, updates, then takes the host's page.
    static std::shared_ptr<TWEditorAreaInteractor> make(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                        std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource,
                                                        std::shared_ptr<TWEditorAreaSegmentedControlViewModel> viewModel,
                                                        std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider);

    // Installs the picker's action and offers the current kind's pages; asks the host for the main
    // page when the selected one is not among them.
    void update() override;
    // Writes the page at the position to the host; a position outside the pages writes the main page.
    void pageSelected(std::int64_t position);

    const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& viewModel() const { return viewModel_; }

private:
    void subscribe();

    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource_;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> viewModel_;
    std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider_;
    rx::CancellableSet subscriptions_;
};

} // namespace ZRTonewrightUI
