#pragma once
// The only way the editors make knob groups. Each builder takes a real slider view model whose
// interactor the caller registered; the defaults make a knob without lock that shows its value
// as it is.

#include <memory>
#include <optional>
#include <string>

#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TWValueTransformer.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/knobs/TWGenericKnobGroup.hpp"
#include "controls/knobs/TWKnobGroupStandardView.hpp"
#include "controls/knobs/TWKnobGroupStaticLabelScrubberView.hpp"
#include "controls/knobs/TWKnobLockToggleGlyphGroup.hpp"

namespace ZRTonewrightUI {

struct TWKnobGroupFactory {
    // A new lock that is off and stays off: a knob without lock.
    static std::shared_ptr<TWGenericBooleanViewModel> defaultLockViewModel();
    // The identity of reals.
    static TWValueTransformerRef<double> defaultTransformer();

    // The name is fixed for the group's life.
    static TWKnobGroupStandardView makeStandardKnobGroup(std::string label, std::shared_ptr<TWGenericSliderViewModel<double>> viewModel,
                                                         std::shared_ptr<TWGenericBooleanViewModel> lockViewModel = defaultLockViewModel(),
                                                         TWValueTransformerRef<double> transformer = defaultTransformer(),
                                                         std::optional<TWKnobBottomLabelStrings> bottomLabelStrings = std::nullopt,
                                                         std::string accessibilityIdentifier = {}, double additionalWidth = 0);

    // Never shows captions.
    static TWKnobGroupStaticLabelScrubberView makeStaticLabelScrubberKnobGroup(
        std::string label, std::shared_ptr<TWGenericSliderViewModel<double>> viewModel, ui::Binding<std::string> stringBinding,
        std::string accessibilityIdentifier = {}, std::optional<ZRVistaformControls::ParameterUnit> unit = std::nullopt,
        double additionalWidth = 0);

    static TWKnobLockToggleGlyphGroup<TWEditorControlLabelView> makeLockToggleGlyphKnobGroup(
        std::string title, std::shared_ptr<TWGenericSliderViewModel<double>> viewModel,
        std::shared_ptr<TWGenericBooleanViewModel> lockViewModel, std::shared_ptr<TWGenericToggleInteractorActions> lockController,
        TWValueTransformerRef<double> transformer = defaultTransformer(),
        std::optional<TWKnobBottomLabelStrings> bottomLabelStrings = std::nullopt, std::string accessibilityLockLabel = {},
        std::string accessibilityIdentifier = {});
};

} // namespace ZRTonewrightUI
