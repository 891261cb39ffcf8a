#pragma once
// A canvas's recorded drawing as display-list items: the same fills and strokes, in order, in the
// canvas's own coordinates moved to where the canvas stands. A gradient's unit points lie in the
// canvas's box.

#include "render/DisplayList.hpp"
#include "ui/Canvas.hpp"

namespace render {

void appendCanvas(DisplayListBuilder& builder, const ui::CanvasRecording& recording, ui::Point origin);

} // namespace render
