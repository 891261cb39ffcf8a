#pragma once
// The host's entry to the lock popover, built apart from the editor. Every view it returns shares
// one view model and one set of rows.

#include <memory>

#include "binding/TonewrightUIDatasource.hpp"
#include "rx/Publisher.hpp"
#include "shell/LockButtonPopoverContentViewBuilder.hpp"
#include "ui/ui.hpp"
#include "vistaform/PresentationStyle.hpp"

namespace ZRTonewrightUI {

class TonewrightUIPopoverFactory {
public:
    // Reads nothing from the host yet.
    TonewrightUIPopoverFactory(std::shared_ptr<TonewrightUIDatasource> datasource,
                               rx::AnyPublisher<ZRVistaformControls::PresentationStyle> presentationStylePublisher);
    virtual ~TonewrightUIPopoverFactory() = default;
    TonewrightUIPopoverFactory(const TonewrightUIPopoverFactory&) = delete;
    TonewrightUIPopoverFactory& operator=(const TonewrightUIPopoverFactory&) = delete;

    virtual ui::View lockButtonPopoverContentView();

private:
    std::shared_ptr<LockButtonPopoverContentViewBuilder> viewBuilder_;
};

} // namespace ZRTonewrightUI
