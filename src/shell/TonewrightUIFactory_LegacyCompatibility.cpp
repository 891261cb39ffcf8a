/*
 * Builds the notice with two callbacks, the first asking the datasource to convert the region to
 * MIDI, the second to update the legacy region.
 */
#include "shell/TonewrightUIFactory_LegacyCompatibility.hpp"

#include "shell/TWLegacyCompatibilityView.hpp"

namespace ZRTonewrightUI {

TonewrightUIFactory_LegacyCompatibility::TonewrightUIFactory_LegacyCompatibility(
    Token, std::shared_ptr<TonewrightUIDatasource> datasource)
    : datasource_(std::move(datasource)) {}

std::shared_ptr<TonewrightUIFactory_LegacyCompatibility> TonewrightUIFactory_LegacyCompatibility::make(
    std::shared_ptr<TonewrightUIDatasource> datasource) {
    // Shared ownership from the start is what gives view a weak pointer that can be locked.
    return std::make_shared<TonewrightUIFactory_LegacyCompatibility>(Token{}, std::move(datasource));
}

TonewrightUIFactory::ContentView TonewrightUIFactory_LegacyCompatibility::view() const {
    std::weak_ptr<const TonewrightUIFactory_LegacyCompatibility> weakSelf = weak_from_this();
    return TWLegacyCompatibilityView{
        [weakSelf] {
            // The lock keeps the factory and its datasource alive until the call returns, even if
            // the host drops its last reference during it.
            if (auto self = weakSelf.lock()) self->datasource_->convertRegionToMIDI();
        },
        [weakSelf] {
            if (auto self = weakSelf.lock()) self->datasource_->updateLegacyRegion();
        },
    };
}

} // namespace ZRTonewrightUI
