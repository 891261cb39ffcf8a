#pragma once
// The synth modulated pad's envelope page: the variation picker, the attack, hold and decay
// scrubbers, the envelope display and its settings popover in the main area; the start shift,
// the align menu and the invert button in the side panel. Each page built shares the factory's
// view models.

#include <memory>
#include <string>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWSynthEditorFactoryEnvelope;

struct TWSynthEditorViewFactoryEnvelope {
    std::shared_ptr<TWSynthEditorFactoryEnvelope> factory;

    ui::View makeView() const;

    // The page's pieces, for the page and its tests.
    ui::View variationPicker() const;
    ui::View attackScrubber() const;
    ui::View holdScrubber() const;
    ui::View decayScrubber() const;
    ui::View display() const;
    ui::View moreMenu() const;
    ui::View startKnob() const;
    ui::View alignMenu() const;
    ui::View invertButton() const;
};

// A value as decimal text that always shows a fraction: 12 reads "12.0", 0.25 "0.25".
std::string decimalTextWithFraction(double value);

} // namespace ZRTonewrightUI
