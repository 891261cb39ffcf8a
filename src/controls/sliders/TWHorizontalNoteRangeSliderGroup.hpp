#pragma once
// A note-range slider under a row of its name and the range as text. The row is hidden from
// assistive technologies, which meet the slider's two handles and its track as they are.
//
//   TWHorizontalNoteRangeSliderGroup::makeRangeSlider("Note Range", "Lowest Note", "Highest Note",
//                                                     viewModel, "noteRange", "BDE_...")

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "binding/TWGenericDualSliderViewModel.hpp"
#include "binding/TWValueFormatters.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWHorizontalNoteRangeSliderGroup {
    // Read once per drawing; only the text shown is used.
    using FormattedValueStringProvider = std::function<TWFormattedValue()>;

    std::string label;
    // What the lower and the upper handle are called.
    std::string leftLabel;
    std::string rightLabel;
    std::shared_ptr<TWGenericDualSliderViewModel<std::int64_t>> dualSliderViewModel;
    FormattedValueStringProvider formattedValueStringProvider;
    // Kept, not applied: the handles carry identifiers of their own.
    std::string accessibilityIdentifier;
    std::string hintcardIdentifier;

    ui::View body(ui::Context& ctx) const;

    // The range of two note names, in the library's horizontal look.
    static ui::View makeRangeSlider(std::string label, std::string leftLabel, std::string rightLabel,
                                    std::shared_ptr<TWGenericDualSliderViewModel<std::int64_t>> viewModel,
                                    std::string accessibilityIdentifier, std::string hintcardIdentifier);
};

} // namespace ZRTonewrightUI
