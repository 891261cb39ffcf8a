#pragma once
// The details page of the electronic drummer and the percussion player: the group of range
// sliders beside the vertical phrase slider where the page is medium or wider, above it where it
// is narrower. Centred in a regular-height page, at its top otherwise.

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWSharedDrummerDetailsEditorLayout {
    ui::View variationRangeSliders;
    ui::View phraseVariationSlider;

    // Each builder runs here, once.
    TWSharedDrummerDetailsEditorLayout(const std::function<ui::View()>& makeRangeSliders, const std::function<ui::View()>& makePhraseSlider);

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
