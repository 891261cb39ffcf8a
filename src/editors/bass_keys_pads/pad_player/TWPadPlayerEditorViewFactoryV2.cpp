/*
 * Builds the pad player's pages on demand, each page closure holding its own copy of the view
 * factory it calls.
 */
#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorViewFactoryV2.hpp"

namespace ZRTonewrightUI {

TWEditorAreaView TWPadPlayerEditorViewFactoryV2::makeEditorAreaView() const {
    // Capturing copies instead of this keeps the closures valid after this struct is gone.
    return TWEditorAreaView(
        editorAreaPickerViewModel, [main = mainFactory] { return main.makeMainPage(); },
        [demo = demoViewFactory] { return ui::View(demo.makeParameterListView()); }, [] { return ui::View(); },
        [] { return ui::View(); }, [] { return ui::View(); }, [] { return ui::View(); });
}

ui::View TWPadPlayerEditorViewFactoryV2::makeComplexityIntensitySlider() const {
    return commonViewFactory.intensitySliderOnly();
}

} // namespace ZRTonewrightUI
