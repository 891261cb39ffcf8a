#pragma once
// The library's table of the pages each player kind offers, for hosts that need no table of their
// own.

#include <vector>

#include "shell/TonewrightUIStateDataSource.hpp"

namespace ZRTonewrightUI {

class TWProductionUIStateConfigurationProvider : public TWUIStateConfigurationProvider {
public:
    explicit TWProductionUIStateConfigurationProvider(bool showGenericPage);

    bool showGenericPage() const override { return showGenericPage_; }

    // The kind's pages in picker order; the generic page last, for the current players, when
    // showGenericPage is set. Each call returns a list of its own.
    std::vector<TWEditorPage> stateConfiguration(CharacterType characterType) const override;

private:
    const bool showGenericPage_;
};

} // namespace ZRTonewrightUI
