/*
 * Stores one flag and passes it to each provider it makes.
 */
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"

#include "shell/TWProductionUIStateConfigurationProvider.hpp"

namespace ZRTonewrightUI {

TonewrightUIStateConfigurationProviderFactory::TonewrightUIStateConfigurationProviderFactory(bool showGenericPage)
    : showGenericPage_(showGenericPage) {}

// The factory keeps no reference to the provider, which can therefore outlive it.
std::shared_ptr<TWUIStateConfigurationProvider> TonewrightUIStateConfigurationProviderFactory::makeProvider() const {
    return std::make_shared<TWProductionUIStateConfigurationProvider>(showGenericPage_);
}

} // namespace ZRTonewrightUI
