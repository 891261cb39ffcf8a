#pragma once
// A Gaussian blur of coverage, close enough for shadows: three box blurs each way.

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace render {

// Working memory one painter keeps from one blur to the next.
struct BlurBuffers {
    std::vector<unsigned char> row, previous, source;
    std::vector<std::uint32_t> sums;
    std::vector<unsigned char> average; // a box's sum to its rounded mean
};

// `surface` is an A8 image surface; sigma in its pixels. A mask this thread blurred lately is
// not blurred again: the result it gave is copied.
void blurCoverage(cairo_surface_t* surface, double sigma);
void blurCoverage(cairo_surface_t* surface, double sigma, BlurBuffers& buffers);

} // namespace render
