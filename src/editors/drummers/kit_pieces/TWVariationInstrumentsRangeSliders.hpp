#pragma once
// The kit pieces' complexity ranges on the details page: a row of narrow vertical range sliders,
// each under a small copy of its kit piece's mute button. A kit piece the setup lacks has no
// column; one switched off has its slider dimmed and inert. The dot inside the range shows where
// the player's overall complexity stands.

#include <functional>
#include <memory>
#include <vector>

#include "binding/TWGenericDualSliderViewModel.hpp"
#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "performer/TWVariationInstrument.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// The label and 16 points below it only in a large or wider, regular-height space; the kit
// pieces' views side by side, 1 apart, keyed by kit piece.
struct TWVariationInstrumentsRangeSliderView {
    std::function<ui::View()> label;
    std::vector<TWVariationInstrument> instruments;
    std::function<ui::View(const TWVariationInstrument&)> viewBuilder;

    ui::View body(ui::Context& ctx) const;
};

// The glyph toggle (24 points) over the range slider, one accessibility element named for the
// kit piece; nothing at all while the kit piece is absent from the setup.
struct TWVariationInstrumentsRangeSliderGroup {
    static constexpr ui::Size glyphSize{24, 24};

    std::shared_ptr<TWGlyphToggleViewModel> toggleViewModel;
    std::shared_ptr<TWGenericToggleInteractorActions> toggleController;
    std::shared_ptr<TWGenericDualSliderViewModel<double>> sliderViewModel;
    std::shared_ptr<TWGenericSliderViewModel<double>> complexityViewModel;
    std::shared_ptr<TWGenericBooleanViewModel> visibilityStateViewModel;

    ui::View body(ui::Context& ctx) const;
};

// 32 points wide, as tall as it is given (100 where no height is proposed); enabled and in the
// "on" colours while the kit piece is on.
struct TWComplexityDualSlider {
    static constexpr double width = 32;
    static constexpr double idealHeight = 100;
    static constexpr double indicatorSize = 4;

    std::shared_ptr<TWGenericDualSliderViewModel<double>> viewModel;
    std::shared_ptr<TWGlyphToggleViewModel> toggleViewModel;
    std::shared_ptr<TWGenericSliderViewModel<double>> complexityViewModel;
    double handleSize = 2;

    TWComplexityDualSlider(std::shared_ptr<TWGenericDualSliderViewModel<double>> viewModel,
                           std::shared_ptr<TWGlyphToggleViewModel> toggleViewModel,
                           std::shared_ptr<TWGenericSliderViewModel<double>> complexityViewModel)
        : viewModel(std::move(viewModel)), toggleViewModel(std::move(toggleViewModel)),
          complexityViewModel(std::move(complexityViewModel)) {}

    ui::View body(ui::Context& ctx) const;

    // How far down the dot lies in a fill `fillHeight` tall: at the top for the complexity's
    // maximum, at the bottom for its minimum. A value outside the range stays at its end; an
    // empty range puts the dot at the bottom.
    static double indicatorOffset(double fillHeight, double handleSize, double value, double minimum, double maximum);
};

} // namespace ZRTonewrightUI
