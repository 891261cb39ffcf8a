#pragma once
// What a plain variation picker is made of: the models its views draw and the receivers that keep
// them current. The editor that asks for a picker keeps this bundle, registers every receiver with
// its dispatcher and hands the bundle to the picker view.

#include <memory>
#include <vector>

#include "binding/TWMessageReceiver.hpp"
#include "performer/TWVariationSelection.hpp"
#include "performer/TWVariationViewModels.hpp"

namespace ZRTonewrightUI::TWVariation {

struct Picker {
    std::shared_ptr<LabelGlyphViewModel> labelViewModel;
    std::shared_ptr<PatternViewModel> patternViewModel;
    std::shared_ptr<PickerPopoverVariationsViewModel> popoverVariationsViewModel;
    // The button interactor, then the lane-state interactor.
    std::vector<std::shared_ptr<TWMessageReceiver>> interactors;
    std::shared_ptr<TWGenericVariationSliderInteractor> popoverInteractor;
};

} // namespace ZRTonewrightUI::TWVariation
