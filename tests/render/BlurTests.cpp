/*
 * Holds render::blurCoverage to a slow reference that sums every pixel of every box. Each mask and
 * sigma goes through both: referenceBlur works on a plain array, blurred on a cairo alpha surface
 * filled with the same bytes. The results must be equal byte for byte, so box size, rounding and
 * order of passes all count. One BlurBuffers lives through all the cases, so a result wrongly kept
 * from an earlier mask, size or sigma would show as a mismatch.
 */
#include "render/Blur.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

namespace {

// The three box passes each way, every pixel summed in full, zero beyond the edges.
std::vector<unsigned char> referenceBlur(std::vector<unsigned char> pixels, int width, int height, double sigma) {
    // The width at which three equal boxes together have the variance of the Gaussian. Sigma 3
    // gives sqrt(37), about 6.08, so r rounds 2.54 to 3 and the box is 7 pixels; the floor of 1
    // keeps a tiny sigma from giving a box of one pixel, which would blur nothing.
    const double ideal = std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0);
    const int r = std::max(1, static_cast<int>(std::lround((ideal - 1) / 2)));
    const int box = 2 * r + 1;
    const auto at = [&](const std::vector<unsigned char>& image, int x, int y) -> unsigned {
        return x < 0 || y < 0 || x >= width || y >= height ? 0u : image[static_cast<std::size_t>(y * width + x)];
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (const bool across : {true, false}) {
            // Sums read a copy, or pixels already written in this pass would leak into those of
            // their neighbours.
            const auto source = pixels;
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    unsigned sum = 0;
                    for (int i = -r; i <= r; ++i) sum += across ? at(source, x + i, y) : at(source, x, y + i);
                    // Half a box is added to round to nearest: a lone 255 in a box of 3 gives (255
                    // + 1) / 3 = 85. Rounding happens after each pass, and doing it just once at
                    // the end would give other bytes.
                    pixels[static_cast<std::size_t>(y * width + x)] = static_cast<unsigned char>((sum + box / 2) / box);
                }
            }
        }
    }
    return pixels;
}

std::vector<unsigned char> blurred(const std::vector<unsigned char>& pixels, int width, int height, double sigma, render::BlurBuffers& buffers) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // A surface row takes stride bytes, which may be more than width, so the packed pixels are
        // copied row by row.
        for (int x = 0; x < width; ++x) data[y * stride + x] = pixels[static_cast<std::size_t>(y * width + x)];
    }
    cairo_surface_mark_dirty(surface);
    render::blurCoverage(surface, sigma, buffers);
    std::vector<unsigned char> out(pixels.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) out[static_cast<std::size_t>(y * width + x)] = data[y * stride + x];
    }
    cairo_surface_destroy(surface);
    return out;
}

TEST(Blur, SkippingRunsLikeRowsAndMasksBlurredBeforeGivesWhatSummingEveryPixelGives) {
    struct Case {
        const char* name;
        int width, height;
        std::function<unsigned char(int, int)> pixel;
    };
    // A fixed seed makes the noise the same on every run. Its 64 by 40 size must match the noise
    // case below, whose lambda indexes with a row of 64.
    std::mt19937 random(7);
    std::vector<unsigned char> noise(64 * 40);
    for (auto& value : noise) value = static_cast<unsigned char>(random() % 256);
    const std::vector<Case> cases = {
        {"a filled box with soft edges", 60, 50, [](int x, int y) -> unsigned char {
             if (x < 15 || x > 44 || y < 12 || y > 37) return 0;
             return x == 15 || y == 12 ? 128 : 255;
         }},
        {"a frame: full around an empty inside, as an inner shadow's mask", 70, 60,
         [](int x, int y) -> unsigned char { return x >= 12 && x < 58 && y >= 10 && y < 50 ? 0 : 255; }},
        {"full to the edges", 30, 20, [](int, int) -> unsigned char { return 255; }},
        {"a single dot", 25, 25, [](int x, int y) -> unsigned char { return x == 12 && y == 3 ? 255 : 0; }},
        {"noise", 64, 40, [&noise](int x, int y) { return noise[static_cast<std::size_t>(y * 64 + x)]; }},
        {"narrower than a box", 3, 40, [](int x, int y) -> unsigned char { return (x + y) % 3 == 0 ? 200 : 0; }},
        {"stripes of like rows", 40, 64, [](int x, int y) -> unsigned char { return (y / 9) % 2 == 0 && x > 4 ? 255 : 0; }},
    };
    render::BlurBuffers buffers; // reused from case to case, as a painter does
    for (const auto& c : cases) {
        std::vector<unsigned char> pixels(static_cast<std::size_t>(c.width * c.height));
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) pixels[static_cast<std::size_t>(y * c.width + x)] = c.pixel(x, y);
        }
        for (const double sigma : {1.0, 3.0, 7.5}) {
            SCOPED_TRACE(std::string(c.name) + ", sigma " + std::to_string(sigma));
            const auto expected = referenceBlur(pixels, c.width, c.height, sigma);
            EXPECT_EQ(blurred(pixels, c.width, c.height, sigma, buffers), expected);
            EXPECT_EQ(blurred(pixels, c.width, c.height, sigma, buffers), expected) << "blurred again, as it was";
            // One pixel changed is another mask, not the one blurred before.
            auto changed = pixels;
            // Flipping the top bit moves the value by 128 whatever it was, so the mask surely
            // differs while its size and sigma stay the same.
            changed[changed.size() / 2] = static_cast<unsigned char>(changed[changed.size() / 2] ^ 0x80);
            EXPECT_EQ(blurred(changed, c.width, c.height, sigma, buffers), referenceBlur(changed, c.width, c.height, sigma));
        }
    }
}

} // namespace
