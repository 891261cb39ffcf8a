#pragma once
// Fonts as values: a dynamic text style or a system font of a size, with weight and design.

#include <cstdint>
#include <optional>
#include <string>

#include "ui/ViewCore.hpp"

namespace ui {

enum class TextStyle : std::uint8_t {
    largeTitle, title, title2, title3, headline, subheadline, body, callout, footnote, caption, caption2
};
enum class FontDesign : std::uint8_t { standard, serif, rounded, monospaced };

struct Font {
    // A text style scales with the user's text size; a sized font has a fixed point size.
    std::optional<TextStyle> style;
    double size = 0;
    std::optional<FontWeight> weight;
    FontDesign design = FontDesign::standard;
    bool monospacedDigits = false;

    static Font system(TextStyle textStyle, FontDesign design = FontDesign::standard) {
        return Font{textStyle, 0, std::nullopt, design};
    }
    static Font system(double pointSize, FontWeight weight = FontWeight::regular, FontDesign design = FontDesign::standard) {
        return Font{std::nullopt, pointSize, weight, design};
    }
    static Font largeTitle() { return system(TextStyle::largeTitle); }
    static Font title() { return system(TextStyle::title); }
    static Font title2() { return system(TextStyle::title2); }
    static Font title3() { return system(TextStyle::title3); }
    static Font headline() { return system(TextStyle::headline); }
    static Font subheadline() { return system(TextStyle::subheadline); }
    static Font body() { return system(TextStyle::body); }
    static Font callout() { return system(TextStyle::callout); }
    static Font footnote() { return system(TextStyle::footnote); }
    static Font caption() { return system(TextStyle::caption); }
    static Font caption2() { return system(TextStyle::caption2); }

    Font withWeight(FontWeight newWeight) const {
        Font copy = *this;
        copy.weight = newWeight;
        return copy;
    }
    Font bold() const { return withWeight(FontWeight::bold); }
    Font monospaced() const {
        Font copy = *this;
        copy.design = FontDesign::monospaced;
        return copy;
    }
    Font monospacedDigit() const {
        Font copy = *this;
        copy.monospacedDigits = true;
        return copy;
    }

    // The point size at a text size: a text style's grows and shrinks with it, a sized font's stays.
    double pointSize(DynamicTypeSize typeSize = DynamicTypeSize::large) const;

    // "body", "subheadline semibold", "system 13 medium", "system 11 bold monospaced".
    std::string description() const;
    friend bool operator==(const Font&, const Font&) = default;
};

// A length that grows and shrinks with the user's text size the way body text does.
struct ScaledMetric {
    double base = 0;

    // The body text sizes of the seven text sizes, relative to the default (large).
    double value(DynamicTypeSize size) const {
        static constexpr double bodyPoints[] = {14, 15, 16, 17, 19, 21, 23};
        return base * bodyPoints[static_cast<std::size_t>(size)] / 17.0;
    }
};

inline double Font::pointSize(DynamicTypeSize typeSize) const {
    if (!style) return size;
    // The desktop's text style sizes at the default text size.
    static constexpr double stylePoints[] = {26, 22, 17, 15, 13, 11, 13, 12, 10, 10, 10};
    return ScaledMetric{stylePoints[static_cast<std::size_t>(*style)]}.value(typeSize);
}

std::string_view nameOf(TextStyle style);
std::string_view nameOf(FontWeight weight);

} // namespace ui
