#pragma once
// The host's entry to the editor: made once with the host's three objects and its help access;
// each read of `view` builds a new tree over the same composition root. The tree refreshes from
// the host every time it is shown, through this factory held weakly.

#include <memory>

#include "binding/TonewrightUIDatasource.hpp"
#include "shell/TWProductionEditorFactoryV2.hpp"
#include "shell/TWProductionEditorViewFactoryV2.hpp"
#include "shell/TonewrightUIFactory.hpp"
#include "shell/TonewrightUIStateDataSource.hpp"
#include "vistaform/HintcardAccess.hpp"

namespace ZRTonewrightUI {

class TonewrightUIFactoryDeskora final : public TonewrightUIFactory,
                                         public std::enable_shared_from_this<TonewrightUIFactoryDeskora> {
    struct Token {};

public:
    TonewrightUIFactoryDeskora(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                               std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource,
                               std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider,
                               ZRVistaformControls::HintcardAccess hintcardAccess);
    static std::shared_ptr<TonewrightUIFactoryDeskora> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource,
        std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider,
        ZRVistaformControls::HintcardAccess hintcardAccess = {});

    // The whole editor, refreshed from the host each time it appears.
    ContentView view() const override;
    // The appearance action: player picker, container, prompt, root editor, page picker, then
    // every receiver of the region-selection dispatcher. Does nothing once the factory is gone.
    std::function<void()> refreshOnAppear() const;

    const std::shared_ptr<TWProductionEditorFactoryV2>& factory() const { return factory_; }
    const TWProductionEditorViewFactoryV2& viewFactory() const { return viewFactory_; }
    const ZRVistaformControls::HintcardAccess& hintcardAccess() const { return hintcardAccess_; }

private:
    std::shared_ptr<TWProductionEditorFactoryV2> factory_;
    TWProductionEditorViewFactoryV2 viewFactory_;
    ZRVistaformControls::HintcardAccess hintcardAccess_;
};

} // namespace ZRTonewrightUI
