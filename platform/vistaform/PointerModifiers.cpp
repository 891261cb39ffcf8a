/*
 * Adds hover highlights to views and mirrors them. Both `withHoverEffect` overloads wrap the view
 * in `HoverEffectHighlight`, whose body keeps the hover state and draws the highlight from it.
 */
#include "vistaform/PointerModifiers.hpp"

namespace ZRVistaformControls {

std::string_view nameOf(InternalHoverEffect effect) {
    switch (effect) {
    case InternalHoverEffect::highlight: return "highlight";
    case InternalHoverEffect::brighten: return "brighten";
    case InternalHoverEffect::outline: return "outline";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number.
    return "unknown";
}

std::string HoverEffectModifier::describe() const {
    std::string text(nameOf(effect));
    if (contentShape) text += ", " + contentShape->description();
    return text;
}

ui::View HoverEffectHighlight::body(const ui::View& content, ui::Context& ctx) const {
    auto hovering = ctx.state<bool>("isHovering", false);
    // Hover is watched on the content itself, before any highlight is added. The state is set
    // before the caller's callback runs, and an empty callback is skipped because calling it would
    // throw.
    auto view = content.onHover([hovering, onHover = onHover](bool inside) {
                           hovering.set(inside);
                           if (onHover) onHover(inside);
                       })
                    .modifier(HoverEffectModifier{effect, contentShape});
    if (!hovering.get()) return view;
    const auto shape = contentShape.value_or(ui::RoundedRectangle(cornerRadius, ui::RoundedCornerStyle::continuous));
    switch (effect) {
    case InternalHoverEffect::highlight:
        // A background stays behind the content, while the other two effects are drawn over it.
        // None takes hits, so the highlight can't get between the pointer and the view.
        return view.background(shape.fill(ui::Color::white().opacity(0.1)).allowsHitTesting(false));
    case InternalHoverEffect::brighten:
        return view.overlay(shape.fill(ui::Color::white().opacity(0.08)).allowsHitTesting(false));
    case InternalHoverEffect::outline:
        return view.overlay(shape.strokeBorder(ui::Color::white().opacity(0.35), 1).allowsHitTesting(false));
    }
    return view;
}

ui::View withHoverEffect(const ui::View& view, InternalHoverEffect effect, std::function<void(bool)> onHover) {
    return view.modifier(HoverEffectHighlight{effect, std::nullopt, std::move(onHover)});
}

ui::View withHoverEffect(const ui::View& view, InternalHoverEffect effect, const ui::Shape& contentShape,
                         std::function<void(bool)> onHover) {
    // The shape is given twice: to the view as its content shape, and to the modifier for drawing
    // the highlight.
    return view.contentShape(contentShape).modifier(HoverEffectHighlight{effect, contentShape, std::move(onHover)});
}

ui::View flipped(const ui::View& view, bool horizontally, bool vertically) {
    // With nothing to mirror, the view comes back without a scale effect.
    if (!horizontally && !vertically) return view;
    return view.scaleEffect(horizontally ? -1 : 1, vertically ? -1 : 1);
}

} // namespace ZRVistaformControls
