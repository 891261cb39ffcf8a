/*
 * Fills the prompt's view model from the datasource. Once make has subscribed the interactor, a
 * focus change rewrites the two texts, but the button's action is set by update alone, so update
 * has to run before the button does anything.
 */
#include "shell/TWEmptyRegionInteractor.hpp"

#include "binding/TWWhileAlive.hpp"
#include "texts/LocStringsEmptyRegion.hpp"

namespace ZRTonewrightUI {

TWEmptyRegionInteractor::TWEmptyRegionInteractor(Token, std::shared_ptr<TonewrightUIDatasource> datasource,
                                                 std::shared_ptr<TWEmptyRegionViewModel> viewModel)
    : datasource_(std::move(datasource)), viewModel_(std::move(viewModel)) {}

std::shared_ptr<TWEmptyRegionInteractor> TWEmptyRegionInteractor::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWEmptyRegionViewModel> viewModel) {
    auto interactor = std::make_shared<TWEmptyRegionInteractor>(Token{}, std::move(datasource), std::move(viewModel));
    // Subscribing uses shared_from_this, which throws until a shared_ptr owns the object, so the
    // constructor cannot do it.
    interactor->subscribe();
    return interactor;
}

void TWEmptyRegionInteractor::subscribe() {
    datasource_->editorFocusDidChange().sink(whileAlive(shared_from_this(), &TWEmptyRegionInteractor::refreshTexts)).store(subscriptions_);
}

void TWEmptyRegionInteractor::update() {
    // The interactor owns the view model that stores this action; a strong capture would close a
    // cycle and keep both alive.
    std::weak_ptr<TWEmptyRegionInteractor> weakSelf = weak_from_this();
    viewModel_->action = [weakSelf] {
        if (auto self = weakSelf.lock()) self->datasource_->createRegion();
    };
    refreshTexts();
}

void TWEmptyRegionInteractor::refreshTexts() {
    namespace Texts = LocStrings::EmptyRegion;
    if (datasource_->isTesseraFocus()) {
        viewModel_->label.set(Texts::tesseraLabel());
        viewModel_->buttonLabel.set(Texts::tesseraButtonLabel());
    } else {
        viewModel_->label.set(Texts::arrangeLabel());
        viewModel_->buttonLabel.set(Texts::arrangeButtonLabel());
    }
}

} // namespace ZRTonewrightUI
