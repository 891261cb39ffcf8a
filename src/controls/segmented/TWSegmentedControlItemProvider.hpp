#pragma once
// The segments of a view model as the control library takes them: titles, help identifiers and
// glyphs, in the view model's order.

#include <vector>

#include "binding/TWGenericSegmentedControl.hpp"
#include "ui/ui.hpp"
#include "vistaform/SegmentedControl.hpp"

namespace ZRTonewrightUI {

struct TWSegmentedControlItemProvider {
    std::vector<ZRVistaformControls::SegmentedControlItem> items(const TWGenericSegmentedControlViewModel& viewModel) const;

    // A system symbol, or a named image of the glyph's bundle (the application's own when it names
    // none) drawn as a template; the name is only ever looked up in that bundle's image table.
    static ui::View image(const TWSegmentedControlItem::Glyph& glyph);
};

} // namespace ZRTonewrightUI
