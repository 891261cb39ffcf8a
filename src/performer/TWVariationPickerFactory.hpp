#pragma once
// The single entry of the variation picker family: each call builds a complete, new bundle over the
// host. Nothing is registered or refreshed here; the editor registers the bundle's receivers.

#include <memory>
#include <string>
#include <vector>

#include "binding/TWMessageReceiver.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "binding/TonewrightUIDatasource.hpp"
#include "performer/TWFollowMenu.hpp"
#include "performer/TWVariationFollowPopoverController.hpp"
#include "performer/TWVariationLaneEnabled.hpp"
#include "performer/TWVariationPicker.hpp"
#include "performer/TWVariationViewModels.hpp"

namespace ZRTonewrightUI::TWVariation {

struct FollowPickerParameterKeys {
    std::string parameterID;
    std::string patternsKey;
    std::string followChordsKey;

    static const FollowPickerParameterKeys& acousticDrummerV2();
    static const FollowPickerParameterKeys& electronicDrummerV2();
    static const FollowPickerParameterKeys& electricBass();
    static const FollowPickerParameterKeys& acousticPiano();
    static const FollowPickerParameterKeys& synth();

    friend bool operator==(const FollowPickerParameterKeys&, const FollowPickerParameterKeys&) = default;
};

struct FollowPicker {
    std::shared_ptr<LabelGlyphViewModel> labelViewModel;
    std::shared_ptr<PatternViewModel> patternViewModel;
    std::shared_ptr<FollowLabelViewModel> followLabelViewModel;
    std::shared_ptr<PickerPopoverVariationsViewModel> popoverVariationsViewModel;
    std::shared_ptr<TWGenericBooleanViewModel> popoverManualModeViewModel;
    std::shared_ptr<TWGenericBooleanViewModel> popoverManualModeIsFirstUsageViewModel;
    std::shared_ptr<TWGenericBooleanViewModel> popoverFollowChordsViewModel;
    std::shared_ptr<TWFollowElementsVisibilityViewModel> popoverFollowTrackAllowedViewModel;
    std::shared_ptr<TWFollowMenuViewModel> popoverFollowTrackViewModel;
    std::shared_ptr<TWVariationFollowPopoverControllerProtocol> popoverController;
    // The button's five receivers, then the popover's six.
    std::vector<std::shared_ptr<TWMessageReceiver>> interactors;
};

struct PickerFactory {
    std::shared_ptr<TonewrightUIDatasource> datasource;

    Picker makePicker(const std::string& parameterID, const std::string& patternsKey,
                      const PickerPatternLaneEnabledConfiguration& patternLaneConfiguration) const;
    FollowPicker makeFollowPicker(const FollowPickerParameterKeys& parameterKeys,
                                  const PickerPatternLaneEnabledConfiguration& patternLaneConfiguration) const;
    // Its parameter follows the kit piece in focus.
    Picker makeAcousticDrummerSystemsPicker() const;
};

} // namespace ZRTonewrightUI::TWVariation
