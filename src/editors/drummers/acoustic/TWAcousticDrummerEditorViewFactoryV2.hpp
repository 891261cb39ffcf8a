#pragma once
// The acoustic drummer's page area: the main page (systems and accents rows beside the fills and
// swing panel), the details page (ghost notes and three menus beside the groove panel), the
// manual-pattern page and the generic page. Every control binds the editor factory's view models
// and interactors; the page builders keep the factories alive while the page area lives.

#include <memory>

#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWAcousticDrummerEditorFactoryV2;
class TWManualModeFactory;

struct TWAcousticDrummerEditorViewFactoryV2 {
    std::shared_ptr<TWAcousticDrummerEditorFactoryV2> factory;
    TWCharacterCommonEditorViewFactory commonViewFactory;
    TWCharacterDemoEditorViewFactory demoViewFactory;
    std::shared_ptr<TWManualModeFactory> manualModeFactory;

    // Slots: main, details, manual pattern, generic, then two empty ones.
    TWEditorAreaView makeView() const;

    ui::View mainPage() const;
    ui::View detailsPage() const;
    // The rows' cells, as the main page places them.
    ui::View systemsButtons() const;
    ui::View systemsPicker() const;
    ui::View accentsButtons() const;
    ui::View accentsPicker() const;
    ui::View brushToggle() const;
    // The details page's controls.
    ui::View ghostNotesKnob() const;
    ui::View snareMenu() const;
    ui::View percussionMenu() const;
    ui::View rightHandMenu() const;
};

} // namespace ZRTonewrightUI
