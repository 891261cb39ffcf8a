#pragma once
// A scrubber with its title above the value, for integer or real parameters of the editor pages.
// Assistive technologies meet a slider in its place that moves a tenth of the range per step, or a
// hundredth when the platform proposes no more than that.

#include <memory>
#include <optional>
#include <string>

#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWScrubberStringBindingFactory.hpp"
#include "controls/layout/TWLayoutDefinition.hpp"
#include "ui/ui.hpp"
#include "vistaform/ParameterUnit.hpp"
#include "vistaform/ScaleableFont.hpp"

namespace ZRTonewrightUI {

template <TWSliderValue T>
struct TWTitledScrubber {
    std::shared_ptr<TWGenericSliderViewModel<T>> viewModel;
    // 13 points at the standard text size, scaled as body text is.
    ZRVistaformControls::ScaleableFont fontSize = ZRVistaformControls::ScaleableFont::system(13, ui::FontWeight::regular);
    std::string title;
    ui::Binding<std::string> stringBinding;
    std::optional<ZRVistaformControls::ParameterUnit> unit;
    double spacing;
    double topPadding;
    double bottomPadding;

    TWTitledScrubber(std::string title, std::shared_ptr<TWGenericSliderViewModel<T>> viewModel,
                     ui::Binding<std::string> stringBinding, std::optional<ZRVistaformControls::ParameterUnit> unit,
                     double spacing, double topPadding, double bottomPadding)
        : viewModel(std::move(viewModel)), title(std::move(title)), stringBinding(std::move(stringBinding)),
          unit(std::move(unit)), spacing(spacing), topPadding(topPadding), bottomPadding(bottomPadding) {}

    // The text is the value itself as a whole number; 1 point between title and value, the
    // layout's control top padding above and its minimum vertical padding below.
    TWTitledScrubber(std::string title, std::shared_ptr<TWGenericSliderViewModel<T>> viewModel)
        : TWTitledScrubber(std::move(title), viewModel, TWScrubberStringBindingFactory::makeBinding(viewModel),
                           std::nullopt, 1, TWLayoutDeskora::controlTopPadding, TWLayoutDeskora::verticalPaddingMin) {}

    ui::View body(ui::Context& ctx) const;
};

extern template struct TWTitledScrubber<double>;
extern template struct TWTitledScrubber<std::int64_t>;

// The value assistive technologies move to when they propose `proposed` at `current`: a tenth of
// the span towards it, a hundredth when the proposal moves no more than that, within the range.
// A whole-number value that would truncate back to `current` moves one unit instead.
template <TWSliderValue T>
T titledScrubberAccessibilityStep(double proposed, double current, double minValue, double maxValue);

} // namespace ZRTonewrightUI
