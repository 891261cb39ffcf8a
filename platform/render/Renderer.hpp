#pragma once
// Draws a display list with Cairo: into pixels (and a PNG file) or into an SVG document, at a
// display scale of 1 or 2 pixels per point. Paint whose colour cannot be resolved draws nothing.
// Every entry point reports failure (an unusable size or scale, a Cairo error, a file that could
// not be written) instead of handing back a partial picture.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "render/Colors.hpp"
#include "render/DisplayList.hpp"

namespace render {

struct RenderOptions {
    double scale = 1;                           // 1 or 2
    const NamedColorSource* namedColors = nullptr;
};

struct PixelBounds {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelBounds&, const PixelBounds&) = default;
};

// Premultiplied 32-bit ARGB pixels, rows top to bottom.
class Bitmap {
public:
    Bitmap(int width, int height, std::vector<std::uint32_t> pixels)
        : width_(width), height_(height), pixels_(std::move(pixels)) {}

    int width() const { return width_; }
    int height() const { return height_; }
    // Straight components; clear outside the bitmap.
    ui::Color::Components pixel(int x, int y) const;
    // The smallest rectangle holding every pixel with more than `alpha` coverage; none when empty.
    std::optional<PixelBounds> inkBounds(double alpha = 0) const;
    bool writePng(const std::filesystem::path& path) const;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

std::optional<Bitmap> renderBitmap(const DisplayList& list, const RenderOptions& options = {});
bool writePng(const DisplayList& list, const RenderOptions& options, const std::filesystem::path& path);
// The document is list.size times the scale, in pixels.
std::optional<std::string> renderSvg(const DisplayList& list, const RenderOptions& options = {});
bool writeSvg(const DisplayList& list, const RenderOptions& options, const std::filesystem::path& path);

} // namespace render
