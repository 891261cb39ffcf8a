#pragma once
// The pad player's page area (the pad page, then the generic page) and its header control, the
// intensity slider alone.

#include <memory>

#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorViewFactoryMain.hpp"
#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWPadPlayerEditorViewFactoryV2 {
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel;
    TWPadPlayerEditorViewFactoryMain mainFactory;
    TWCharacterCommonEditorViewFactory commonViewFactory;
    TWCharacterDemoEditorViewFactory demoViewFactory;

    // Slots: the pad page, the generic page, then four empty ones. The kind offers only these two
    // pages, so the generic page stands at the second position of the picker.
    TWEditorAreaView makeEditorAreaView() const;
    ui::View makeComplexityIntensitySlider() const;
};

} // namespace ZRTonewrightUI
