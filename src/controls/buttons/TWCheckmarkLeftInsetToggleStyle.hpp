#pragma once
// A row of a list of choices: a checkmark before the label when on, and its place kept when off so
// that every row's label starts at the same inset. A click anywhere on the row's width flips it.

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

class TWCheckmarkLeftInsetToggleStyle final : public ui::ToggleStyle {
public:
    TWCheckmarkLeftInsetToggleStyle(ui::Color color, bool bold) : color_(std::move(color)), bold_(bold) {}
    // The platform's primary colour, regular weight.
    static std::shared_ptr<const TWCheckmarkLeftInsetToggleStyle> standard();

    const ui::Color& color() const { return color_; }
    bool bold() const { return bold_; }
    ui::View makeBody(const ui::ToggleStyleConfiguration& configuration) const override;

private:
    ui::Color color_;
    bool bold_;
};

// A plain button whose content spans the width offered, leading, all of it taking clicks.
struct ToggleButtonView {
    std::function<ui::View()> content;
    std::function<void()> action;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
