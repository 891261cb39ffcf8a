/*
 * Each body observes the root editor's model, reads the optional pair of factories and asks it for
 * one part of the editor. The pair is read again on every run, so a view never keeps factories of
 * an earlier player.
 */
#include "shell/TWRootEditorInternalViews.hpp"

#include "controls/TWEditorControlLabelView.hpp"
#include "controls/layout/TWViewHelpers.hpp"
#include "texts/LocStringsSynthModulatedPad.hpp"

namespace ZRTonewrightUI {

ui::View TWRootEditorInternalView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto& factories = viewModel->currentCharacterFactories.get();
    return factories ? factories->makeEditorAreaView() : ui::View(ui::EmptyView());
}

ui::View TWComplexityAndIntensitySliderInternalView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto& factories = viewModel->currentCharacterFactories.get();
    return factories ? factories->makeComplexityIntensityView() : ui::View(ui::EmptyView());
}

ui::View TWComplexityIntensitySliderHeadlineInternalView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto& factories = viewModel->currentCharacterFactories.get();
    // The empty test has to come first, since the kind can be asked only of a pair that exists.
    // Players other than the modulated pad end here too and get no headline.
    if (!factories || !factories->is<TWCurrentCharacterFactories::synthModulatedPad>()) return ui::EmptyView();
    return semiboldFontWeight(TWEditorControlLabelView(LocStrings::SynthModulatedPad::labelEnvelopeGroup()));
}

} // namespace ZRTonewrightUI
