#pragma once
// The host's entry to the legacy-region notice, built apart from the editor. Each read of `view`
// makes a new notice whose buttons reach the host through this factory, held weakly: once the
// host has let the factory go, they do nothing.

#include <memory>

#include "binding/TonewrightUIDatasource.hpp"
#include "shell/TonewrightUIFactory.hpp"

namespace ZRTonewrightUI {

class TonewrightUIFactory_LegacyCompatibility final
    : public TonewrightUIFactory,
      public std::enable_shared_from_this<TonewrightUIFactory_LegacyCompatibility> {
    struct Token {};

public:
    // Reads nothing from the host.
    TonewrightUIFactory_LegacyCompatibility(Token, std::shared_ptr<TonewrightUIDatasource> datasource);
    static std::shared_ptr<TonewrightUIFactory_LegacyCompatibility> make(std::shared_ptr<TonewrightUIDatasource> datasource);

    ContentView view() const override;

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
};

} // namespace ZRTonewrightUI
