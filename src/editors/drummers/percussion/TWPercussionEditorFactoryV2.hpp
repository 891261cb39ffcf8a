#pragma once
// View models and interactors of the percussion player's own controls, for one build of its
// editor: the phrase-variation slider and one plain picker per kit-piece group (the third for
// group C, the second for B, the first for A). Creating the factory registers them with the
// editor's dispatcher in that order; each member is made on first read and kept.

#include <memory>
#include <optional>

#include "editors/drummers/kit_pieces/TWKitPiecePlayerEditorFactoryBase.hpp"

namespace ZRTonewrightUI {

class TWPercussionEditorFactoryV2 final : public TWKitPiecePlayerEditorFactoryBase {
public:
    TWPercussionEditorFactoryV2(std::shared_ptr<TonewrightUIDatasource> datasource,
                                std::shared_ptr<TWMessageDispatcher> dispatcher,
                                std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                                std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    static std::shared_ptr<TWPercussionEditorFactoryV2> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);

    // Group C's picker.
    const TWVariation::Picker& variationPicker3() const;
    // Group B's picker.
    const TWVariation::Picker& variationPicker2() const;
    // Group A's picker.
    const TWVariation::Picker& variationPicker1() const;

private:
    mutable std::optional<TWVariation::Picker> variationPicker3_, variationPicker2_, variationPicker1_;
};

} // namespace ZRTonewrightUI
