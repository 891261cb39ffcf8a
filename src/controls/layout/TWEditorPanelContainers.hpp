#pragma once
// The containers that give a page's main content and side panels their widths, heights and
// backgrounds. The editor-area container places them: side by side (the two Regular ones in a
// row) or stacked (the Narrow ones in a scroll view).

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// 428 to 460 wide, at least 212 tall, on the main background.
struct TWEditorMainRegularContentView {
    ui::View content;

    ui::View body(ui::Context& ctx) const;
};

// Exactly 460 wide at horizontal class large and above, at most 460 below; at least 212 tall.
struct TWEditorMainNarrowContainerView {
    ui::View content;

    explicit TWEditorMainNarrowContainerView(const std::function<ui::View()>& makeContent) : content(makeContent()) {}

    ui::View body(ui::Context& ctx) const;
};

// Controls in a centred column of 240 to 260 points, on a band up to 460 wide that takes the full
// height offered beside the main content.
struct TWEditorSidePanelRegularContentView {
    ui::View content;

    ui::View body(ui::Context& ctx) const;
};

// As the regular panel, but only as tall as its controls (below the main content).
struct TWEditorSidePanelNarrowContentView {
    ui::View content;

    ui::View body(ui::Context& ctx) const;
};

// Side-panel controls padded 12 to 24 above and 0 to 24 below (the minimums in short space),
// aligned to the top of the panel.
struct TWEditorSidePanelControlsContainerView {
    ui::View content;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
