#pragma once
// The LFO page's waveform display: the selected shape with its phase, symmetry, curve and S-curve
// applied, two cycles wide (one cycle of six steps for the random shape), with a phase handle and,
// but for the random shape, a symmetry handle.

#include <cmath>
#include <memory>

#include "binding/TWGenericSegmentedControl.hpp"
#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "editors/synths/envelope/TWValueConfigurationBuilder.hpp"
#include "editors/synths/lfo/TWLFOShapes.hpp"
#include "ui/ui.hpp"
#include "vistaform/LFO.hpp"
#include "vistaform/Numeric.hpp"

namespace ZRTonewrightUI {

struct TWLFOColors : ZRVistaformControls::LFOColors {
    TWLFOColors();
};

struct TWLFODimensions : ZRVistaformControls::LFODimensions {
    TWLFODimensions() : ZRVistaformControls::LFODimensions{.lineInnerWidthDefault = 1, .lineOuterWidthDefault = 4} {}
};

// The waveform the display shows for these inputs: the selected index, and the raw slider values.
ZRVistaformControls::Waveform lfoWaveform(std::int64_t selectedIndex, double phase, double symmetry, double curve, bool sCurve,
                                          ZRVistaformControls::ValueConfiguration phaseHandle,
                                          ZRVistaformControls::ValueConfiguration symmetryHandle);

template <TWSliderValue T>
struct TWLFOView {
    std::shared_ptr<TWGenericSegmentedControlViewModel> viewModel;
    std::shared_ptr<TWGenericSliderViewModel<T>> phaseViewModel;
    std::shared_ptr<TWGenericSliderViewModel<T>> symmetryViewModel;
    std::shared_ptr<TWGenericSliderViewModel<T>> curveViewModel;
    std::shared_ptr<TWButtonViewModel> sCurveViewModel;

    ui::View body(ui::Context& ctx) const {
        ctx.observe(viewModel);
        ctx.observe(phaseViewModel);
        ctx.observe(symmetryViewModel);
        ctx.observe(curveViewModel);
        ctx.observe(sCurveViewModel);
        using P = TWSliderValueProtocol<T>;
        using Builder = TWValueConfigurationBuilder<T>;
        return ui::View(ZRVistaformControls::LFO(lfoWaveform(
                   viewModel->selectedIndex.get(), P::doubleValue(phaseViewModel->value.get()), P::doubleValue(symmetryViewModel->value.get()),
                   P::doubleValue(curveViewModel->value.get()), sCurveViewModel->isOn.get(), Builder::makeSignChangedConfiguration(phaseViewModel),
                   Builder::makeConfiguration(symmetryViewModel))))
            .modifier(ZRVistaformControls::lfoColors(TWLFOColors()))
            .modifier(ZRVistaformControls::lfoDimensions(TWLFODimensions()));
    }
};

// The grid behind the display: a dashed line down the leading edge and a centre line, on pixels.
struct TWLFOBackgroundView {
    ui::Color color;
    double lineWidth = 1;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
