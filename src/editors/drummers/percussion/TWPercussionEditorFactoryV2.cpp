/*
 * Supplies the percussion player's phrase slider and its three group pickers. The constructor
 * gives the base class the phrase parameter, then registers the slider and the pickers; reading a
 * picker there for the first time also creates it. The three accessors differ only in what they
 * pass to the base's groupPicker().
 */
#include "editors/drummers/percussion/TWPercussionEditorFactoryV2.hpp"

#include "core/TWCharacterIDs.hpp"
#include "performer/TWPlayerParameterIDs.hpp"
#include "performer/TWVariationInstrument.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = ZRTonewrightCore::TWParameterIDs::PercussionDrummerV2;
namespace Patterns = ZRTonewrightCore::TWCharacterIDs::PercussionV2;

} // namespace

TWPercussionEditorFactoryV2::TWPercussionEditorFactoryV2(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
    : TWKitPiecePlayerEditorFactoryBase(std::move(datasource), std::move(dispatcher), std::move(editorAreaPickerViewModel),
                                        std::move(accessibilityFormatter), std::string(IDs::phraseVariation)) {
    // The constructor's parameter hides the method of the same name and has been moved from, hence
    // the explicit this.
    this->dispatcher()->register_(phraseVariationSliderInteractor());
    // The braces call the accessors from left to right, so all three pickers are made before the
    // first is registered. Their storage belongs to this class and does not exist until the base
    // constructor has finished, so this cannot move there.
    for (const auto* picker : {&variationPicker3(), &variationPicker2(), &variationPicker1()}) registerPicker(*picker);
}

std::shared_ptr<TWPercussionEditorFactoryV2> TWPercussionEditorFactoryV2::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter) {
    return std::make_shared<TWPercussionEditorFactoryV2>(std::move(datasource), std::move(dispatcher),
                                                         std::move(editorAreaPickerViewModel),
                                                         std::move(accessibilityFormatter));
}

// Storage, parameter, patterns and kit pieces must all belong to one group, here 3 with C. The
// storage is mutable, so a const read can fill it.
const TWVariation::Picker& TWPercussionEditorFactoryV2::variationPicker3() const {
    return groupPicker(variationPicker3_, IDs::groupVariationSlider_3, Patterns::variationPatterns3,
                                 TWVariationInstrument::percussionGroupC());
}

const TWVariation::Picker& TWPercussionEditorFactoryV2::variationPicker2() const {
    return groupPicker(variationPicker2_, IDs::groupVariationSlider_2, Patterns::variationPatterns2,
                                 TWVariationInstrument::percussionGroupB());
}

const TWVariation::Picker& TWPercussionEditorFactoryV2::variationPicker1() const {
    return groupPicker(variationPicker1_, IDs::groupVariationSlider_1, Patterns::variationPatterns1,
                                 TWVariationInstrument::percussionGroupA());
}

} // namespace ZRTonewrightUI
