#include "render/Blur.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace render {
namespace {

// Box passes of half-width `radius`, with zero coverage beyond the edges.
void horizontalPass(unsigned char* data, int width, int height, int stride, int radius, std::vector<std::uint32_t>& padded) {
    const int box = 2 * radius + 1;
    padded.assign(static_cast<std::size_t>(width + 2 * radius + 1), 0);
    for (int y = 0; y < height; ++y) {
        unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) padded[static_cast<std::size_t>(x + radius)] = row[x];
        std::uint32_t sum = 0;
        for (int i = 0; i < box; ++i) sum += padded[static_cast<std::size_t>(i)];
        for (int x = 0; x < width; ++x) {
            row[x] = static_cast<unsigned char>((sum + box / 2) / box);
            sum += padded[static_cast<std::size_t>(x + box)] - padded[static_cast<std::size_t>(x)];
        }
    }
}

// Row by row with a running sum per column, which keeps the memory access sequential.
void verticalPass(unsigned char* data, int width, int height, int stride, int radius, std::vector<unsigned char>& source,
                  std::vector<std::uint32_t>& sums) {
    const int box = 2 * radius + 1;
    source.assign(data, data + static_cast<std::ptrdiff_t>(height) * stride);
    sums.assign(static_cast<std::size_t>(width), 0);
    const auto rowAt = [&](int y) { return source.data() + static_cast<std::ptrdiff_t>(y) * stride; };
    for (int y = 0; y <= std::min(radius, height - 1); ++y) {
        const unsigned char* row = rowAt(y);
        for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] += row[x];
    }
    for (int y = 0; y < height; ++y) {
        unsigned char* out = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) out[x] = static_cast<unsigned char>((sums[static_cast<std::size_t>(x)] + box / 2) / box);
        if (y + radius + 1 < height) {
            const unsigned char* entering = rowAt(y + radius + 1);
            for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] += entering[x];
        }
        if (y - radius >= 0) {
            const unsigned char* leaving = rowAt(y - radius);
            for (int x = 0; x < width; ++x) sums[static_cast<std::size_t>(x)] -= leaving[x];
        }
    }
}

} // namespace

void blurCoverage(cairo_surface_t* surface, double sigma) {
    if (!(sigma > 0.3) || !std::isfinite(sigma)) return;
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Three boxes of this width have the variance of the Gaussian.
    const double ideal = std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0);
    const int radius = std::max(1, static_cast<int>(std::lround((ideal - 1) / 2)));
    std::vector<std::uint32_t> padded, sums;
    std::vector<unsigned char> source;
    for (int pass = 0; pass < 3; ++pass) {
        horizontalPass(data, width, height, stride, radius, padded);
        verticalPass(data, width, height, stride, radius, source, sums);
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace render
