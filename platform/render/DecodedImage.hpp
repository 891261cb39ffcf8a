#pragma once
// The decoded form of a resolved image, for the Cairo renderer only.

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <map>
#include <tuple>

#include "render/ResolvedImage.hpp"

namespace render {

struct DecodedImage {
    RsvgHandle* svg = nullptr;         // an SVG document, or
    cairo_surface_t* raster = nullptr; // a PNG picture, one pixel per point
    // The document drawn at each device size it was asked for (librsvg is slow to draw): a few
    // sizes per image in practice, on the one thread that draws.
    mutable std::map<std::tuple<double, double, double>, cairo_surface_t*> recordings;

    DecodedImage() = default;
    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;
    ~DecodedImage();
};

// The image as a pattern in the context's user space, scaled to fit `frame` keeping its aspect
// ratio, centred in `fitted`, outside which it is not to be drawn; none when it cannot be drawn
// there. The caller destroys it.
cairo_pattern_t* imagePattern(cairo_t* cairo, const ResolvedImage& image, ui::Rect frame, ui::Rect& fitted);

} // namespace render
