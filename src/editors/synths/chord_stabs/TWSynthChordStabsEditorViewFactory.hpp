#pragma once
// The synth chord stabs' page area: the main, details, LFO, manual-pattern and generic pages, in
// the order the page picker lists them, then an empty slot. The page builders keep the factories
// alive while the page area lives.

#include <memory>

#include "editors/synths/chord_stabs/TWSynthChordStabsEditorViewFactoryDetails.hpp"
#include "editors/synths/chord_stabs/TWSynthChordStabsEditorViewFactoryMain.hpp"
#include "editors/synths/lfo/TWSynthEditorViewFactoryLFO.hpp"
#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWSynthChordStabsEditorFactory;
class TWManualModeFactory;

struct TWSynthChordStabsEditorViewFactory {
    std::shared_ptr<TWSynthChordStabsEditorFactory> factory;
    TWCharacterCommonEditorViewFactory commonViewFactory;
    TWSynthChordStabsEditorViewFactoryMain mainViewFactory;
    TWSynthEditorViewFactoryLFO lfoViewFactory;
    TWSynthChordStabsEditorViewFactoryDetails detailsViewFactory;
    TWCharacterDemoEditorViewFactory demoViewFactory;
    std::shared_ptr<TWManualModeFactory> manualModeFactory;

    TWEditorAreaView makeView() const;
};

} // namespace ZRTonewrightUI
