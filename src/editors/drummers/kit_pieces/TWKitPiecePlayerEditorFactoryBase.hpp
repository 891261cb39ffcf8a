#pragma once
// What the electronic drummer's and the percussion player's editor factories share, both standing
// on the kit pieces: what one build of the editor hands them, the phrase-variation slider, and the
// plain pickers of their kit-piece groups. Each member is made on first read and kept.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "performer/TWVariationInstrument.hpp"
#include "performer/TWVariationLaneEnabled.hpp"
#include "performer/TWVariationPicker.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"

namespace ZRTonewrightUI {

class TWKitPiecePlayerEditorFactoryBase {
public:
    using SliderViewModel = TWGenericSliderViewModel<double>;
    using SliderInteractor = TWGenericSliderInteractor<double>;

    TWKitPiecePlayerEditorFactoryBase(const TWKitPiecePlayerEditorFactoryBase&) = delete;
    TWKitPiecePlayerEditorFactoryBase& operator=(const TWKitPiecePlayerEditorFactoryBase&) = delete;

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }
    const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& editorAreaPickerViewModel() const {
        return editorAreaPickerViewModel_;
    }

    const std::shared_ptr<SliderViewModel>& phraseVariationSliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& phraseVariationSliderInteractor() const;

protected:
    TWKitPiecePlayerEditorFactoryBase(std::shared_ptr<TonewrightUIDatasource> datasource,
                                      std::shared_ptr<TWMessageDispatcher> dispatcher,
                                      std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                                      std::shared_ptr<const base::NumberFormatter> accessibilityFormatter,
                                      std::string phraseVariationParameterID);
    ~TWKitPiecePlayerEditorFactoryBase() = default;

    // The lanes of a group's pattern grid: from the group's third kit piece to its first.
    TWVariation::PickerPatternLaneEnabledConfiguration groupLanes(const std::vector<TWVariationInstrument>& group) const;
    // A group's plain picker, made into `slot` on first read.
    const TWVariation::Picker& groupPicker(std::optional<TWVariation::Picker>& slot, std::string_view parameterID,
                                           std::string_view patternsKey, const std::vector<TWVariationInstrument>& group) const;
    // Registers a plain picker with the dispatcher: its interactors, then its popover's.
    void registerPicker(const TWVariation::Picker& picker) const;

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel_;
    std::string phraseVariationParameterID_;

    mutable std::shared_ptr<SliderViewModel> phraseViewModel_;
    mutable std::shared_ptr<SliderInteractor> phraseInteractor_;
};

} // namespace ZRTonewrightUI
