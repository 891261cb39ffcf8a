#pragma once
// Glyph toggles: a square icon in the on or off colour, a kit-piece glyph (mute and accent buttons)
// or a system symbol (the hand icons). A click asks the controller for one toggle; the icon
// follows the view model's state, which the host's announcement sets.

#include <memory>
#include <string>

#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "controls/layout/TWMetrics.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWGlyphToggleView {
    static constexpr ui::Size defaultGlyphSize{TWMetrics::glyphSize, TWMetrics::glyphSize};

    std::shared_ptr<TWGlyphToggleViewModel> viewModel;
    std::shared_ptr<TWGenericToggleInteractorActions> controller;
    ui::Size glyphSize = defaultGlyphSize;

    ui::View body(ui::Context& ctx) const;
};

// Identified by its users, not by itself.
struct TWGlyphSymbolToggleView {
    static constexpr ui::Size defaultGlyphSize{TWMetrics::glyphSize, TWMetrics::glyphSize};

    std::shared_ptr<TWGlyphSymbolToggleViewModel> viewModel;
    std::shared_ptr<TWGenericToggleInteractorActions> controller;
    ui::Size glyphSize = defaultGlyphSize;

    ui::View body(ui::Context& ctx) const;
};

// The toggle both draw through their style: exactly `size`, its title spoken, not shown.
struct GlyphToggleInternalView {
    std::string label;
    ui::Size size;
    ui::Binding<bool> isOn;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
