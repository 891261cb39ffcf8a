#pragma once
// The placed view tree as a display list: every node paints itself from the frames layout gave
// it, its modifiers wrapped around it in their order (innermost first): backgrounds behind and
// overlays over what they are attached to, clips in the shape at their modifier's frame,
// opacity, shadows, blend modes and scale effects as groups; a hidden view keeps its place and
// draws nothing. Popovers, toolbars and accessibility representations are not drawn here.

#include "render/DisplayList.hpp"
#include "render/ImageCatalog.hpp"
#include "ui/ViewHost.hpp"

namespace render {

// The host's tree in its window, as laid out by its last update.
DisplayList displayList(const ui::ViewHost& host, const ImageCatalog& images);
DisplayList displayList(const ui::Node& root, ui::Size size, const ImageCatalog& images);

} // namespace render
