/*
 * Decodes PNG or SVG bytes into a ResolvedImage and later turns that image into a Cairo pattern
 * placed in a frame. decodeImage chooses the decoder by the PNG signature and fills one of the two
 * handles of DecodedImage; imagePattern branches on which one is set. A PNG is sampled straight
 * from its surface, while an SVG is first drawn into a recording that the DecodedImage keeps and
 * destroys. That cache grows through a const image and has no lock, so one image must not be drawn
 * from two threads at once.
 */
#include "render/DecodedImage.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace render {
namespace {

constexpr unsigned char pngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Borrows the bytes without copying them, so they must outlive the decoding call.
struct ByteReader {
    std::string_view bytes;
    std::size_t offset = 0;
};

// Cairo wants exactly `length` bytes or an error, so a short remainder fails without moving the
// offset: with 100 bytes and the offset at 96, a request for 8 finds 4 and is refused.
cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* reader = static_cast<ByteReader*>(closure);
    if (reader->bytes.size() - reader->offset < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, reader->bytes.data() + reader->offset, length);
    reader->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

// Refuses NaN and infinity as well as zero and negative sizes. imagePattern divides by the image's
// size, so decodeImage must not let a zero through.
bool isDrawable(double width, double height) {
    return std::isfinite(width) && std::isfinite(height) && width > 0 && height > 0;
}

// The document's own size: its width and height, else its viewBox.
std::optional<ui::Size> svgSize(RsvgHandle* handle) {
    gboolean hasWidth = FALSE, hasHeight = FALSE, hasViewBox = FALSE;
    RsvgLength width{}, height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &viewBox);
    // Other units, such as percentages, have no size of their own here and fall through to the
    // viewBox: a width and height of 100% with a viewBox of 24 by 24 gives 24 by 24.
    if (hasWidth && hasHeight && width.unit == RSVG_UNIT_PX && height.unit == RSVG_UNIT_PX && isDrawable(width.length, height.length)) {
        return ui::Size{width.length, height.length};
    }
    if (hasViewBox && isDrawable(viewBox.width, viewBox.height)) return ui::Size{viewBox.width, viewBox.height};
    return std::nullopt;
}

} // namespace

// A recording is null where drawing failed; cairo_surface_destroy accepts that.
DecodedImage::~DecodedImage() {
    if (svg) g_object_unref(svg);
    if (raster) cairo_surface_destroy(raster);
    for (const auto& [size, recording] : recordings) cairo_surface_destroy(recording);
}

bool isPlainImageName(std::string_view name) {
    // Two dots are refused anywhere, so "a..b" is not plain either. The cast below keeps UTF-8
    // bytes from 0x80 up from turning negative, and so counting as control characters, where char
    // is signed.
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
}

std::shared_ptr<const ResolvedImage> decodeImage(std::string name, std::string_view bytes) {
    auto decoded = std::make_shared<DecodedImage>();
    ui::Size size;
    // The length is tested first so that memcmp stays inside the bytes. Whatever lacks the
    // signature goes to the SVG parser.
    if (bytes.size() >= sizeof pngSignature && std::memcmp(bytes.data(), pngSignature, sizeof pngSignature) == 0) {
        ByteReader reader{bytes};
        cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readBytes, &reader);
        // Stored before the status is looked at: Cairo reports failure through an error surface,
        // and the destructor releases it on the early returns.
        decoded->raster = surface;
        if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return nullptr;
        size = {static_cast<double>(cairo_image_surface_get_width(surface)), static_cast<double>(cairo_image_surface_get_height(surface))};
        if (!isDrawable(size.width, size.height)) return nullptr;
    } else {
        GError* error = nullptr;
        decoded->svg = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
        if (error) g_error_free(error);
        if (!decoded->svg) return nullptr;
        const auto documentSize = svgSize(decoded->svg);
        if (!documentSize) return nullptr;
        size = *documentSize;
    }
    return std::make_shared<const ResolvedImage>(ResolvedImage{std::move(name), size, std::move(decoded)});
}

