#pragma once
// The manual page's object graph as plain values: what one build made and the views use. The
// coordinator keeps one of these until the next build replaces it.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "manual_pattern/TWManualModeEditorInteractor.hpp"
#include "manual_pattern/TWManualModeLane.hpp"
#include "manual_pattern/TWManualModeMenuPicker.hpp"
#include "manual_pattern/TWManualModeMoreMenu.hpp"
#include "manual_pattern/TWManualModePageOverview.hpp"

namespace ZRTonewrightUI {

// What a lane's mute button shows and calls; the player's editor owns and registers these, the
// manual page only shows them.
struct TWManualModeLaneObject {
    std::string isEnabledParameterID;
    std::shared_ptr<TWGlyphToggleViewModel> toggleViewModel;
    std::shared_ptr<TWGenericToggleInteractorActions> toggleInteractor;
};

struct TWManualModePage {
    // One entry per lane parameter, in lane order; a lane without a lane object has none.
    std::vector<std::pair<TWManualModeLane, std::optional<TWManualModeLaneObject>>> lanes;
};

struct TWManualModePageOverview {
    std::shared_ptr<TWManualModeMenuPickerViewModel> patternLengthMenuPickerViewModel;
    std::shared_ptr<TWManualModeMenuPickerInteractor> patternLengthMenuPickerInteractor;
    std::shared_ptr<TWManualModePageOverviewInteractor> pageOverviewInteractor;
    std::shared_ptr<TWManualModePageOverviewViewModel> pageOverviewViewModel;
};

struct TWManualModeObjects {
    std::shared_ptr<TWManualModeEditorInteractor> editorInteractor;
    std::shared_ptr<TWManualModeEditorViewModel> editorViewModel;
    std::shared_ptr<TWManualModeMoreMenuInteractor> moreMenuInteractor;
    std::shared_ptr<TWManualModeMoreMenuPresenter> moreMenuPresenter;
    std::shared_ptr<TWManualModeMoreMenuViewModel> moreMenuViewModel;
    TWManualModePageOverview pageOverview;
    std::vector<TWManualModePage> pageObjects;
};

} // namespace ZRTonewrightUI
