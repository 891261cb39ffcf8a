#pragma once
// The library's beveled push button: a raised plate with an outline and a light upper edge that
// sinks while pressed (the pressed fill and label, no upper light).
//
//   button.buttonStyle(std::make_shared<BeveledButtonStyle>(colors, ui::Font::body()))

#include <optional>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

struct BeveledButtonColors {
    ui::Color background;
    ui::Color backgroundPressed;
    ui::Color label;
    ui::Color labelPressed;
    ui::Color shadow;
    ui::Color outline;
    ui::Color highlight;

    friend bool operator==(const BeveledButtonColors&, const BeveledButtonColors&) = default;
};

class BeveledButtonStyle final : public ui::ButtonStyle {
public:
    static constexpr double cornerRadius = 6;
    static constexpr double horizontalPadding = 14;
    static constexpr double verticalPadding = 5;

    // Without a font the label keeps the font of its surroundings.
    explicit BeveledButtonStyle(BeveledButtonColors colors, std::optional<ui::Font> font = std::nullopt)
        : colors_(std::move(colors)), font_(std::move(font)) {}

    const BeveledButtonColors& colors() const { return colors_; }
    const std::optional<ui::Font>& font() const { return font_; }
    ui::View makeBody(const ui::ButtonStyleConfiguration& configuration) const override;

private:
    BeveledButtonColors colors_;
    std::optional<ui::Font> font_;
};

} // namespace ZRVistaformControls
