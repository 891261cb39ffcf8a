/*
 * Builds and keeps the view models and interactors behind a menu and an integer slider, each bound
 * to one parameter ID given at construction. The constructor registers both interactors with the
 * dispatcher, and asking for them pulls in their view models, so those four objects exist once it
 * returns. Later reads hand out the same objects, so the view and the dispatcher work on the same
 * state. The bundle for the view is put together on a later read.
 */
#include "editors/synths/bass/TWSynthBassEditorFactoryMoreMenu.hpp"

#include "binding/TWValueTransformerParameterOffset.hpp"
#include "editors/synths/bass/TWCCTargetMenuItemsProvider.hpp"

namespace ZRTonewrightUI {

TWSynthBassEditorFactoryMoreMenu::TWSynthBassEditorFactoryMoreMenu(std::shared_ptr<TonewrightUIDatasource> datasource,
                                                                   std::shared_ptr<TWMessageDispatcher> dispatcher,
                                                                   std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                                                   std::string targetParameterID, std::string offsetParameterID)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)), accessibilityFormatter_(std::move(accessibilityFormatter)),
      targetParameterID_(std::move(targetParameterID)), offsetParameterID_(std::move(offsetParameterID)) {
    // The getters read the datasource, formatter and parameter IDs from the members, so these
    // calls belong in the body, after the initialiser list has moved the arguments in.
    dispatcher_->register_(offsetInteractor());
    dispatcher_->register_(ccTargetInteractor());
}

std::shared_ptr<TWSynthBassEditorFactoryMoreMenu> TWSynthBassEditorFactoryMoreMenu::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, std::string targetParameterID, std::string offsetParameterID) {
    return std::make_shared<TWSynthBassEditorFactoryMoreMenu>(std::move(datasource), std::move(dispatcher), std::move(accessibilityFormatter),
                                                              std::move(targetParameterID), std::move(offsetParameterID));
}

const std::shared_ptr<TWMenuPickerViewModel>& TWSynthBassEditorFactoryMoreMenu::ccTargetViewModel() const {
    if (!ccTargetViewModel_) ccTargetViewModel_ = TWMenuPickerViewModel::make();
    return ccTargetViewModel_;
}

const std::shared_ptr<TWMenuPickerInteractor>& TWSynthBassEditorFactoryMoreMenu::ccTargetInteractor() const {
    if (!ccTargetInteractor_) {
        // The interactor and its transformer get the same parameter ID and have to stay on the
        // same one, or the offset would be taken for another parameter than the one the menu is
        // bound to.
        ccTargetInteractor_ = TWMenuPickerInteractor::make(
            datasource_, ccTargetViewModel(), targetParameterID_,
            std::make_shared<TWValueTransformerParameterOffsetInt>(datasource_, targetParameterID_), makeCCTargetMenuItems);
    }
    return ccTargetInteractor_;
}

const std::shared_ptr<TWSynthBassEditorFactoryMoreMenu::OffsetViewModel>& TWSynthBassEditorFactoryMoreMenu::offsetViewModel() const {
    if (!offsetViewModel_) offsetViewModel_ = OffsetViewModel::make();
    return offsetViewModel_;
}

const std::shared_ptr<TWSynthBassEditorFactoryMoreMenu::OffsetInteractor>& TWSynthBassEditorFactoryMoreMenu::offsetInteractor() const {
    if (!offsetInteractor_) {
        // The identity transformer leaves the integer as it is, so the slider and the parameter
        // hold the same number.
        offsetInteractor_ = OffsetInteractor::make(datasource_, offsetViewModel(), offsetParameterID_,
                                                   TWValueTransformerIdentity<std::int64_t>::makeDefault(), accessibilityFormatter_);
    }
    return offsetInteractor_;
}

const TWSynthBassDetailsMoreMenuViewModels& TWSynthBassEditorFactoryMoreMenu::moreMenuViewModels() const {
    if (!moreMenuViewModels_) {
        // The same getters feed the bundle, so it shares the objects registered in the
        // constructor. The returned reference points into this factory and is valid only while the
        // factory lives.
        moreMenuViewModels_ = TWSynthBassDetailsMoreMenuViewModels{
            .ccTargetViewModel = ccTargetViewModel(), .ccTargetController = ccTargetInteractor(), .offsetViewModel = offsetViewModel()};
    }
    return *moreMenuViewModels_;
}

} // namespace ZRTonewrightUI
