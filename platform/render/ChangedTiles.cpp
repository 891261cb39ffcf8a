/*
 * Scans an image surface in square tiles and lists the device-pixel rectangles where drawing it
 * would alter something. Both finders get a plain view of the pixels, then give changedTiles a
 * test that says whether a tile may be left out. No value means the surface could not be examined,
 * while an empty list means nothing in it changes anything, so callers must keep the two apart.
 * The list then goes to clipToTiles, which limits the drawing that follows.
 */
#include "render/ChangedTiles.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

namespace render {
namespace {

struct ImageView {
    unsigned char* data;
    int width, height, stride, bytesPerPixel;
    double deviceX, deviceY; // the surface's pixel (0, 0) in device space
};

std::optional<ImageView> imageView(cairo_surface_t* surface) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return std::nullopt;
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_A8) return std::nullopt;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return std::nullopt;
    double offsetX = 0, offsetY = 0;
    cairo_surface_get_device_offset(surface, &offsetX, &offsetY);
    // Cairo adds the device offset to get from device space to surface pixels, so it is negated
    // here: an offset of -40 puts pixel 0 at device 40.
    return ImageView{data, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface),
                     cairo_image_surface_get_stride(surface), format == CAIRO_FORMAT_A8 ? 1 : 4, -offsetX, -offsetY};
}

// `unchanged(x, y, width, height)` in the view's pixels decides each tile.
std::vector<PixelBounds> changedTiles(const ImageView& view, const std::function<bool(int, int, int, int)>& unchanged) {
    std::vector<PixelBounds> tiles;
    const int originX = static_cast<int>(view.deviceX), originY = static_cast<int>(view.deviceY);
    for (int y = 0; y < view.height; y += changedTileSize) {
        const int height = std::min(changedTileSize, view.height - y);
        for (int x = 0; x < view.width; x += changedTileSize) {
            const int width = std::min(changedTileSize, view.width - x);
            if (unchanged(x, y, width, height)) continue;
            // The first rectangle starts with width 0 so that the join test below holds for it and
            // adds the width. Tiles at 0 and 16 become one of width 32; a next one at 48 starts
            // afresh.
            auto& last = tiles.empty() ? tiles.emplace_back(PixelBounds{originX + x, originY + y, 0, height}) : tiles.back();
            if (last.y == originY + y && last.x + last.width == originX + x) {
                last.width += width;
            } else {
                tiles.push_back({originX + x, originY + y, width, height});
            }
        }
    }
    return tiles;
}

// The zeros cover one tile row of four-byte pixels, 64 bytes, so `bytes` must not exceed that.
bool rowIsClear(const unsigned char* row, std::size_t bytes) {
    static const unsigned char zeros[changedTileSize * 4] = {};
    return std::memcmp(row, zeros, bytes) == 0;
}

} // namespace

std::optional<std::vector<PixelBounds>> tilesNotClear(cairo_surface_t* surface) {
    const auto view = imageView(surface);
    if (!view) return std::nullopt;
    return changedTiles(*view, [&](int x, int y, int width, int height) {
        for (int row = y; row < y + height; ++row) {
            const unsigned char* start = view->data + static_cast<std::ptrdiff_t>(row) * view->stride + x * view->bytesPerPixel;
            if (!rowIsClear(start, static_cast<std::size_t>(width * view->bytesPerPixel))) return false;
        }
        return true;
    });
}

std::optional<std::vector<PixelBounds>> tilesChangedByMultiply(cairo_surface_t* layer, cairo_surface_t* target) {
    const auto source = imageView(layer);
    const auto under = imageView(target);
    if (!source || !under || source->bytesPerPixel != 4 || under->bytesPerPixel != 4) return std::nullopt;
    // Takes layer pixels to target pixels: a layer at device 40 over a target at 8 gives 32, so
    // layer column 0 lies on target column 32.
    const int shiftX = static_cast<int>(source->deviceX - under->deviceX), shiftY = static_cast<int>(source->deviceY - under->deviceY);
    return changedTiles(*source, [&](int x, int y, int width, int height) {
        static const std::uint32_t whites[changedTileSize] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                                                              0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                                                              0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
        const auto bytes = static_cast<std::size_t>(width) * 4;
        bool white = false;
        for (int row = y; row < y + height; ++row) {
            const auto* pixels = reinterpret_cast<const std::uint32_t*>(source->data + static_cast<std::ptrdiff_t>(row) * source->stride) + x;
            if (std::memcmp(pixels, whites, bytes) == 0) {
                white = true;
                continue;
            }
            if (rowIsClear(reinterpret_cast<const unsigned char*>(pixels), bytes)) continue;
            // Clear and white pixels mixed.
            bool either = true;
            for (int i = 0; i < width; ++i) either &= pixels[i] == 0 || pixels[i] == 0xFFFFFFFFu;
            if (!either) return false;
            white = true;
        }
        // An all-clear tile is settled without reading the target, so it may lie outside it.
        if (!white) return true;
        // White leaves only opaque paint as it is.
        const int underX = x + shiftX;
        // A white tile reaching past the target counts as changed, which also keeps the reads
        // below inside its rows.
        if (underX < 0 || underX + width > under->width) return false;
        // Bits survive the AND only if set in every pixel, so one alpha of 0xFE leaves 0xFE at the
        // top and fails the final test.
        std::uint32_t all = 0xFFFFFFFFu;
        for (int row = y; row < y + height; ++row) {
            const int underRow = row + shiftY;
            if (underRow < 0 || underRow >= under->height) return false;
            const unsigned char* pixels = under->data + static_cast<std::ptrdiff_t>(underRow) * under->stride + underX * 4;
            // Two pixels a word: only the alpha bytes are looked at.
            int i = 0;
            for (; i + 2 <= width; i += 2) {
                std::uint64_t pair;
                std::memcpy(&pair, pixels + i * 4, 8);
                all &= static_cast<std::uint32_t>(pair) & static_cast<std::uint32_t>(pair >> 32);
            }
            if (i < width) {
                std::uint32_t last;
                std::memcpy(&last, pixels + i * 4, 4);
                all &= last;
            }
        }
        return (all >> 24) == 0xFF;
    });
}

bool clipToTiles(cairo_t* cairo, const std::vector<PixelBounds>& tiles, double dx, double dy) {
    if (tiles.empty()) return false;
    cairo_matrix_t matrix;
    cairo_get_matrix(cairo, &matrix);
    // The rectangles are device pixels, so the caller's matrix is set aside while the path is
    // built; the caller's current path is lost.
    cairo_identity_matrix(cairo);
    cairo_new_path(cairo);
    for (const auto& tile : tiles) {
        // A fraction of a pixel over leaves the clip on pixel edges, where it costs nothing.
        const double left = std::floor(tile.x + dx), top = std::floor(tile.y + dy);
        // With dx 0.5, a tile at 16 of width 16 runs from floor(16.5) = 16 to ceil(32.5) = 33, so
        // 17 wide.
        cairo_rectangle(cairo, left, top, std::ceil(tile.x + tile.width + dx) - left, std::ceil(tile.y + tile.height + dy) - top);
    }
    // This narrows any clip already set, and it lasts until the caller restores the context.
    cairo_clip(cairo);
    cairo_set_matrix(cairo, &matrix);
    return true;
}

} // namespace render