cairo_pattern_t* imagePattern(cairo_t* cairo, const ResolvedImage& image, ui::Rect frame, ui::Rect& fitted) {
    if (!isDrawable(frame.size.width, frame.size.height) || !std::isfinite(frame.origin.x) || !std::isfinite(frame.origin.y)) {
        return nullptr;
    }
    // The smaller ratio makes both sides fit. A 100 by 50 image in a 60 by 60 frame at the origin
    // gets min(0.6, 1.2) = 0.6, becomes 60 by 30 and starts at y = (60 - 30) / 2 = 15.
    const double scale = std::min(frame.size.width / image.size.width, frame.size.height / image.size.height);
    const double width = image.size.width * scale, height = image.size.height * scale;
    const double x = frame.origin.x + (frame.size.width - width) / 2, y = frame.origin.y + (frame.size.height - height) / 2;
    fitted = {{x, y}, {width, height}};
    const DecodedImage& decoded = *image.decoded;
    cairo_matrix_t matrix;
    if (decoded.raster) {
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(decoded.raster);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
        // Scaled up, edge pixels would fade into nothing; they keep their colour to the edge,
        // where the caller clips.
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        // The pattern's matrix maps user space to the picture's pixels.
        cairo_matrix_init_scale(&matrix, 1 / scale, 1 / scale);
        // Cairo applies the later translation to a point first, so the fitted corner moves to 0, 0
        // before the scaling.
        cairo_matrix_translate(&matrix, -x, -y);
        cairo_pattern_set_matrix(pattern, &matrix);
        return pattern;
    }
    // librsvg draws into a recording of its own, uniformly scaled to the target's resolution:
    // under a mirrored transform it leaves the target's groups unbalanced, and a recording keeps
    // the picture vector for SVG output.
    cairo_get_matrix(cairo, &matrix);
    // The root of the determinant's size is the scale of a square of equal area: rotation leaves
    // it alone, mirroring only flips the sign that abs drops, and scales of 4 and 1 give 2.
    const double resolution = std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
    if (!(resolution > 0) || !std::isfinite(resolution)) return nullptr;
    // Recorded at the origin, so one recording serves every place the size is drawn at.
    const auto key = std::make_tuple(width, height, resolution);
    auto found = decoded.recordings.find(key);
    if (found == decoded.recordings.end()) {
        // The extents are in device pixels: 24 points at resolution 2 need 48.
        const cairo_rectangle_t extents{0, 0, width * resolution, height * resolution};
        cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cairo_t* recorder = cairo_create(recording);
        cairo_scale(recorder, resolution, resolution);
        const RsvgRectangle viewport{0, 0, width, height};
        const bool drawn =
            rsvg_handle_render_document(decoded.svg, recorder, &viewport, nullptr) && cairo_status(recorder) == CAIRO_STATUS_SUCCESS;
        cairo_destroy(recorder);
        // A failure is kept as null under the same key, so a document that cannot be drawn is not
        // tried again for each frame.
        if (!drawn) {
            cairo_surface_destroy(recording);
            recording = nullptr;
        }
        found = decoded.recordings.emplace(key, recording).first;
    }
    cairo_surface_t* recording = found->second;
    const bool drawn = recording != nullptr;
    cairo_pattern_t* pattern = drawn ? cairo_pattern_create_for_surface(recording) : nullptr;
    if (pattern) {
        // Undoes the scale of the recording, so user space gets the picture at its fitted size.
        // The pattern holds its own reference to the surface, so destroying the pattern leaves the
        // cached recording alive.
        cairo_matrix_init_scale(&matrix, resolution, resolution);
        cairo_matrix_translate(&matrix, -x, -y);
        cairo_pattern_set_matrix(pattern, &matrix);
    }
    return pattern;
}

} // namespace render
