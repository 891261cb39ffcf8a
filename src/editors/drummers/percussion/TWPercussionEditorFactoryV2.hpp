#pragma once
// View models and interactors of the percussion player's own controls, for one build of its
// editor: the phrase-variation slider and one plain picker per kit-piece group (the third for
// group C, the second for B, the first for A). Creating the factory registers them with the
// editor's dispatcher in that order; each member is made on first read and kept.

#include <memory>
#include <optional>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "performer/TWVariationPicker.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"

namespace ZRTonewrightUI {

class TWPercussionEditorFactoryV2 final {
public:
    using SliderViewModel = TWGenericSliderViewModel<double>;
    using SliderInteractor = TWGenericSliderInteractor<double>;

    TWPercussionEditorFactoryV2(std::shared_ptr<TonewrightUIDatasource> datasource,
                                std::shared_ptr<TWMessageDispatcher> dispatcher,
                                std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
                                std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    static std::shared_ptr<TWPercussionEditorFactoryV2> make(
        std::shared_ptr<TonewrightUIDatasource> datasource, std::shared_ptr<TWMessageDispatcher> dispatcher,
        std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel,
        std::shared_ptr<const base::NumberFormatter> accessibilityFormatter);
    TWPercussionEditorFactoryV2(const TWPercussionEditorFactoryV2&) = delete;
    TWPercussionEditorFactoryV2& operator=(const TWPercussionEditorFactoryV2&) = delete;

    const std::shared_ptr<TonewrightUIDatasource>& datasource() const { return datasource_; }
    const std::shared_ptr<TWMessageDispatcher>& dispatcher() const { return dispatcher_; }
    const std::shared_ptr<const base::NumberFormatter>& accessibilityFormatter() const { return accessibilityFormatter_; }
    const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& editorAreaPickerViewModel() const {
        return editorAreaPickerViewModel_;
    }

    // Group C's picker.
    const TWVariation::Picker& variationPicker3() const;
    // Group B's picker.
    const TWVariation::Picker& variationPicker2() const;
    // Group A's picker.
    const TWVariation::Picker& variationPicker1() const;
    const std::shared_ptr<SliderViewModel>& phraseVariationSliderViewModel() const;
    const std::shared_ptr<SliderInteractor>& phraseVariationSliderInteractor() const;

private:
    std::shared_ptr<TonewrightUIDatasource> datasource_;
    std::shared_ptr<TWMessageDispatcher> dispatcher_;
    std::shared_ptr<const base::NumberFormatter> accessibilityFormatter_;
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel_;

    mutable std::optional<TWVariation::Picker> variationPicker3_, variationPicker2_, variationPicker1_;
    mutable std::shared_ptr<SliderViewModel> phraseViewModel_;
    mutable std::shared_ptr<SliderInteractor> phraseInteractor_;
};

} // namespace ZRTonewrightUI
