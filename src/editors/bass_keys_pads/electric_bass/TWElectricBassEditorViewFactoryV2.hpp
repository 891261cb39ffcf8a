#pragma once
// The electric bass's page area: the main page (variation picker, the melody, octaves and
// phrasing menus and the lowest-note slider beside the fills and swing panel), the details page
// (two knobs over toggles and scrubbers, in three columns with muting and two without, beside the
// groove panel), the manual-pattern page and the generic page. Every control binds the editor
// factory's view models and interactors.

#include <memory>

#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWDemoParameterViews.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWElectricBassEditorFactoryV2;
class TWManualModeFactory;

struct TWElectricBassEditorViewFactoryV2 {
    std::shared_ptr<TWElectricBassEditorFactoryV2> factory;
    TWCharacterCommonEditorViewFactory commonViewFactory;
    TWCharacterDemoEditorViewFactory demoViewFactory;
    std::shared_ptr<TWManualModeFactory> manualModeFactory;

    // Slots: main, details, manual pattern, generic, then two empty ones.
    TWEditorAreaView makeEditorAreaView() const;

    ui::View mainPage() const;
    ui::View detailsPage() const;
    // The main page's controls.
    ui::View variationPicker() const;
    ui::View melodyMenu() const;
    ui::View octavesMenu() const;
    ui::View phrasingMenu() const;
    ui::View lowestNoteSlider() const;
    // The details page's controls; the columns follow the character's muting at every build.
    ui::View detailsContent() const;
    ui::View deadNotesKnob() const;
    ui::View slidesKnob() const;
    ui::View pickupHitsToggle() const;
    ui::View dynamicMuteToggle() const;
    ui::View alignRootToggle() const;
    ui::View muteOffsetScrubber() const;
    ui::View additionalControl1() const;
    ui::View additionalControl2() const;
};

} // namespace ZRTonewrightUI
