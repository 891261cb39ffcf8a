#pragma once
// The look of the row of editor pages: flat items on a sunken ground, a raised rounded highlight
// behind the selected page, thin dividers between the others. The page picker sets it with the
// page picker colours:
//
//   control.modifier(segmentedControlStyle(TWEditorPickerSegmentedControlStyleDeskora{}))
//          .modifier(segmentedControlColors(pagePickerColors))
//
// A click on an item reports one edit around one write of its index, also for the selected item;
// the highlight moves only when the selection binding reads the new index.

#include <cstdint>
#include <memory>

#include "ui/ui.hpp"
#include "vistaform/ScaleableFont.hpp"
#include "vistaform/SegmentedControl.hpp"
#include "vistaform/SegmentedControlColors.hpp"

namespace ZRTonewrightUI {

struct TWEditorPickerSegmentedControlStyleDeskora final : ZRVistaformControls::SegmentedControlStyle {
    ui::View makeBody(const ZRVistaformControls::SegmentedControlStyleConfiguration& configuration) const override;
};

// The views the style draws, visible for inspection.

struct TWEditorPickerSegmentedControlDeskora {
    ZRVistaformControls::SegmentedControlStyleConfiguration configuration;
    double height = 20;
    ZRVistaformControls::ScaleableFont font = ZRVistaformControls::ScaleableFont::system(13, ui::FontWeight::medium);
    double padding = 1;
    double cornerRadius = 5;
    double dividerHeight = 12;
    // The selection never animates here; the dividers do, as the library draws them.
    bool animated = false;

    ui::View body(ui::Context& ctx) const;
};

struct EditorPickerSegmentedControlItemViewDeskora {
    ZRVistaformControls::SegmentedControlItem item;
    ZRVistaformControls::ScaleableFont font;
    bool selected = false;

    ui::View body(ui::Context& ctx) const;
};

struct EditorPickerSegmentedControlSelectionBackgroundDeskora {
    double cornerRadius = 5;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
