#pragma once
// The synth modulated pad's details page: the strum and velocity knobs over the phrase variation
// scrubber, with the common humanize knob and speed menu in the side panel. Each page built shares
// the factories' view models.

#include <memory>

#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWSynthModulatedPadEditorFactoryDetails;

struct TWSynthModulatedPadEditorViewFactoryDetails {
    std::shared_ptr<TWSynthModulatedPadEditorFactoryDetails> factory;
    TWCharacterCommonEditorViewFactory commonViewFactory;

    ui::View makeView() const;

    // The page's pieces, for the page and its tests.
    ui::View strumKnob() const;
    ui::View velocityKnob() const;
    ui::View phraseVariationScrubber() const;
    ui::View sidePanelRegular() const;
    ui::View sidePanelAlternative() const;
};

} // namespace ZRTonewrightUI
