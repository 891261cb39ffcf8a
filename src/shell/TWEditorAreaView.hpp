#pragma once
// A player's page area: six page slots, of which it shows the one at the selected page's position
// in the offered list. It goes by position only, so a player's view factory passes its pages in
// the order the page table lists them, the generic page last, and empty views for the slots it
// does not use. The page picker is the only page control: the area has no header, and its page
// title reaches only assistive technologies.

#include <functional>
#include <memory>

#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWEditorAreaView {
    using PageBuilder = std::function<ui::View()>;

    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> viewModel;
    ui::View page1View, page2View, page3View, page4View, page5View, page6View;

    // Builds every page once, in slot order, also those never shown; a missing builder is an empty slot.
    TWEditorAreaView(std::shared_ptr<TWEditorAreaSegmentedControlViewModel> viewModel, const PageBuilder& page1,
                     const PageBuilder& page2, const PageBuilder& page3, const PageBuilder& page4,
                     const PageBuilder& page5, const PageBuilder& page6);

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
