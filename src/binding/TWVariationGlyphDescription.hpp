#pragma once

#include <string>

namespace ZRTonewrightUI {

// A kit-piece glyph: the image's name in the library's bundle and its spoken name. Two empty
// strings stand for a lane whose setup names no known glyph.
struct TWVariationGlyphDescription {
    std::string iconName;
    std::string accessibilityLabel;

    // A glyph toggle with this description draws no image.
    static TWVariationGlyphDescription empty() { return {}; }

    friend bool operator==(const TWVariationGlyphDescription&, const TWVariationGlyphDescription&) = default;
};

} // namespace ZRTonewrightUI
