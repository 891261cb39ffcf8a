#pragma once
// An image found by name and decoded once, ready to draw; display lists hold it shared.

#include <memory>
#include <string>
#include <string_view>

#include "ui/Geometry.hpp"

namespace render {

struct DecodedImage;

struct ResolvedImage {
    std::string name;
    ui::Size size;                               // intrinsic size in points
    std::shared_ptr<const DecodedImage> decoded; // never null
};

// SVG or PNG by content; none when the bytes are neither or hold no drawable size.
std::shared_ptr<const ResolvedImage> decodeImage(std::string name, std::string_view bytes);

// A name a host may ask for: not empty, no path separator, no "..", no control characters.
bool isPlainImageName(std::string_view name);

} // namespace render
