#pragma once
// The slide settings popover: the slide mode, and while it is pitch bend the MIDI mono mode and
// the bend range. Its height stays the same whether those rows show or not.

#include "editors/synths/slides/SlidesMoreMenuViewModels.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct SlidesMoreMenuView {
    static constexpr double height = 144;

    explicit SlidesMoreMenuView(SlidesMoreMenuViewModels viewModels) : viewModels(std::move(viewModels)) {}

    SlidesMoreMenuViewModels viewModels;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
