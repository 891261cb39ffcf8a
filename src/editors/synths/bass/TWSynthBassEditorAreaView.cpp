/*
 * Binds the area picker's view model and six page builders into one TWEditorAreaView. Five of the
 * builders are small closures made here around the factories, and the details page builder is
 * passed through as the caller supplied it.
 */
#include "editors/synths/bass/TWSynthBassEditorAreaView.hpp"

#include "editors/synths/bass/TWSynthBassEditorFactory.hpp"
#include "manual_pattern/TWManualModeContainer.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"

namespace ZRTonewrightUI {

TWEditorAreaView makeSynthBassEditorAreaView(const std::shared_ptr<TWSynthBassEditorFactory>& factory,
                                             const TWSynthBassEditorViewFactoryMain& mainViewFactory,
                                             const std::function<ui::View()>& makeDetailsPage,
                                             const TWSynthBassEditorViewFactorySlides& slidesViewFactory,
                                             const TWSynthEditorViewFactoryLFO& lfoViewFactory,
                                             const std::shared_ptr<TWManualModeFactory>& manualModeFactory,
                                             const TWCharacterDemoEditorViewFactory& demoViewFactory) {
    // The pages are told apart by argument position alone, so swapping two builders would still
    // compile and show the wrong page. The view factories are captured by copy and the manual mode
    // factory by shared pointer, which keeps the builders usable after this function returns.
    return TWEditorAreaView(
        factory->editorAreaPickerViewModel(), [mainViewFactory] { return mainViewFactory.makeView(); }, makeDetailsPage,
        [slidesViewFactory] { return slidesViewFactory.makeView(); }, [lfoViewFactory] { return lfoViewFactory.makeView(); },
        [manualModeFactory] { return ui::View(TWManualModeContainerView{manualModeFactory->manualModeViewModel()}); },
        [demoViewFactory] { return ui::View(demoViewFactory.makeParameterListView()); });
}

} // namespace ZRTonewrightUI
