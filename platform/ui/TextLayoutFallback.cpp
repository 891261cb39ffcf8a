// Text measured by estimate until shaping lands: 0.55 em per code point on lines of 1.2 em,
// wrapped at any character, sizes rounded up to whole points.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "ui/TextLayout.hpp"

namespace ui {

namespace {

constexpr double averageAdvance = 0.55;
constexpr double lineHeight = 1.2;
// Where the baseline lies in a line, in ems from its top.
constexpr double baselineDepth = 0.95;

std::size_t codePoints(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }));
}

} // namespace

TextLayoutResult layoutText(const TextLayoutRequest& request) {
    double length = 0;
    double largest = 0;
    std::size_t characters = 0;
    for (const auto& run : request.runs) {
        const double points = run.font.value_or(request.font).pointSize(request.typeSize);
        const auto count = codePoints(run.text);
        characters += count;
        length += static_cast<double>(count) * averageAdvance * points;
        largest = std::max(largest, points);
    }
    if (largest == 0) largest = request.font.pointSize(request.typeSize);
    const double line = lineHeight * largest;

    TextLayoutResult result;
    const double width = request.maxWidth;
    std::size_t lines = 1;
    double used = length;
    if (std::isfinite(width) && length > width) {
        // No room at all still shows one character a line.
        lines = width > 0 ? static_cast<std::size_t>(std::ceil(length / width)) : characters;
        used = std::max(0.0, width);
    }
    if (request.lineLimit && lines > static_cast<std::size_t>(std::max(1, *request.lineLimit))) {
        lines = static_cast<std::size_t>(std::max(1, *request.lineLimit));
        result.truncated = true;
        if (std::isfinite(width)) used = std::max(0.0, width);
    }
    lines = std::max<std::size_t>(1, lines);
    result.size = {std::ceil(used), std::ceil(line * static_cast<double>(lines))};
    result.lines.reserve(lines);
    for (std::size_t index = 0; index < lines; ++index) {
        const double top = line * static_cast<double>(index);
        std::string shown;
        if (lines == 1) {
            for (const auto& run : request.runs) shown += run.text;
        }
        result.lines.push_back({std::move(shown), Rect{{0, top}, {used, line}}, top + baselineDepth * largest});
    }
    result.firstBaseline = result.lines.front().baseline;
    result.lastBaseline = result.lines.back().baseline;
    return result;
}

} // namespace ui
