/*
 * Turns one build of the modulated pad's factories into its page area and its header sliders. The
 * pages are passed as builders that run when a page is wanted, while the header pair is put
 * together at once from view models the editor factory already holds.
 */
#include "editors/synths/modulated_pad/TWSynthModulatedPadEditorViewFactory.hpp"

#include "controls/sliders/TWVerticalSliderGroup.hpp"
#include "editors/synths/modulated_pad/TWSynthModulatedPadEditorFactory.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "performer/TWComplexityIntensitySliderGroup.hpp"
#include "texts/LocStringsSynthModulatedPad.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::SynthModulatedPad;

TWVerticalSliderGroup headerSlider(std::shared_ptr<TWGenericSliderViewModel<double>> viewModel, std::string title, std::string identifier,
                                   std::string help) {
    return TWVerticalSliderGroup(std::move(viewModel), TWLockGlyphLabelViewModel::make(std::move(title), false), std::move(identifier),
                                 std::move(help), 0);
}

} // namespace

// Each builder captures its own copy of a sub-factory, or of the shared pointer for the manual
// page, and never this, so the returned view may outlive the struct. The builders are told apart
// by position alone.
TWEditorAreaView TWSynthModulatedPadEditorViewFactory::makeView() const {
    return TWEditorAreaView(
        editorAreaPickerViewModel, [main = mainViewFactory] { return main.makeMainPage(); },
        [details = detailsViewFactory] { return details.makeView(); }, [envelope = envelopeViewFactory] { return envelope.makeView(); },
        [lfo = lfoViewFactory] { return lfo.makeView(); },
        [manual = manualModeFactory] { return ui::View(TWManualModeContainerView{manual->manualModeViewModel()}); },
        [demo = demoViewFactory] { return ui::View(demo.makeParameterListView()); });
}

// The getters return the very view models that the registered interactors were made with; a slider
// given a fresh one would lose its link to the parameter.
ui::View TWSynthModulatedPadEditorViewFactory::makeComplexityIntensityView() const {
    return TWComplexityIntensitySliderGroup(
        headerSlider(factory->envComplexitySliderViewModel(), Texts::labelComplexity(), "complexitySlider", "BDE_015_ComplexitySlider"),
        headerSlider(factory->envAmountSliderViewModel(), Texts::labelAmount(), "intensitySlider", "BDE_159_EnvAmount"), false);
}

} // namespace ZRTonewrightUI
