#pragma once
// The column every knob group shares: a label, the knob and its captions, lined up on the knob's
// centre, at least a control column wide. The knob sends every change through the view model's
// slider action and shows the value only when the host has answered; it is drawn dimmed and
// disabled while the lock reads true. Assistive technologies meet the knob as an accessibility
// knob of the same view model, and the column's identifier carries the view model's value text.

#include <functional>
#include <memory>
#include <string>

#include "binding/TWGenericSliderViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// The captions under a knob; both empty when there are none.
struct TWKnobBottomLabelStrings {
    std::string left;
    std::string right;
    friend bool operator==(const TWKnobBottomLabelStrings&, const TWKnobBottomLabelStrings&) = default;
};

struct TWGenericKnobGroup {
    std::shared_ptr<TWGenericSliderViewModel<double>> viewModel;
    // Only read.
    ui::Binding<bool> isLocked;
    std::function<ui::View()> labelView;
    std::function<ui::View()> bottomLabelView;
    std::string accessibilityIdentifier;
    std::string accessibilityLabel;
    // True when a drag of the knob begins, false when it ends.
    std::function<void(bool)> onEditingChanged;

    // Around the knob, in points.
    static constexpr double knobHorizontalPadding = 12.5;
    static constexpr double knobTopPadding = 6;
    static constexpr double knobBottomPadding = 2;
    static constexpr double bottomPadding = 4;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
