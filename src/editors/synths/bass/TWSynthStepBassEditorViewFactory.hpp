#pragma once
// The synth step bass's view factory: its page area over the shared synth bass pages and its own
// details page, and the header's complexity and intensity sliders.

#include <memory>

#include "editors/synths/bass/TWSynthBassEditorViewFactoryMain.hpp"
#include "editors/synths/bass/TWSynthStepBassEditorViewFactoryDetails.hpp"
#include "editors/synths/lfo/TWSynthEditorViewFactoryLFO.hpp"
#include "editors/synths/slides/TWSynthBassEditorViewFactorySlides.hpp"
#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWSynthBassEditorFactory;
class TWManualModeFactory;

struct TWSynthStepBassEditorViewFactory {
    std::shared_ptr<TWSynthBassEditorFactory> factory;
    TWCharacterCommonEditorViewFactory commonViewFactory;
    TWSynthBassEditorViewFactoryMain mainViewFactory;
    TWSynthEditorViewFactoryLFO lfoViewFactory;
    TWSynthBassEditorViewFactorySlides slidesViewFactory;
    TWSynthStepBassEditorViewFactoryDetails detailsViewFactory;
    TWCharacterDemoEditorViewFactory demoViewFactory;
    std::shared_ptr<TWManualModeFactory> manualModeFactory;

    TWEditorAreaView makeView() const;
    ui::View makeComplexityIntensityView() const;
};

} // namespace ZRTonewrightUI
