/*
 * Builds one set of bound objects per kit piece and keeps them in arrays that share the index of
 * the instrument list. The constructor works in passes: view models first, because the interactors
 * and updaters hold them, then the interactors and updaters, and last the registration with the
 * dispatcher. element() turns a kit piece into its index and hands out the entries found there, so
 * each pass must add exactly one entry per kit piece, in list order.
 */
#include "editors/drummers/kit_pieces/TWVariationInstrumentObjectsFactory.hpp"

#include <algorithm>
#include <stdexcept>

namespace ZRTonewrightUI {

// The dispatcher, list and formatter are moved into members, so the body must use the members and
// not the parameters. The datasource is not kept: each interactor gets a copy.
TWVariationInstrumentObjectsFactory::TWVariationInstrumentObjectsFactory(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::vector<TWVariationInstrument> instruments, std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
    : dispatcher_(std::move(dispatcher)), instruments_(std::move(instruments)),
      accessibilityFormatter_(std::move(accessibilityFormatter)) {
    // element() relies on this check: its fallback index 0 needs an entry to exist.
    if (instruments_.empty()) throw std::invalid_argument("a kit-piece objects factory needs at least one kit piece");
    for (std::size_t i = 0; i < instruments_.size(); ++i) {
        muteButtonViewModels_.push_back(TWGlyphToggleViewModel::make(TWVariationGlyphDescription::empty(), false));
        visibilityStateViewModels_.push_back(TWGenericBooleanViewModel::make(true));
        // Placeholders until the interactor's first refresh reads the host's values and bounds.
        rangeSliderViewModels_.push_back(std::make_shared<RangeViewModel>(0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.001, 0.0,
                                                                          RangeViewModel::SliderActionHandler{}));
    }
    for (std::size_t i = 0; i < instruments_.size(); ++i) {
        // The glyph updater below gets this same view model, so a button's on state and its glyph
        // meet in one object.
        muteButtonInteractors_.push_back(MuteInteractor::make(datasource, muteButtonViewModels_[i],
                                                              &TWGlyphToggleViewModel::state,
                                                              instruments_[i].isEnabledParameterID));
    }
    // These lists hold the same objects as the typed members; a vector of derived pointers does
    // not convert to one of base pointers, so they are filled separately.
    std::vector<std::shared_ptr<TWVariationButtonGroupGlyphUpdater>> glyphUpdaters, visibilityUpdaters;
    for (std::size_t i = 0; i < instruments_.size(); ++i) {
        muteButtonGlyphUpdaters_.push_back(
            std::make_shared<TWVariationInstrumentButtonGlyphUpdater>(instruments_[i], muteButtonViewModels_[i]));
        muteButtonVisibilityUpdaters_.push_back(
            std::make_shared<TWVariationInstrumentButtonVisibilityUpdater>(instruments_[i], visibilityStateViewModels_[i]));
        glyphUpdaters.push_back(muteButtonGlyphUpdaters_.back());
        visibilityUpdaters.push_back(muteButtonVisibilityUpdaters_.back());
    }
    for (std::size_t i = 0; i < instruments_.size(); ++i) {
        rangeSliderInteractors_.push_back(RangeInteractor::make(datasource, rangeSliderViewModels_[i],
                                                                instruments_[i].complexityRangeMinParameterID,
                                                                instruments_[i].complexityRangeMaxParameterID,
                                                                accessibilityFormatter_));
    }
    // This moves the datasource away, so any step that needs it has to come before.
    muteButtonAppearanceInteractor_ = TWVariationInstrumentButtonAppearanceInteractor::make(
        std::move(datasource), std::move(glyphUpdaters), std::move(visibilityUpdaters));
    // Registration waits until every object exists, so an exception while building leaves nothing
    // of this factory with the dispatcher.
    for (const auto& interactor : muteButtonInteractors_) dispatcher_->register_(interactor);
    for (const auto& interactor : rangeSliderInteractors_) dispatcher_->register_(interactor);
}

std::shared_ptr<TWVariationInstrumentObjectsFactory> TWVariationInstrumentObjectsFactory::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::vector<TWVariationInstrument> instruments, std::shared_ptr<const base::NumberFormatter> accessibilityFormatter) {
    return std::make_shared<TWVariationInstrumentObjectsFactory>(std::move(datasource), std::move(dispatcher),
                                                                 std::move(instruments), std::move(accessibilityFormatter));
}

TWVariationInstrumentObjectsFactory::Element TWVariationInstrumentObjectsFactory::element(
    const TWVariationInstrument& instrument) const {
    const auto found = std::find(instruments_.begin(), instruments_.end(), instrument);
    // With three kit pieces, the second gives 1 and an unknown one gives 0, so a wrong lookup
    // shows up as the first kit piece's controls and not as an error.
    const auto i = found == instruments_.end() ? 0 : static_cast<std::size_t>(found - instruments_.begin());
    return {instruments_[i].isEnabledParameterID, muteButtonViewModels_[i], muteButtonInteractors_[i],
            visibilityStateViewModels_[i], rangeSliderViewModels_[i]};
}

} // namespace ZRTonewrightUI
