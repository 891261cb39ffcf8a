#pragma once
// Holds what the lock popover is made of and makes its view. Each time a view is shown it rebuilds
// the sections from the current player kind; the rows themselves are made once.

#include <memory>

#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Publisher.hpp"
#include "shell/LockButtonPopoverContentViewModelItemsBuilder.hpp"
#include "shell/LockButtonPopoverViewModel.hpp"
#include "ui/ui.hpp"
#include "vistaform/PresentationStyle.hpp"

namespace ZRTonewrightUI {

class LockButtonPopoverContentViewBuilder : public std::enable_shared_from_this<LockButtonPopoverContentViewBuilder> {
    struct Token {};

public:
    LockButtonPopoverContentViewBuilder(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                        std::shared_ptr<LockButtonPopoverViewModel> viewModel,
                                        rx::AnyPublisher<ZRVistaformControls::PresentationStyle> presentationStylePublisher);
    static std::shared_ptr<LockButtonPopoverContentViewBuilder> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<LockButtonPopoverViewModel> viewModel,
        rx::AnyPublisher<ZRVistaformControls::PresentationStyle> presentationStylePublisher);
    virtual ~LockButtonPopoverContentViewBuilder() = default;

    // Made on first use over the same data source, then kept.
    virtual const std::shared_ptr<LockButtonPopoverContentViewModelItemsBuilder>& builder();
    virtual void setBuilder(std::shared_ptr<LockButtonPopoverContentViewModelItemsBuilder> builder);

    virtual void refreshSections();
    // The view keeps this builder alive.
    virtual ui::View makeView();

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<LockButtonPopoverViewModel> viewModel_;
    rx::AnyPublisher<ZRVistaformControls::PresentationStyle> presentationStylePublisher_;
    std::shared_ptr<LockButtonPopoverContentViewModelItemsBuilder> builder_;
};

} // namespace ZRTonewrightUI
