#pragma once
// The synth chord stabs' details page: the phrasing menu and the note-length and strum knobs over
// the "Phrase Variation" headline and the fills and rhythm scrubbers, beside the groove panel.
// Every control binds the details factory's view models and interactors.

#include <memory>

#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWSynthChordStabsEditorFactoryDetails;

struct TWSynthChordStabsEditorViewFactoryDetails {
    std::shared_ptr<TWSynthChordStabsEditorFactoryDetails> factory;
    TWCharacterCommonEditorViewFactory commonViewFactory;

    ui::View makeView() const;

    // The page's rows, as its layout places them.
    ui::View topRow() const;
    ui::View bottomRow() const;
    // The controls.
    ui::View phrasingMenu() const;
    ui::View noteLengthKnob() const;
    ui::View strumKnob() const;
    ui::View fillsScrubber() const;
    ui::View rhythmScrubber() const;
};

} // namespace ZRTonewrightUI
