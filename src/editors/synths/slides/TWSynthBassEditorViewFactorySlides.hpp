#pragma once
// The slides page of the synth basses: legato, slide start, curve and S-curve over the curve
// display with the slide settings popover; the slide time with its Auto switch and the amount in
// the side panel. Every page built shares the editor factory's view models.

#include <memory>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWSynthBassEditorFactory;

struct TWSynthBassEditorViewFactorySlides {
    // Height of the side panel in the narrow arrangement.
    static constexpr double alternativePanelHeight = 165;

    std::shared_ptr<TWSynthBassEditorFactory> factory;

    ui::View makeView() const;

    // The page's pieces, for the page and its tests.
    ui::View legatoScrubber() const;
    ui::View startMenu() const;
    ui::View curveScrubber() const;
    ui::View sCurveToggle() const;
    ui::View display() const;
    ui::View moreMenu() const;
    ui::View slideTimeKnob() const;
    ui::View autoToggle() const;
    ui::View amountSlider() const;
    // The slide time above its Auto switch.
    ui::View slideTimeColumn() const;
};

} // namespace ZRTonewrightUI
