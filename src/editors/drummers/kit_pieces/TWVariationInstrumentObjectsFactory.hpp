#pragma once
// Every object that binds the kit pieces of one player to the host: per kit piece its mute
// button's view model and interactor, its visibility, its complexity range slider's view model and
// interactor, and the updaters that give its buttons their glyph from the character's setup. All
// arrays are parallel to the instrument list. Creating the factory registers the mute interactors,
// then the range interactors, with the dispatcher; the caller runs the appearance update and the
// all-values message that are their first reads.

#include <memory>
#include <vector>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericDualSliderInteractor.hpp"
#include "binding/TWGenericDualSliderViewModel.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "editors/drummers/kit_pieces/TWVariationInstrumentButtonAppearance.hpp"
#include "performer/TWVariationInstrument.hpp"

namespace ZRTonewrightUI {

class TWVariationInstrumentObjectsFactory final {
public:
    using MuteInteractor = TWGenericToggleInteractor<TWGlyphToggleViewModel>;
    using RangeViewModel = TWGenericDualSliderViewModel<double>;
    using RangeInteractor = TWGenericDualSliderInteractor<double>;

    // What the views of one kit piece share.
    struct Element {
        std::string isEnabledParameterID;
        std::shared_ptr<TWGlyphToggleViewModel> muteButtonViewModel;
        std::shared_ptr<TWGenericToggleInteractorActions> muteButtonController;
        std::shared_ptr<TWGenericBooleanViewModel> visibilityStateViewModel;
        std::shared_ptr<RangeViewModel> rangeSliderViewModel;
    };

    // Throws std::invalid_argument for an empty list: a lookup falls back to the first kit piece.
    TWVariationInstrumentObjectsFactory(std::shared_ptr<TonewrightUIDatasource> datasource,
                                        std::shared_ptr<TWMessageDispatcher> dispatcher,
                                        std::vector<TWVariationInstrument> instruments,
                                        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    static std::shared_ptr<TWVariationInstrumentObjectsFactory> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::vector<TWVariationInstrument> instruments, std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    TWVariationInstrumentObjectsFactory(const TWVariationInstrumentObjectsFactory&) = delete;
    TWVariationInstrumentObjectsFactory& operator=(const TWVariationInstrumentObjectsFactory&) = delete;

    // The objects of the first kit piece equal to the instrument; of the first kit piece when none is.
    Element element(const TWVariationInstrument& instrument) const;

    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::vector<TWVariationInstrument>& instruments() const { return instruments_; }
    const std::vector<std::shared_ptr<TWGlyphToggleViewModel>>& muteButtonViewModels() const { return muteButtonViewModels_; }
    const std::vector<std::shared_ptr<MuteInteractor>>& muteButtonInteractors() const { return muteButtonInteractors_; }
    const std::vector<std::shared_ptr<TWVariationInstrumentButtonGlyphUpdater>>& muteButtonGlyphUpdaters() const {
        return muteButtonGlyphUpdaters_;
    }
    const std::vector<std::shared_ptr<TWVariationInstrumentButtonVisibilityUpdater>>& muteButtonVisibilityUpdaters() const {
        return muteButtonVisibilityUpdaters_;
    }
    const std::shared_ptr<TWVariationInstrumentButtonAppearanceInteractor>& muteButtonAppearanceInteractor() const {
        return muteButtonAppearanceInteractor_;
    }
    const std::vector<std::shared_ptr<TWGenericBooleanViewModel>>& visibilityStateViewModels() const {
        return visibilityStateViewModels_;
    }
    const std::vector<std::shared_ptr<RangeViewModel>>& rangeSliderViewModels() const { return rangeSliderViewModels_; }
    const std::vector<std::shared_ptr<RangeInteractor>>& rangeSliderInteractors() const { return rangeSliderInteractors_; }
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }

private:
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::vector<TWVariationInstrument> instruments_;
    std::vector<std::shared_ptr<TWGlyphToggleViewModel>> muteButtonViewModels_;
    std::vector<std::shared_ptr<MuteInteractor>> muteButtonInteractors_;
    std::vector<std::shared_ptr<TWVariationInstrumentButtonGlyphUpdater>> muteButtonGlyphUpdaters_;
    std::vector<std::shared_ptr<TWVariationInstrumentButtonVisibilityUpdater>> muteButtonVisibilityUpdaters_;
    std::shared_ptr<TWVariationInstrumentButtonAppearanceInteractor> muteButtonAppearanceInteractor_;
    std::vector<std::shared_ptr<TWGenericBooleanViewModel>> visibilityStateViewModels_;
    std::vector<std::shared_ptr<RangeViewModel>> rangeSliderViewModels_;
    std::vector<std::shared_ptr<RangeInteractor>> rangeSliderInteractors_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
};

} // namespace ZRTonewrightUI
