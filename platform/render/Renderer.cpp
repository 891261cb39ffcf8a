/*
 * Checks the picture's pixel size, draws the list through a Painter onto a Cairo surface, and
 * hands back the result only if Cairo reports no error. Pixels and SVG share the size check and
 * the paint step and differ in the surface beneath. The file writers render completely in memory
 * first, so a failed drawing leaves an existing file untouched.
 */
#include "render/Renderer.hpp"

#include <cairo-svg.h>
#include <cairo.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>

#include "render/Painter.hpp"

namespace render {
namespace {

// Cairo's own limit is 32767; a picture beyond this is a fault upstream.
constexpr double largestSide = 16384;

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
using SurfacePointer = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Rounds up so that a fractional edge keeps its pixel: 100.2 by 50 points at scale 2 gives 201 by
// 100. The limits also make the later casts to int safe to represent, and hold a bitmap to 1 GiB
// at 16384 by 16384.
std::optional<ui::Size> pixelSize(const DisplayList& list, const RenderOptions& options) {
    if (options.scale != 1 && options.scale != 2) return std::nullopt;
    const double width = std::ceil(list.size.width * options.scale), height = std::ceil(list.size.height * options.scale);
    if (!std::isfinite(width) || !std::isfinite(height) || width < 1 || height < 1 || width > largestSide || height > largestSide) {
        return std::nullopt;
    }
    return ui::Size{width, height};
}

bool paint(cairo_surface_t* surface, const DisplayList& list, const RenderOptions& options) {
    cairo_t* cairo = cairo_create(surface);
    // Lets the painter work in points whatever the scale.
    cairo_scale(cairo, options.scale, options.scale);
    Painter(cairo, options).draw(list.items);
    // A Cairo context keeps its first error and ignores later drawing, so one check at the end
    // covers the whole list. It must be read before the context is destroyed.
    const bool drawn = cairo_status(cairo) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    return drawn && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
}

// Cairo hands over the document in pieces, so each is appended to the string behind the closure.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

bool writeText(const std::string& text, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) return false;
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing writes out what is still buffered, so a full disk may show only here; the state is
    // tested afterwards.
    file.close();
    return !file.fail();
}

} // namespace

ui::Color::Components Bitmap::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint32_t value = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    // Colour channels are stored multiplied by alpha and are divided by it here: 0x80400000 has
    // alpha 128/255 and red 64/255, which gives a straight red of 0.5. Zero alpha returns early to
    // avoid dividing by zero, and the cap at 1 absorbs a channel larger than its alpha.
    const double alpha = (value >> 24) / 255.0;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) { return std::min(1.0, ((value >> shift) & 0xFF) / 255.0 / alpha); };
    return {channel(16), channel(8), channel(0), alpha};
}

std::optional<PixelBounds> Bitmap::inkBounds(double alpha) const {
    // The maxima start below every valid index, so a maxX still negative means no pixel passed.
    // Both ends are inclusive, hence the + 1 in the result: a lone pixel at (3, 5) gives {3, 5, 1,
    // 1}.
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const std::uint32_t value = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
            if ((value >> 24) / 255.0 <= alpha) continue;
            minX = std::min(minX, x);
            minY = std::min(minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return std::nullopt;
    return PixelBounds{minX, minY, maxX - minX + 1, maxY - minY + 1};
}

// Copies into a surface of Cairo's own, row by row because its stride is Cairo's choice. The flush
// before and the dirty mark after are what Cairo requires around direct access to pixels.
bool Bitmap::writePng(const std::filesystem::path& path) const {
    SurfacePointer surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return false;
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height_; ++y) {
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_),
                    static_cast<std::size_t>(width_) * sizeof(std::uint32_t));
    }
    cairo_surface_mark_dirty(surface.get());
    return cairo_surface_write_to_png(surface.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

std::optional<Bitmap> renderBitmap(const DisplayList& list, const RenderOptions& options) {
    const auto size = pixelSize(list, options);
    if (!size) return std::nullopt;
    const int width = static_cast<int>(size->width), height = static_cast<int>(size->height);
    // Drawn straight into the bitmap's pixels: 32-bit pixels need no row padding.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // The surface borrows the vector's memory, which starts zeroed and so transparent. Declared
    // after the vector, it is also destroyed first on an early return.
    SurfacePointer surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()), CAIRO_FORMAT_ARGB32,
                                                               width, height, width * 4));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS || !paint(surface.get(), list, options)) return std::nullopt;
    // Cairo must let go of the pixels before they move into the bitmap.
    surface.reset();
    return Bitmap(width, height, std::move(pixels));
}

bool writePng(const DisplayList& list, const RenderOptions& options, const std::filesystem::path& path) {
    const auto bitmap = renderBitmap(list, options);
    return bitmap && bitmap->writePng(path);
}

std::optional<std::string> renderSvg(const DisplayList& list, const RenderOptions& options) {
    const auto size = pixelSize(list, options);
    if (!size) return std::nullopt;
    // Declared before the surface because destroying an unfinished surface can still write to it.
    std::string document;
    SurfacePointer surface(cairo_svg_surface_create_for_stream(appendToString, &document, size->width, size->height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
    // What SVG cannot say (multiplied layers, some masks) is drawn as an image: one pixel per
    // pixel of the document, as sharp as the picture at its scale, not Cairo's default of four.
    cairo_surface_set_fallback_resolution(surface.get(), 72, 72);
    if (!paint(surface.get(), list, options)) return std::nullopt;
    // Finishing writes the rest of the document, so the status is checked once more after it. It
    // also means nothing is appended once the string is returned.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return document;
}

bool writeSvg(const DisplayList& list, const RenderOptions& options, const std::filesystem::path& path) {
    const auto document = renderSvg(list, options);
    return document && writeText(*document, path);
}

} // namespace render
