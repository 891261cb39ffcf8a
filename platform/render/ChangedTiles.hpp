#pragma once
// Compositing a layer or a shadow's mask costs for every pixel it covers, even where it changes
// nothing (a clear layer, a mask of nothing, white multiplied over opaque paint). These find the
// tiles of an image surface where it does change something, so drawing can clip to them.

#include <cairo.h>

#include <optional>
#include <vector>

#include "render/Renderer.hpp"

namespace render {

inline constexpr int changedTileSize = 16;

// Device-pixel rectangles of whole tiles (a row's neighbours joined) that hold a pixel that is
// not clear, of an ARGB32 or A8 image surface; none for another kind of surface.
std::optional<std::vector<PixelBounds>> tilesNotClear(cairo_surface_t* surface);
// The same for a layer multiplied onto `target` (an ARGB32 image surface): a tile changes
// nothing when each of its pixels is clear or opaque white and the target under it is opaque.
std::optional<std::vector<PixelBounds>> tilesChangedByMultiply(cairo_surface_t* layer, cairo_surface_t* target);

// Clips to the rectangles (device pixels), moved by (dx, dy) and grown to whole pixels; false,
// with nothing clipped, when there are none.
bool clipToTiles(cairo_t* cairo, const std::vector<PixelBounds>& tiles, double dx = 0, double dy = 0);

} // namespace render
