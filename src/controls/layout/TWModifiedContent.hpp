#pragma once
// A view modifier that needs the environment: its node holds the content, and its body hands the
// content to the modifier together with the context.

#include <string_view>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

template <class Modifier>
concept TWContextualModifier = requires(const Modifier& modifier, const ui::View& content, ui::Context& ctx) {
    { modifier.body(content, ctx) } -> std::convertible_to<ui::View>;
};

template <TWContextualModifier Modifier>
struct TWModifiedContent {
    ui::View content;
    Modifier modifier;

    ui::View body(ui::Context& ctx) const { return modifier.body(content, ctx); }
};

template <TWContextualModifier Modifier>
ui::View modified(const ui::View& content, Modifier modifier) {
    return TWModifiedContent<Modifier>{content, std::move(modifier)};
}

} // namespace ZRTonewrightUI
