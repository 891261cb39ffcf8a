#pragma once
// The views of the controls every player shares, over one player's common factory: the header
// sliders, the main and details side panels in both arrangements, and their single controls for
// editors that lay out their own pages. Each call builds afresh; the state lives in the factory.

#include <memory>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWCharacterCommonEditorFactory;

struct TWCharacterCommonEditorViewFactory {
    std::shared_ptr<TWCharacterCommonEditorFactory> factory;

    ui::View complexityIntensitySliders() const;
    ui::View intensitySliderOnly() const;
    ui::View mainSidePanelRegular() const;
    ui::View mainSidePanelAlternative() const;
    ui::View swingControlsCentered() const;
    ui::View detailsSidePanelRegular() const;
    ui::View detailsSidePanelAlternative() const;
    // With its pull and push labels.
    ui::View feelKnob() const;
    // With its labels where the height allows, else without.
    ui::View feelKnobWithLabels() const;
    ui::View speedMenu() const;
    ui::View dynamicsKnob() const;
    ui::View humanizeKnob() const;

private:
    ui::View makeComplexityIntensitySliders(bool complexityHidden) const;
    ui::View fillAmountKnob() const;
    ui::View fillComplexityKnob() const;
    ui::View swingControls() const;
    ui::View swingKnob() const;
    ui::View swingTypeButton() const;
    ui::View feelKnob(bool withBottomLabels) const;
};

} // namespace ZRTonewrightUI
