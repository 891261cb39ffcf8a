/*
 * Arranges two ready-made views, the range sliders and the phrase slider, either in a row or in a
 * stack. The constructor turns both builders into stored views; body reads the two size classes,
 * sizes both arrangements and hands them as closures to the adaptive container, which picks one by
 * its thresholds. The closures capture copies of the views and sizes, so they don't depend on this
 * object staying alive.
 */
#include "editors/drummers/shared/TWSharedDrummerDetailsEditorLayout.hpp"

#include "controls/layout/TWEditorAdaptiveContainerView.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/layout/TWViewBuilders.hpp"

namespace ZRTonewrightUI {

namespace {

// The range sliders' height when stacked, by width class.
double stackedSlidersHeight(TWHorizontalSizeClass horizontal) {
    // Tests run from the widest class down, so classes above large also get 212 and those below
    // medium fall through to 155.
    if (horizontal >= TWHorizontalSizeClass::large) return 212;
    if (horizontal == TWHorizontalSizeClass::medium) return 158;
    return 155;
}

} // namespace

TWSharedDrummerDetailsEditorLayout::TWSharedDrummerDetailsEditorLayout(const std::function<ui::View()>& makeRangeSliders,
                                                                       const std::function<ui::View()>& makePhraseSlider)
    : variationRangeSliders(built(makeRangeSliders)), phraseVariationSlider(built(makePhraseSlider)) {}

ui::View TWSharedDrummerDetailsEditorLayout::body(ui::Context& ctx) const {
    const auto horizontal = ctx.environment<TWHorizontalSizeClassKey>();
    const auto vertical = ctx.environment<TWVerticalSizeClassKey>();
    const auto sliders = variationRangeSliders;
    const auto phrase = phraseVariationSlider;
    // In a minimal-height page the maximum equals the minimum of 133, which pins the row to that
    // height; otherwise it may grow without limit.
    const double sideBySideMaxHeight = vertical == TWVerticalSizeClass::minimal ? 133 : ui::infinity;
    auto sideBySide = [sliders, phrase, sideBySideMaxHeight] {
        // The row needs 442 across: 20 leading padding, 296 for the sliders, a gap of 16 and 110
        // for the phrase slider.
        return ui::View(ui::HStack(ui::alignment::vCenter, 16, {sliders.frame(296, std::nullopt), phrase.frame(110, std::nullopt)}))
            .padding(ui::Edges::leading, 20)
            .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .minHeight = 133, .maxHeight = sideBySideMaxHeight,
                                     .alignment = ui::Alignment::leading()});
    };
    // With 12 of padding above and below, the phrase slider takes 158, so a large page stacks to
    // 212 + 158 = 370 and the narrowest to 155 + 158 = 313.
    const double slidersHeight = stackedSlidersHeight(horizontal);
    auto stacked = [sliders, phrase, slidersHeight] {
        return ui::View(ui::VStack(ui::alignment::hCenter, 0,
                                   {sliders.frame(std::nullopt, slidersHeight), phrase.frame(148, 134).padding(ui::Edges::vertical, 12)}))
            .padding(ui::Edges::horizontal, 8)
            .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity});
    };
    return ui::View(TWEditorAdaptiveContainerView{.verticalThreshold = TWVerticalSizeClass::regular,
                                                  .horizontalThreshold = TWHorizontalSizeClass::small,
                                                  .horizontalSplitContent = sideBySide,
                                                  .verticalSplitContent = stacked})
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity,
                                 .alignment = vertical == TWVerticalSizeClass::regular ? ui::Alignment::center() : ui::Alignment::top()});
}

} // namespace ZRTonewrightUI
