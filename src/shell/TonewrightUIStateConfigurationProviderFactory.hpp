#pragma once
// Makes the library's page table for the host to hand back to the editor.

#include <memory>

#include "shell/TonewrightUIStateDataSource.hpp"

namespace ZRTonewrightUI {

class TonewrightUIStateConfigurationProviderFactory {
public:
    explicit TonewrightUIStateConfigurationProviderFactory(bool showGenericPage);
    virtual ~TonewrightUIStateConfigurationProviderFactory() = default;

    // A new TWProductionUIStateConfigurationProvider with the factory's flag on every call.
    virtual std::shared_ptr<TWUIStateConfigurationProvider> makeProvider() const;

private:
    const bool showGenericPage_;
};

} // namespace ZRTonewrightUI
