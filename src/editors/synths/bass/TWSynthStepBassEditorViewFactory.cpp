/*
 * Hands the page factories and the editor's model factories on to the shared area builder, and
 * takes the header sliders from the common view factory.
 */
#include "editors/synths/bass/TWSynthStepBassEditorViewFactory.hpp"

#include "editors/synths/bass/TWSynthBassEditorAreaView.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactory.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"

namespace ZRTonewrightUI {

TWEditorAreaView TWSynthStepBassEditorViewFactory::makeView() const {
    // The page builder owns this copy, so it stays usable after this struct is gone.
    const auto details = detailsViewFactory;
    return makeSynthBassEditorAreaView(factory, mainViewFactory, [details] { return details.makeView(); }, slidesViewFactory, lfoViewFactory,
                                       manualModeFactory, demoViewFactory);
}

ui::View TWSynthStepBassEditorViewFactory::makeComplexityIntensityView() const { return commonViewFactory.complexityIntensitySliders(); }

} // namespace ZRTonewrightUI
