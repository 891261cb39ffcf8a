#pragma once
// View models and interactors of the electronic drummer's own controls, for one build of its
// editor: the phrase-variation slider and the pickers of its three kit-piece groups (systems for
// group B, perc for group C, the follow picker of the accents for group A). Creating the factory
// registers them with the editor's dispatcher in that order; each member is made on first read
// and kept. The kit pieces' own objects live in the kit-piece objects factory.

#include <memory>
#include <optional>

#include "editors/drummers/kit_pieces/TWKitPiecePlayerEditorFactoryBase.hpp"
#include "performer/TWVariationPickerFactory.hpp"

namespace ZRTonewrightUI {

class TWElectronicDrummerEditorFactoryV2 final : public TWKitPiecePlayerEditorFactoryBase {
public:
    TWElectronicDrummerEditorFactoryV2(std::shared_ptr<TonewrightUIDatasource> datasource,
                                       std::shared_ptr<TWMessageDispatcher> dispatcher,
                                       std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                                       std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    static std::shared_ptr<TWElectronicDrummerEditorFactoryV2> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);

    // Group B's picker.
    const TWVariation::Picker& systemsVariationPicker() const;
    // Group C's picker.
    const TWVariation::Picker& percVariationPicker() const;
    // Group A's picker, which may follow the chords.
    const TWVariation::FollowPicker& accentsVariationPicker() const;

private:
    mutable std::optional<TWVariation::Picker> systemsVariationPicker_, percVariationPicker_;
    mutable std::optional<TWVariation::FollowPicker> accentsVariationPicker_;
};

} // namespace ZRTonewrightUI
