/*
 * Turns a colour into plain components according to its kind, then applies its opacity, giving no
 * value when a lookup finds nothing.
 */
#include "render/Colors.hpp"

#include <array>
#include <utility>

namespace render {

std::optional<ui::Color::Components> semanticComponents(std::string_view name) {
    const auto hex = [](unsigned value, double alpha = 1.0) {
        return ui::Color::Components{((value >> 16) & 0xFF) / 255.0, ((value >> 8) & 0xFF) / 255.0, (value & 0xFF) / 255.0, alpha};
    };
    // Built once, on the first call. The size must match the rows: a larger one would add entries
    // with an empty name, which an empty lookup would match.
    static const std::array<std::pair<std::string_view, ui::Color::Components>, 9> table{{
        {"primary", hex(0xE6E8EC)},
        {"secondary", hex(0xE6E8EC, 0x99 / 255.0)},
        {"accentColor", hex(0xF2C230)},
        {"red", hex(0xE5484D)},
        {"orange", hex(0xF2883A)},
        {"yellow", hex(0xF2C230)},
        {"green", hex(0x3DB86A)},
        {"blue", hex(0x3E8EF7)},
        {"gray", hex(0x8D929B)},
    }};
    for (const auto& [semanticName, components] : table) {
        if (semanticName == name) return components;
    }
    return std::nullopt;
}

std::optional<ui::Color::Components> resolve(const ui::Color& color, const NamedColorSource* named) {
    std::optional<ui::Color::Components> components;
    switch (color.kind()) {
    case ui::Color::Kind::components: components = color.components(); break;
    case ui::Color::Kind::named:
        if (named) components = named->components(color.bundle(), color.assetName());
        break;
    case ui::Color::Kind::semantic: components = semanticComponents(color.assetName()); break;
    }
    // The opacity scales the alpha already there: secondary has 0x99 / 255 = 0.6, so at opacity
    // 0.5 it ends at 0.3.
    if (components) components->alpha *= color.opacityValue();
    return components;
}

} // namespace render
