/*
 * Keeps what one build of the editor was given and makes the phrase slider's parts and the group
 * pickers from it on demand. The getters are const yet fill mutable members or the caller's slot,
 * without a lock, so first reads must not run concurrently. Making an interactor or a picker does
 * not register it; pickers reach the dispatcher through registerPicker.
 */
#include "editors/drummers/kit_pieces/TWKitPiecePlayerEditorFactoryBase.hpp"

#include <utility>

#include "performer/TWVariationPickerFactory.hpp"

namespace ZRTonewrightUI {

TWKitPiecePlayerEditorFactoryBase::TWKitPiecePlayerEditorFactoryBase(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter, std::string phraseVariationParameterID)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)),
      accessibilityFormatter_(std::move(accessibilityFormatter)),
      editorAreaPickerViewModel_(std::move(editorAreaPickerViewModel)),
      phraseVariationParameterID_(std::move(phraseVariationParameterID)) {}

const std::shared_ptr<TWKitPiecePlayerEditorFactoryBase::SliderViewModel>&
TWKitPiecePlayerEditorFactoryBase::phraseVariationSliderViewModel() const {
    // Placeholders until the first all-values message reads the host's range.
    if (!phraseViewModel_) phraseViewModel_ = SliderViewModel::make();
    return phraseViewModel_;
}

const std::shared_ptr<TWKitPiecePlayerEditorFactoryBase::SliderInteractor>&
TWKitPiecePlayerEditorFactoryBase::phraseVariationSliderInteractor() const {
    if (!phraseInteractor_) {
        // The view model is fetched through its getter, so the interactor drives the same model
        // the page shows, whichever of the two is read first. The identity transformer passes
        // values through unscaled.
        phraseInteractor_ = SliderInteractor::make(datasource_, phraseVariationSliderViewModel(), phraseVariationParameterID_,
                                                   TWValueTransformerIdentity<double>::makeDefault(), accessibilityFormatter_);
    }
    return phraseInteractor_;
}

TWVariation::PickerPatternLaneEnabledConfiguration TWKitPiecePlayerEditorFactoryBase::groupLanes(
    const std::vector<TWVariationInstrument>& group) const {
    // The reverse iterators build a new, reversed list and leave the group as it is: pieces with
    // keys "0", "1", "2" become lanes "2", "1", "0".
    return TWVariation::PickerPatternLaneEnabledConfiguration::instruments({group.rbegin(), group.rend()}, datasource_);
}

const TWVariation::Picker& TWKitPiecePlayerEditorFactoryBase::groupPicker(std::optional<TWVariation::Picker>& slot,
                                                                          std::string_view parameterID,
                                                                          std::string_view patternsKey,
                                                                          const std::vector<TWVariationInstrument>& group) const {
    // Once the slot is filled, the other arguments are ignored, so a slot must always be paired
    // with the same parameter, patterns key and group. The returned reference points into the slot
    // and lasts only as long as its content.
    if (!slot) {
        slot = TWVariation::PickerFactory{datasource_}.makePicker(std::string(parameterID), std::string(patternsKey),
                                                                  groupLanes(group));
    }
    return *slot;
}

void TWKitPiecePlayerEditorFactoryBase::registerPicker(const TWVariation::Picker& picker) const {
    // No record of earlier registrations is kept here, so a second call hands the same receivers
    // to the dispatcher again.
    for (const auto& receiver : picker.interactors) dispatcher_->register_(receiver);
    dispatcher_->register_(picker.popoverInteractor);
}

} // namespace ZRTonewrightUI
