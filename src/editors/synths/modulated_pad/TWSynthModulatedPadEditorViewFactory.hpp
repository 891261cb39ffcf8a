#pragma once
// The synth modulated pad's page area (main, details, envelope, LFO, manual and generic pages, in
// the order the page picker lists them) and its header pair, the complexity and envelope amount
// sliders. It keeps every factory of one editor build alive; its builders only read their view
// models, so a page built again shows the values it had.

#include <memory>

#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorViewFactoryMain.hpp"
#include "editors/synths/envelope/TWSynthEditorViewFactoryEnvelope.hpp"
#include "editors/synths/lfo/TWSynthEditorViewFactoryLFO.hpp"
#include "editors/synths/modulated_pad/TWSynthModulatedPadEditorViewFactoryDetails.hpp"
#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWSynthModulatedPadEditorFactory;
class TWManualModeFactory;

struct TWSynthModulatedPadEditorViewFactory {
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> editorAreaPickerViewModel;
    std::shared_ptr<TWSynthModulatedPadEditorFactory> factory;
    TWCharacterCommonEditorViewFactory commonViewFactory;
    TWPadPlayerEditorViewFactoryMain mainViewFactory;
    TWSynthEditorViewFactoryLFO lfoViewFactory;
    TWSynthEditorViewFactoryEnvelope envelopeViewFactory;
    TWSynthModulatedPadEditorViewFactoryDetails detailsViewFactory;
    TWCharacterDemoEditorViewFactory demoViewFactory;
    std::shared_ptr<TWManualModeFactory> manualModeFactory;

    TWEditorAreaView makeView() const;
    // "Complexity" and "Amount": the envelope amount stands in the intensity slider's place and
    // keeps its identifier.
    ui::View makeComplexityIntensityView() const;
};

} // namespace ZRTonewrightUI
