#include "editors/drummers/percussion/TWPercussionEditorFactoryV2.hpp"

#include "core/TWCharacterIDs.hpp"
#include "performer/TWPlayerParameterIDs.hpp"
#include "performer/TWVariationInstrument.hpp"
#include "performer/TWVariationPickerFactory.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = ZRTonewrightCore::TWParameterIDs::PercussionDrummerV2;
namespace Patterns = ZRTonewrightCore::TWCharacterIDs::PercussionV2;
using Lanes = TWVariation::PickerPatternLaneEnabledConfiguration;

// A group's picker; its pattern lanes run from the group's third kit piece to its first.
void makeGroupPicker(std::optional<TWVariation::Picker>& slot, const std::shared_ptr<TonewrightUIDatasource>& datasource,
                     std::string_view parameterID, std::string_view patternsKey,
                     const std::vector<TWVariationInstrument>& group) {
    if (slot) return;
    slot = TWVariation::PickerFactory{datasource}.makePicker(
        std::string(parameterID), std::string(patternsKey),
        Lanes::instruments(std::vector<TWVariationInstrument>(group.rbegin(), group.rend()), datasource));
}

} // namespace

TWPercussionEditorFactoryV2::TWPercussionEditorFactoryV2(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)),
      accessibilityFormatter_(std::move(accessibilityFormatter)),
      editorAreaPickerViewModel_(std::move(editorAreaPickerViewModel)) {
    dispatcher_->register_(phraseVariationSliderInteractor());
    for (const auto* picker : {&variationPicker3(), &variationPicker2(), &variationPicker1()}) {
        for (const auto& receiver : picker->interactors) dispatcher_->register_(receiver);
        dispatcher_->register_(picker->popoverInteractor);
    }
}

std::shared_ptr<TWPercussionEditorFactoryV2> TWPercussionEditorFactoryV2::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter) {
    return std::make_shared<TWPercussionEditorFactoryV2>(std::move(datasource), std::move(dispatcher),
                                                         std::move(editorAreaPickerViewModel),
                                                         std::move(accessibilityFormatter));
}

const TWVariation::Picker& TWPercussionEditorFactoryV2::variationPicker3() const {
    makeGroupPicker(variationPicker3_, datasource_, IDs::groupVariationSlider_3, Patterns::variationPatterns3,
                    TWVariationInstrument::percussionGroupC());
    return *variationPicker3_;
}

const TWVariation::Picker& TWPercussionEditorFactoryV2::variationPicker2() const {
    makeGroupPicker(variationPicker2_, datasource_, IDs::groupVariationSlider_2, Patterns::variationPatterns2,
                    TWVariationInstrument::percussionGroupB());
    return *variationPicker2_;
}

const TWVariation::Picker& TWPercussionEditorFactoryV2::variationPicker1() const {
    makeGroupPicker(variationPicker1_, datasource_, IDs::groupVariationSlider_1, Patterns::variationPatterns1,
                    TWVariationInstrument::percussionGroupA());
    return *variationPicker1_;
}

const std::shared_ptr<TWPercussionEditorFactoryV2::SliderViewModel>&
TWPercussionEditorFactoryV2::phraseVariationSliderViewModel() const {
    // Placeholders until the first all-values message reads the host's range.
    if (!phraseViewModel_) phraseViewModel_ = SliderViewModel::make();
    return phraseViewModel_;
}

const std::shared_ptr<TWPercussionEditorFactoryV2::SliderInteractor>&
TWPercussionEditorFactoryV2::phraseVariationSliderInteractor() const {
    if (!phraseInteractor_) {
        phraseInteractor_ = SliderInteractor::make(datasource_, phraseVariationSliderViewModel(),
                                                   std::string(IDs::phraseVariation),
                                                   TWValueTransformerIdentity<double>::makeDefault(), accessibilityFormatter_);
    }
    return phraseInteractor_;
}

} // namespace ZRTonewrightUI
