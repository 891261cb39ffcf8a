#pragma once
// View models and interactors of the electronic drummer's own controls, for one build of its
// editor: the phrase-variation slider and the pickers of its three kit-piece groups (systems for
// group B, perc for group C, the follow picker of the accents for group A). Creating the factory
// registers them with the editor's dispatcher in that order; each member is made on first read
// and kept. The kit pieces' own objects live in the kit-piece objects factory.

#include <memory>
#include <optional>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "performer/TWVariationPicker.hpp"
#include "performer/TWVariationPickerFactory.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"

namespace ZRTonewrightUI {

class TWElectronicDrummerEditorFactoryV2 final {
public:
    using SliderViewModel = TWGenericSliderViewModel<double>;
    using SliderInteractor = TWGenericSliderInteractor<double>;

    TWElectronicDrummerEditorFactoryV2(std::shared_ptr<TonewrightUIDatasource> datasource,
                                       std::shared_ptr<TWMessageDispatcher> dispatcher,
                                       std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                                       std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    static std::shared_ptr<TWElectronicDrummerEditorFactoryV2> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    TWElectronicDrummerEditorFactoryV2(const TWElectronicDrummerEditorFactoryV2&) = delete;
    TWElectronicDrummerEditorFactoryV2& operator=(const TWElectronicDrummerEditorFactoryV2&) = delete;

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }
    const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& editorAreaPickerViewModel() const {
        return editorAreaPickerViewModel_;
    }

    // Group B's picker.
    const TWVariation::Picker& systemsVariationPicker() const;
    // Group C's picker.
    const TWVariation::Picker& percVariationPicker() const;
    // Group A's picker, which may follow the chords.
    const TWVariation::FollowPicker& accentsVariationPicker() const;
    const std::shared_ptr<SliderViewModel>& phraseVariationSliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& phraseVariationSliderInteractor() const;

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel_;

    mutable std::optional<TWVariation::Picker> systemsVariationPicker_, percVariationPicker_;
    mutable std::optional<TWVariation::FollowPicker> accentsVariationPicker_;
    mutable std::shared_ptr<SliderViewModel> phraseViewModel_;
    mutable std::shared_ptr<SliderInteractor> phraseInteractor_;
};

} // namespace ZRTonewrightUI
