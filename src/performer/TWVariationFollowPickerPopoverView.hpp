#pragma once
// The follow picker's popover: the variation rows and the manual-pattern row, then the follow
// section: the editor's optional extra element, a chord-rhythm switch and a menu of the host's
// tracks to follow. Every choice goes to the controller; the controls show the host's answer.

#include <functional>
#include <memory>
#include <string_view>

#include "binding/TWToggleViewModels.hpp"
#include "performer/TWFollowMenu.hpp"
#include "performer/TWVariationFollowPopoverController.hpp"
#include "performer/TWVariationViewModels.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWVariationFollowPickerPopoverView {
    std::shared_ptr<TWVariation::PickerPopoverVariationsViewModel> variationsViewModel;
    std::shared_ptr<TWGenericBooleanViewModel> manualModeViewModel;
    std::shared_ptr<TWGenericBooleanViewModel> manualModeIsFirstUsageViewModel;
    std::shared_ptr<TWGenericBooleanViewModel> followChordsViewModel;
    std::shared_ptr<TWFollowMenuViewModel> followTrackViewModel;
    std::shared_ptr<TWFollowElementsVisibilityViewModel> followTrackAllowedViewModel;
    std::shared_ptr<TWVariationFollowPopoverControllerProtocol> controller;
    // On while the extra element is shown above the follow section.
    std::shared_ptr<TWGenericBooleanViewModel> additionalViewVisibilityViewModel;
    std::function<ui::View()> additionalView;

    ui::View body(ui::Context& ctx) const;
};

namespace TWVariationFollowPickerPopoverIdentifiers {
inline constexpr std::string_view chordRhythm = "chordRhythmButton";
inline constexpr std::string_view chordRhythmHelp = "BDE_020_VariationsChordRhythmSwitch";
inline constexpr std::string_view followTrack = "followTrack";
inline constexpr std::string_view followTrackHelp = "BDE_021_VariationsTrackPopupMenu";
// The track menu's value that stands for following no track.
inline constexpr std::string_view notFollowingUUID = "";
} // namespace TWVariationFollowPickerPopoverIdentifiers

} // namespace ZRTonewrightUI
