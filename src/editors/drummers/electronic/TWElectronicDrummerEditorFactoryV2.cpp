#include "editors/drummers/electronic/TWElectronicDrummerEditorFactoryV2.hpp"

#include "core/TWCharacterIDs.hpp"
#include "performer/TWPlayerParameterIDs.hpp"
#include "performer/TWVariationInstrument.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = ZRTonewrightCore::TWParameterIDs::ElectronicDrummerV2;
namespace Patterns = ZRTonewrightCore::TWCharacterIDs::ElectronicDrummerV2;
using Lanes = TWVariation::PickerPatternLaneEnabledConfiguration;

// A group's lanes in the pattern grid run from its third kit piece to its first.
std::vector<TWVariationInstrument> reversed(const std::vector<TWVariationInstrument>& group) {
    return {group.rbegin(), group.rend()};
}

} // namespace

TWElectronicDrummerEditorFactoryV2::TWElectronicDrummerEditorFactoryV2(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
    : datasource_(std::move(datasource)), dispatcher_(std::move(dispatcher)),
      accessibilityFormatter_(std::move(accessibilityFormatter)),
      editorAreaPickerViewModel_(std::move(editorAreaPickerViewModel)) {
    dispatcher_->register_(phraseVariationSliderInteractor());
    for (const auto* picker : {&systemsVariationPicker(), &percVariationPicker()}) {
        for (const auto& receiver : picker->interactors) dispatcher_->register_(receiver);
        dispatcher_->register_(picker->popoverInteractor);
    }
    for (const auto& receiver : accentsVariationPicker().interactors) dispatcher_->register_(receiver);
}

std::shared_ptr<TWElectronicDrummerEditorFactoryV2> TWElectronicDrummerEditorFactoryV2::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter) {
    return std::make_shared<TWElectronicDrummerEditorFactoryV2>(std::move(datasource), std::move(dispatcher),
                                                                std::move(editorAreaPickerViewModel),
                                                                std::move(accessibilityFormatter));
}

const TWVariation::Picker& TWElectronicDrummerEditorFactoryV2::systemsVariationPicker() const {
    if (!systemsVariationPicker_) {
        systemsVariationPicker_ = TWVariation::PickerFactory{datasource_}.makePicker(
            std::string(IDs::systemVariation), std::string(Patterns::systemVariationPatterns),
            Lanes::instruments(reversed(TWVariationInstrument::electronicDrummerGroupB()), datasource_));
    }
    return *systemsVariationPicker_;
}

const TWVariation::Picker& TWElectronicDrummerEditorFactoryV2::percVariationPicker() const {
    if (!percVariationPicker_) {
        percVariationPicker_ = TWVariation::PickerFactory{datasource_}.makePicker(
            std::string(IDs::percVariation), std::string(Patterns::percVariationPatterns),
            Lanes::instruments(reversed(TWVariationInstrument::electronicDrummerGroupC()), datasource_));
    }
    return *percVariationPicker_;
}

const TWVariation::FollowPicker& TWElectronicDrummerEditorFactoryV2::accentsVariationPicker() const {
    if (!accentsVariationPicker_) {
        accentsVariationPicker_ = TWVariation::PickerFactory{datasource_}.makeFollowPicker(
            TWVariation::FollowPickerParameterKeys::electronicDrummerV2(),
            Lanes::instruments(reversed(TWVariationInstrument::electronicDrummerGroupA()), datasource_));
    }
    return *accentsVariationPicker_;
}

const std::shared_ptr<TWElectronicDrummerEditorFactoryV2::SliderViewModel>&
TWElectronicDrummerEditorFactoryV2::phraseVariationSliderViewModel() const {
    // Placeholders until the first all-values message reads the host's range.
    if (!phraseViewModel_) phraseViewModel_ = SliderViewModel::make();
    return phraseViewModel_;
}

const std::shared_ptr<TWElectronicDrummerEditorFactoryV2::SliderInteractor>&
TWElectronicDrummerEditorFactoryV2::phraseVariationSliderInteractor() const {
    if (!phraseInteractor_) {
        phraseInteractor_ = SliderInteractor::make(datasource_, phraseVariationSliderViewModel(),
                                                   std::string(IDs::phraseVariation),
                                                   TWValueTransformerIdentity<double>::makeDefault(), accessibilityFormatter_);
    }
    return phraseInteractor_;
}

} // namespace ZRTonewrightUI
