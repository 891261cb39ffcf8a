/*
 * Connects the page factories and the manual mode and demo factories to the shared synth bass
 * area, and leaves the header sliders to the common view factory.
 */
#include "editors/synths/bass/TWSynthSubBassEditorViewFactory.hpp"

#include "editors/synths/bass/TWSynthBassEditorAreaView.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactory.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"

namespace ZRTonewrightUI {

TWEditorAreaView TWSynthSubBassEditorViewFactory::makeView() const {
    const auto details = detailsViewFactory;
    // The lambda captures the local copy, not this, so building the page later does not need this
    // struct.
    return makeSynthBassEditorAreaView(factory, mainViewFactory, [details] { return details.makeView(); }, slidesViewFactory, lfoViewFactory,
                                       manualModeFactory, demoViewFactory);
}

ui::View TWSynthSubBassEditorViewFactory::makeComplexityIntensityView() const { return commonViewFactory.complexityIntensitySliders(); }

} // namespace ZRTonewrightUI
