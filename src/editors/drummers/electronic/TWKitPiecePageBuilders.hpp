#pragma once
// The page builders of the players with nine kit pieces (the electronic drummer and percussion):
// the kit-piece buttons and their rows, the plain picker, the range-slider columns and their row,
// the phrase-variation slider, the details arrangement and the two container pages. They read the
// player's kit-piece objects, its common controls and its phrase-variation slider.

#include <memory>
#include <vector>

#include "binding/TWGenericSliderViewModel.hpp"
#include "editors/drummers/kit_pieces/TWVariationInstrumentObjectsFactory.hpp"
#include "editors/drummers/shared/TWSharedDrummerLayout.hpp"
#include "performer/TWCharacterCommonEditorFactory.hpp"
#include "performer/TWCharacterCommonEditorViewFactory.hpp"
#include "performer/TWVariationPicker.hpp"
#include "performer/TWVariationInstrument.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWKitPiecePageBuilders {
    std::shared_ptr<TWVariationInstrumentObjectsFactory> objectsFactory;
    TWCharacterCommonEditorViewFactory commonViewFactory;

    // The kit piece's mute button at the default glyph size; nothing (no space either) while its
    // glyph has no image.
    ui::View makeInstrumentButton(const TWVariationInstrument& instrument) const;
    ui::View makeInstrumentButtonRow(const std::vector<TWVariationInstrument>& instruments) const;
    // Identified as "variation", with its help identifier.
    static ui::View makeVariationPickerView(const TWVariation::Picker& picker);
    ui::View makeRangeSliderGroup(const TWVariationInstrument& instrument) const;
    ui::View makeRangeSliders(const std::vector<TWVariationInstrument>& instruments) const;
    static ui::View makePhraseVariationSlider(const std::shared_ptr<TWGenericSliderViewModel<double>>& viewModel);
    static ui::View makeDetailsLayout(const std::function<ui::View()>& rangeSliders,
                                      const std::function<ui::View()>& phraseVariationSlider);

    // The three rows beside the fills and swing panel.
    ui::View mainPage(TWSharedDrummerLayout layout) const;
    // The range sliders of the kit pieces and the phrase slider beside the groove panel.
    ui::View detailsPage(std::vector<TWVariationInstrument> instruments,
                         std::shared_ptr<TWGenericSliderViewModel<double>> phraseVariationSliderViewModel) const;
};

} // namespace ZRTonewrightUI
