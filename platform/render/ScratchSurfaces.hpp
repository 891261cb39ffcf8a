#pragma once
// Image surfaces for layers and shadow masks, kept from one drawing to the next on each thread:
// fresh large blocks of memory cost a page fault per 4 KiB on first touch, more than drawing into
// them, and a page drawn again asks for the same sizes. A lent surface is of the format and size
// asked, and clear.

#include <cairo.h>

namespace render {

class ScratchSurface {
public:
    // None (a null surface) when Cairo cannot make one that large.
    ScratchSurface(cairo_format_t format, int width, int height);
    ~ScratchSurface();
    ScratchSurface(const ScratchSurface&) = delete;
    ScratchSurface& operator=(const ScratchSurface&) = delete;

    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace render
