/*
 * Hands out cleared image surfaces and takes them back for reuse when a ScratchSurface is
 * destroyed. Each thread has its own pool, so no locking is needed; a surface joins the pool of
 * the thread that releases it. Reuse needs the same format, width and height.
 */
#include "render/ScratchSurfaces.hpp"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

namespace render {
namespace {

// Enough for the layers and masks of a page; the oldest beyond that are let go.
constexpr std::size_t kept = 8;
constexpr std::size_t keptBytes = 32u << 20;
// Small ones come cheaply from the heap.
constexpr std::size_t smallest = 64u << 10;

struct Pool {
    std::vector<cairo_surface_t*> free; // oldest first
    ~Pool() {
        for (auto* surface : free) cairo_surface_destroy(surface);
    }
};

thread_local Pool pool;

// Counts the stride, so row padding is included.
std::size_t bytesOf(cairo_surface_t* surface) {
    return static_cast<std::size_t>(cairo_image_surface_get_stride(surface)) * static_cast<std::size_t>(cairo_image_surface_get_height(surface));
}

} // namespace

ScratchSurface::ScratchSurface(cairo_format_t format, int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0) return;
    const auto found = std::find_if(pool.free.rbegin(), pool.free.rend(), [&](cairo_surface_t* surface) {
        return cairo_image_surface_get_format(surface) == format && cairo_image_surface_get_width(surface) == width &&
               cairo_image_surface_get_height(surface) == height;
    });
    if (found != pool.free.rend()) {
        surface_ = *found;
        // A reverse iterator's base lies one element further on, so the next one's base is the
        // found element. Erasing it passes ownership to surface_.
        pool.free.erase(std::next(found).base());
        cairo_surface_flush(surface_);
        std::memset(cairo_image_surface_get_data(surface_), 0, bytesOf(surface_));
        // An earlier user may have left an offset, which would shift the new drawing.
        cairo_surface_set_device_offset(surface_, 0, 0);
        cairo_surface_mark_dirty(surface_);
        return;
    }
    surface_ = cairo_image_surface_create(format, width, height);
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        // Cairo returns an error object rather than null, and that too must be released.
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
    }
}

ScratchSurface::~ScratchSurface() {
    if (!surface_) return;
    // Kept only when nobody else holds it and it is worth keeping.
    if (cairo_surface_get_reference_count(surface_) != 1 || bytesOf(surface_) < smallest) {
        cairo_surface_destroy(surface_);
        return;
    }
    pool.free.push_back(surface_);
    std::size_t total = 0;
    for (auto* surface : pool.free) total += bytesOf(surface);
    // A single 4096 by 4096 ARGB surface takes 64 MiB, over the 32 MiB limit, so releasing it
    // empties the pool, itself included.
    while (!pool.free.empty() && (pool.free.size() > kept || total > keptBytes)) {
        total -= bytesOf(pool.free.front());
        cairo_surface_destroy(pool.free.front());
        pool.free.erase(pool.free.begin());
    }
}

} // namespace render
