#pragma once
// The acoustic piano's page area: the main page (the hand icons and the variation picker over the
// hand-position slider and the four hand menus, beside the fills and swing panel), the details
// page (the grace-notes knob over the character's additional menu, beside the groove panel), the
// manual-pattern page and the generic page. Every control binds the editor factory's view models
// and interactors; the page builders keep the factories alive while the page area lives.

#include <memory>

#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWAcousticPianoEditorFactoryV2;
class TWManualModeFactory;

struct TWAcousticPianoEditorViewFactoryV2 {
    std::shared_ptr<TWAcousticPianoEditorFactoryV2> factory;
    TWCharacterCommonEditorViewFactory commonViewFactory;
    TWCharacterDemoEditorViewFactory demoViewFactory;
    std::shared_ptr<TWManualModeFactory> manualModeFactory;

    // Slots: main, details, manual pattern, generic, then two empty ones.
    TWEditorAreaView makeEditorAreaView() const;

    ui::View mainPage() const;
    ui::View detailsPage() const;
    // The piano's own controls; the hand controls are the keyboard players' shared views.
    ui::View variationPicker() const;
    ui::View steadyEighthsToggle() const;
    ui::View graceNotesKnob() const;
    ui::View additionalMenu() const;
};

} // namespace ZRTonewrightUI
