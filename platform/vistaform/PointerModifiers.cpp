#include "vistaform/PointerModifiers.hpp"

namespace ZRVistaformControls {

std::string_view nameOf(InternalHoverEffect effect) {
    switch (effect) {
    case InternalHoverEffect::highlight: return "highlight";
    case InternalHoverEffect::brighten: return "brighten";
    case InternalHoverEffect::outline: return "outline";
    }
    return "unknown";
}

std::string HoverEffectModifier::describe() const {
    std::string text(nameOf(effect));
    if (contentShape) text += ", " + contentShape->description();
    return text;
}

ui::View withHoverEffect(const ui::View& view, InternalHoverEffect effect, std::function<void(bool)> onHover) {
    return view.onHover(std::move(onHover)).modifier(HoverEffectModifier{effect, std::nullopt});
}

ui::View withHoverEffect(const ui::View& view, InternalHoverEffect effect, const ui::Shape& contentShape,
                         std::function<void(bool)> onHover) {
    return view.contentShape(contentShape)
        .onHover(std::move(onHover))
        .modifier(HoverEffectModifier{effect, contentShape});
}

ui::View flipped(const ui::View& view, bool horizontally, bool vertically) {
    if (!horizontally && !vertically) return view;
    return view.scaleEffect(horizontally ? -1 : 1, vertically ? -1 : 1);
}

} // namespace ZRVistaformControls
