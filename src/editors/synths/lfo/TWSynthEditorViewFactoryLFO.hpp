#pragma once
// The LFO page of every synth player: the waveform buttons, phase and symmetry, the waveform
// display and the settings popover in the main area; the rate knob of the sync mode, the sync
// menu and the amount in the side panel. Each page built shares the factory's view models.

#include <memory>
#include <string>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWGenericSegmentedControlViewModel;
class TWSynthEditorFactoryLFO;

// The waveform buttons in the LFO's own look.
struct TWLFOSegmentedControl {
    std::shared_ptr<TWGenericSegmentedControlViewModel> viewModel;
    std::string accessibilityIdentifier;
    std::string accessibilityLabel;

    ui::View body(ui::Context& ctx) const;
};

struct TWSynthEditorViewFactoryLFO {
    std::shared_ptr<TWSynthEditorFactoryLFO> factory;

    ui::View makeView() const;

    // The page's pieces, for the page and its tests.
    ui::View waveformButtons() const;
    ui::View phaseScrubber() const;
    ui::View symmetryScrubber() const;
    ui::View display() const;
    ui::View moreMenu() const;
    ui::View rateKnob() const;
    ui::View syncMenu() const;
    ui::View amountSlider() const;
};

} // namespace ZRTonewrightUI
