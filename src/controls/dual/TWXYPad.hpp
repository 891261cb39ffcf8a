#pragma once
// The two-axis pad over an integer dual-slider view model: its lower value is x (to the right),
// its upper value y (upwards); both axes share the view model's range and step. It draws with the
// library's default pad style at its large size and the editor's pad colours, and adds no
// accessibility identifier or help identifier of its own (the view that places it does).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "binding/TWGenericDualSliderViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// The axis labels, named by their axis.
struct TWXYPadLabels {
    std::string x;
    std::string y;
    friend bool operator==(const TWXYPadLabels&, const TWXYPadLabels&) = default;
};

struct TWXYPad {
    static constexpr std::string_view name = "TWXYPad";
    std::shared_ptr<TWGenericDualSliderViewModel<std::int64_t>> viewModel;
    TWXYPadLabels labels;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
