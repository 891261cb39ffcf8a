#include "render/Blur.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace render {
namespace {

// One box pass of half-width `radius` along a line of `count` samples `step` apart.
void boxPass(unsigned char* line, int count, int step, int radius, std::vector<unsigned char>& scratch) {
    scratch.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) scratch[static_cast<std::size_t>(i)] = line[i * step];
    const int width = 2 * radius + 1;
    int sum = 0;
    const auto at = [&](int i) { return (i < 0 || i >= count) ? 0 : scratch[static_cast<std::size_t>(i)]; };
    for (int i = -radius; i <= radius; ++i) sum += at(i);
    for (int i = 0; i < count; ++i) {
        line[i * step] = static_cast<unsigned char>((sum + width / 2) / width);
        sum += at(i + radius + 1) - at(i - radius);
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
    std::vector<unsigned char> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y) boxPass(data + y * stride, width, 1, radius, scratch);
        for (int x = 0; x < width; ++x) boxPass(data + x, height, stride, radius, scratch);
    }
    cairo_surface_mark_dirty(surface);
}

} // namespace render
