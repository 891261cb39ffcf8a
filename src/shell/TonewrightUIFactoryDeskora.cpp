/*
 * Joins the composition root, its view factory and the help access in one object for the host.
 * view takes a fresh tree, attaches the appearance action and puts the help access into the tree's
 * environment. When the tree appears, the action updates five interactors in a fixed order and
 * then has the dispatcher announce all its values.
 */
#include "shell/TonewrightUIFactoryDeskora.hpp"

#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

// viewFactory_ is built from factory_, so factory_ must stay declared before it: members are
// initialised in order of declaration, not in the order written here.
TonewrightUIFactoryDeskora::TonewrightUIFactoryDeskora(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                       std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource,
                                                       std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider,
                                                       ZRVistaformControls::HintcardAccess hintcardAccess)
    : factory_(TWProductionEditorFactoryV2::make(std::move(datasource), std::move(uiStateDataSource),
                                                 std::move(uiStateConfigurationProvider))),
      viewFactory_{factory_}, hintcardAccess_(std::move(hintcardAccess)) {}

std::shared_ptr<TonewrightUIFactoryDeskora> TonewrightUIFactoryDeskora::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TonewrightUIStateDataSource> uiStateDataSource,
    std::shared_ptr<TWUIStateConfigurationProvider> uiStateConfigurationProvider, ZRVistaformControls::HintcardAccess hintcardAccess) {
    // The object must be owned by a shared_ptr for weak_from_this to work in refreshOnAppear. The
    // private Token steers callers to this function while leaving the constructor public, as
    // make_shared needs.
    return std::make_shared<TonewrightUIFactoryDeskora>(Token{}, std::move(datasource), std::move(uiStateDataSource),
                                                        std::move(uiStateConfigurationProvider), std::move(hintcardAccess));
}

TonewrightUIFactory::ContentView TonewrightUIFactoryDeskora::view() const {
    return viewFactory_.makeView()
        .onAppear(refreshOnAppear())
        .environment<ZRVistaformControls::HintcardAccessKey>(hintcardAccess_);
}

std::function<void()> TonewrightUIFactoryDeskora::refreshOnAppear() const {
    // A strong capture would let any tree still in existence keep the whole factory alive.
    return [weak = weak_from_this()] {
        // Each step takes the factory afresh: a step may be the host's last use of it.
        if (auto self = weak.lock()) self->factory_->characterPickerInteractor()->update();
        if (auto self = weak.lock()) self->factory_->containerViewInteractor()->update();
        if (auto self = weak.lock()) self->factory_->emptyRegionInteractor()->update();
        if (auto self = weak.lock()) self->factory_->rootEditorInteractor()->update();
        if (auto self = weak.lock()) self->factory_->editorAreaPickerViewInteractor()->update();
        // Comes last, so receivers are notified after the five updates above have run.
        if (auto self = weak.lock()) self->factory_->regionSelectionDispatcher()->dispatchAllValuesDidChange();
    };
}

} // namespace ZRTonewrightUI
