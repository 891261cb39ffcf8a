/*
 * Fills the layout's five slots with one builder each. The slots share one type, so two swapped
 * builders would still compile. Capturing this is enough, because the layout runs the builders in
 * its constructor and keeps only the resulting views.
 */
#include "shell/TWRootEditorView.hpp"

#include "shell/TWEditorAreaSegmentedPickerControl.hpp"
#include "shell/TWRootEditorLayout.hpp"
#include "texts/AxStrings.hpp"

namespace ZRTonewrightUI {

ui::View TWRootEditorView::body(ui::Context&) const {
    return TWRootEditorLayout(
        [this] {
            return ui::View(TWEditorAreaSegmentedPickerControl{editorPickerViewModel, "TWMode", AxStrings::pickerGroupLabel()});
        },
        [this] { return characterPickerAndRegenerateButtonView; },
        [this] { return ui::View(TWComplexityAndIntensitySliderInternalView{viewModel}); },
        [this] { return ui::View(TWComplexityIntensitySliderHeadlineInternalView{viewModel}); },
        [this] { return ui::View(TWRootEditorInternalView{viewModel}); });
}

} // namespace ZRTonewrightUI
