#pragma once
// Pieces of a control at rectangles the control computed (handles, fills, labels): each child
// at its own rectangle, relative to the layout's top leading corner, so that its frame, hit area
// and accessibility frame are where it is drawn. The layout takes the size it is given.

#include <memory>
#include <vector>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

struct PlacedView {
    ui::View view;
    ui::Rect frame;
};

ui::View placed(ui::Size size, std::vector<PlacedView> pieces);

} // namespace ZRVistaformControls
