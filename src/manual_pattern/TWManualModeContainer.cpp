#include "manual_pattern/TWManualModeContainer.hpp"

#include "base/UUID.hpp"

namespace ZRTonewrightUI {

ui::View TWManualModeContainerView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto& page = viewModel->view.get();
    if (!page) return ui::EmptyView();
    // A new identity each time, so that a rebuilt page keeps nothing of the previous one's state.
    return page->frame(ui::FlexibleFrame{.maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
        .id(base::UUID().uuidString());
}

} // namespace ZRTonewrightUI
