#pragma once
// A horizontal slider under a row of its name and its value text, read by assistive technologies
// as one element: the name as label, the callback's spoken text as value.
//
//   TWHorizontalSliderGroup::makeLowestNoteSlider("Lowest Note", viewModel, "lowestNote", "BDE_...")

#include <functional>
#include <memory>
#include <string>

#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWValueFormatters.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWHorizontalSliderGroup {
    // Read once per drawing: the text shown in the row and the text spoken.
    using FormattedValueStringProvider = std::function<TWFormattedValue()>;

    std::string label;
    std::shared_ptr<TWGenericSliderViewModel<double>> sliderViewModel;
    FormattedValueStringProvider formattedValueStringProvider;
    std::string accessibilityIdentifier;
    std::string hintcardIdentifier;

    ui::View body(ui::Context& ctx) const;

    // The MIDI-note slider: the value's note (truncated toward zero) with its octave, on the flat
    // track of the note colours.
    static ui::View makeLowestNoteSlider(std::string label, std::shared_ptr<TWGenericSliderViewModel<double>> viewModel,
                                         std::string accessibilityIdentifier, std::string hintcardIdentifier);
    // The plain-number slider: a localized whole number, in the library's horizontal look and the
    // standard slider colours.
    static ui::View makeNoteLengthSlider(std::string label, std::shared_ptr<TWGenericSliderViewModel<double>> viewModel,
                                         std::string accessibilityIdentifier, std::string hintcardIdentifier);
};

} // namespace ZRTonewrightUI
