/*
 * Makes the electronic drummer's pickers on demand and connects their interactors to the
 * dispatcher. The constructor reaches them through the same accessors the pages use later, so its
 * registration calls also fill the cached members. The pages therefore show view models whose
 * interactors already receive messages. The systems and perc pickers share one helper and one
 * type, while the accents picker is of another type, with its own factory call and its own
 * registration loop.
 */
#include "editors/drummers/electronic/TWElectronicDrummerEditorFactoryV2.hpp"

#include "core/TWCharacterIDs.hpp"
#include "performer/TWPlayerParameterIDs.hpp"
#include "performer/TWVariationInstrument.hpp"

namespace ZRTonewrightUI {

namespace {

namespace IDs = ZRTonewrightCore::TWParameterIDs::ElectronicDrummerV2;
namespace Patterns = ZRTonewrightCore::TWCharacterIDs::ElectronicDrummerV2;

} // namespace

TWElectronicDrummerEditorFactoryV2::TWElectronicDrummerEditorFactoryV2(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter)
    : TWKitPiecePlayerEditorFactoryBase(std::move(datasource), std::move(dispatcher), std::move(editorAreaPickerViewModel),
                                        std::move(accessibilityFormatter), std::string(IDs::phraseVariation)) {
    // Written with this-> because the constructor parameter of the same name hides the accessor,
    // and that parameter was already moved into the base class. The accessors are called here in
    // the body since the optional members they fill do not exist until the base constructor has
    // finished.
    this->dispatcher()->register_(phraseVariationSliderInteractor());
    registerPicker(systemsVariationPicker());
    registerPicker(percVariationPicker());
    // A follow picker is not a TWVariation::Picker, so its interactors are registered one by one.
    // The loop runs over the cached member, which stays in place for as long as the factory does.
    for (const auto& receiver : accentsVariationPicker().interactors) this->dispatcher()->register_(receiver);
}

// The constructor does the registering, so the factory returned here is already connected and
// needs no further set-up call.
std::shared_ptr<TWElectronicDrummerEditorFactoryV2> TWElectronicDrummerEditorFactoryV2::make(
    std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter) {
    return std::make_shared<TWElectronicDrummerEditorFactoryV2>(std::move(datasource), std::move(dispatcher),
                                                                std::move(editorAreaPickerViewModel),
                                                                std::move(accessibilityFormatter));
}

// Passes the mutable member as the place to keep the picker, which lets a const accessor fill it.
// The parameter ID, the patterns and the instrument group describe one row and must be changed
// together.
const TWVariation::Picker& TWElectronicDrummerEditorFactoryV2::systemsVariationPicker() const {
    return groupPicker(systemsVariationPicker_, IDs::systemVariation, Patterns::systemVariationPatterns,
                                 TWVariationInstrument::electronicDrummerGroupB());
}

const TWVariation::Picker& TWElectronicDrummerEditorFactoryV2::percVariationPicker() const {
    return groupPicker(percVariationPicker_, IDs::percVariation, Patterns::percVariationPatterns,
                                 TWVariationInstrument::electronicDrummerGroupC());
}

// Without the check, a second read would build another picker whose interactors were never
// registered, and the page would show view models that miss the host's changes. The returned
// reference points into this factory and must not outlive it.
const TWVariation::FollowPicker& TWElectronicDrummerEditorFactoryV2::accentsVariationPicker() const {
    if (!accentsVariationPicker_) {
        // Takes a whole set of parameter keys where the other two pickers take a single ID, and
        // the lanes of group A.
        accentsVariationPicker_ = TWVariation::PickerFactory{datasource()}.makeFollowPicker(
            TWVariation::FollowPickerParameterKeys::electronicDrummerV2(),
            groupLanes(TWVariationInstrument::electronicDrummerGroupA()));
    }
    return *accentsVariationPicker_;
}

} // namespace ZRTonewrightUI
