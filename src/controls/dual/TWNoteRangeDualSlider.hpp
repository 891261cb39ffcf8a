#pragma once
// The note-range slider: two flat bar handles on the editor's flat track, the stretch between them
// filled, 30 points high with 4 below, as wide as offered. The lower handle ("noteRangeLeft") and
// the upper one ("noteRangeRight") carry their labels and spoken values; the track
// ("noteRangeSlider") speaks the whole range as one element.

#include <cstdint>
#include <memory>
#include <string>

#include "binding/TWGenericDualSliderViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWNoteRangeDualSlider {
    static constexpr std::string_view name = "TWNoteRangeDualSlider";
    std::shared_ptr<TWGenericDualSliderViewModel<std::int64_t>> viewModel;
    // The whole control's label, and those of the lower and the upper handle; plain texts.
    std::string accessibilityLabel;
    std::string leftLabel;
    std::string rightLabel;

    ui::View body(ui::Context& ctx) const;

    // One handle: a bar with its label, identifier and spoken value. A builder rather than a view
    // of its own, so that what the slider adds to a handle lands on the same element.
    struct SliderHandle {
        std::string accessibilityLabel;
        std::string accessibilityIdentifier;
        std::string accessibilityValue;
        ui::View view() const;
    };
};

} // namespace ZRTonewrightUI
