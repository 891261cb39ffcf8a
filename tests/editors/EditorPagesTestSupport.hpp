#pragma once
// What the player editors' page tests share: a host whose manual page shows its lanes, and where a
// view lies in the window.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "host/SampleHost.hpp"
#include "ui/ui.hpp"

namespace editor_test {

// A manual page in steps mode, so that its lanes show.
inline void storeManualSteps(sample_host::SampleDatasource& host) {
    host.store("Common.manualModeEnabled", false);
    host.store("Common.manualModeIsBars", false);
    host.store("Common.manualModeStepsCount", std::int64_t{16});
    host.store("Common.manualModeBarsCount", std::int64_t{1});
    host.store("Common.manualModeNominator", std::int64_t{4});
    host.store("Common.manualModeDenominator", std::int64_t{4});
}

// Where a view lies in the window: its own frame, or for a view of views (which has none) the
// union of what it places.
inline ui::Rect placed(const ui::NodePtr& n) {
    if (n->frame().size.width > 0 || n->frame().size.height > 0) return n->frame();
    std::optional<ui::Rect> all;
    for (const auto& child : n->children()) {
        const auto r = placed(child);
        if (r.size.width <= 0 && r.size.height <= 0) continue;
        if (!all) {
            all = r;
            continue;
        }
        const double x = std::min(all->origin.x, r.origin.x), y = std::min(all->origin.y, r.origin.y);
        const double right = std::max(all->origin.x + all->size.width, r.origin.x + r.size.width);
        const double bottom = std::max(all->origin.y + all->size.height, r.origin.y + r.size.height);
        all = ui::Rect{{x, y}, {right - x, bottom - y}};
    }
    return all.value_or(ui::Rect{});
}
inline double minX(const ui::NodePtr& n) { return placed(n).origin.x; }
inline double minY(const ui::NodePtr& n) { return placed(n).origin.y; }
inline double maxX(const ui::NodePtr& n) { return placed(n).origin.x + placed(n).size.width; }
inline double maxY(const ui::NodePtr& n) { return placed(n).origin.y + placed(n).size.height; }

} // namespace editor_test
