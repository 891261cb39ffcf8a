/*
 * Creates one content builder at construction and asks it for a view on each call.
 */
#include "shell/TonewrightUIPopoverFactory.hpp"

namespace ZRTonewrightUI {

// The lock view model is made here and handed straight to the builder, so this class keeps no
// handle to it.
TonewrightUIPopoverFactory::TonewrightUIPopoverFactory(
    std::shared_ptr<TonewrightUIDatasource> datasource,
    rx::AnyPublisher<ZRVistaformControls::PresentationStyle> presentationStylePublisher)
    : viewBuilder_(LockButtonPopoverContentViewBuilder::make(std::move(datasource), LockButtonPopoverViewModel::make(),
                                                             std::move(presentationStylePublisher))) {}

ui::View TonewrightUIPopoverFactory::lockButtonPopoverContentView() { return viewBuilder_->makeView(); }

} // namespace ZRTonewrightUI
