#pragma once
// Pointer behaviour of controls: hover highlights, clicks into an inactive window, mirroring.
//
//   withHoverEffect(row, InternalHoverEffect::highlight, [](bool) {})
//   button.modifier(acceptsFirstMouse())
//   flipped(handIcon, true, false)

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

// The look of a hover highlight: a soft background for rows, a brighter fill for cells, an
// outline for buttons.
enum class InternalHoverEffect : std::uint8_t {
    highlight = 0,
    brighten = 1,
    outline = 2,
};

std::string_view nameOf(InternalHoverEffect effect);

// Recorded for drawing; the hover callback is the view's onHover.
struct HoverEffectModifier {
    static constexpr std::string_view name = "hoverEffect";
    InternalHoverEffect effect = InternalHoverEffect::highlight;
    // The area that is highlighted and takes hover; the view's bounds when absent.
    std::optional<ui::Shape> contentShape;

    std::string describe() const;
};

// Draws the effect's highlight while the pointer is over the view (in its content shape when one
// is given, else in its bounds with small rounded corners), takes no hits itself, and tells
// onHover as the pointer comes and goes.
struct HoverEffectHighlight {
    static constexpr std::string_view name = "hoverEffectHighlight";
    static constexpr double cornerRadius = 4;
    InternalHoverEffect effect = InternalHoverEffect::highlight;
    std::optional<ui::Shape> contentShape;
    std::function<void(bool)> onHover;

    ui::View body(const ui::View& content, ui::Context& ctx) const;
};

ui::View withHoverEffect(const ui::View& view, InternalHoverEffect effect, std::function<void(bool)> onHover);
ui::View withHoverEffect(const ui::View& view, InternalHoverEffect effect, const ui::Shape& contentShape,
                         std::function<void(bool)> onHover);

// The first click into an inactive window acts on the control instead of only activating the window.
struct AcceptsFirstMouseModifier {
    static constexpr std::string_view name = "acceptsFirstMouse";
};

inline AcceptsFirstMouseModifier acceptsFirstMouse() { return {}; }

// Mirrors the view about its centre.
ui::View flipped(const ui::View& view, bool horizontally, bool vertically);

} // namespace ZRVistaformControls
