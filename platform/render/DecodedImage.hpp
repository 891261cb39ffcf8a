#pragma once
// The decoded form of a resolved image, for the Cairo renderer only.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "render/ResolvedImage.hpp"

namespace render {

struct DecodedImage {
    RsvgHandle* svg = nullptr;         // an SVG document, or
    cairo_surface_t* raster = nullptr; // a PNG picture, one pixel per point

    DecodedImage() = default;
    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;
    ~DecodedImage();
};

// Scaled to fit `frame` keeping its aspect ratio, centred.
void drawDecodedImage(cairo_t* cairo, const ResolvedImage& image, ui::Rect frame);

} // namespace render
