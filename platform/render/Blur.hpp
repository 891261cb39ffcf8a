#pragma once
// A Gaussian blur of coverage, close enough for shadows: three box blurs each way.

#include <cairo.h>

namespace render {

// `surface` is an A8 image surface; sigma in its pixels.
void blurCoverage(cairo_surface_t* surface, double sigma);

} // namespace render
