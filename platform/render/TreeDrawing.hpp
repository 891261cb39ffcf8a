#pragma once
// The placed view tree as a display list: every node paints itself from the frames layout gave
// it, its modifiers wrapped around it in their order (innermost first): backgrounds behind and
// overlays over what they are attached to, clips in the shape at their modifier's frame,
// opacity, shadows, blend modes and scale effects as groups; a hidden view keeps its place and
// draws nothing; a divider is a separator line. Toolbars and accessibility representations are
// not drawn. A host's presentations draw above its tree, in their stack's order
// (PresentationDrawing.hpp).

#include <optional>
#include <utility>

#include "render/DisplayList.hpp"
#include "render/ImageCatalog.hpp"
#include "ui/ViewHost.hpp"

namespace render {

// The host's tree in its window and its presentations above it, as laid out by its last update.
DisplayList displayList(const ui::ViewHost& host, const ImageCatalog& images);
// The tree alone.
DisplayList displayList(const ui::Node& root, ui::Size size, const ImageCatalog& images);

// The colour the node's text and template images draw in.
ui::Color foregroundColor(const ui::Node& node);

// Appends the placed tree to what the builder holds. Horizontal dividers run across
// `dividerSpan` (left and right edge) when given, else across their own frame.
void appendTree(DisplayListBuilder& builder, const ui::Node& root, const ImageCatalog& images,
                std::optional<std::pair<double, double>> dividerSpan = std::nullopt);

} // namespace render
