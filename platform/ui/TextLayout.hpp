#pragma once
// Text measurement: the size, lines and baselines of a text laid out within a width.

#include <optional>
#include <string>
#include <vector>

#include "ui/Font.hpp"
#include "ui/Geometry.hpp"
#include "ui/Text.hpp"

namespace ui {

struct TextLayoutRequest {
    std::vector<TextRun> runs;          // a Text's runs; a run's font wins over `font`
    Font font = Font::body();           // the view's font after the environment
    DynamicTypeSize typeSize = DynamicTypeSize::large;
    std::optional<int> lineLimit;       // none: as many lines as needed
    TruncationMode truncation = TruncationMode::tail;
    TextAlignment alignment = TextAlignment::leading;
    double maxWidth = infinity;         // wrap/truncate width; infinity: natural width, no wrapping
};

struct TextLayoutLine {
    std::string text;                   // as shown
    Rect frame;                         // in the text's box
    double baseline = 0;                // y of the baseline in the text's box
};

struct TextLayoutResult {
    Size size;                          // whole points, rounded up
    std::vector<TextLayoutLine> lines;
    bool truncated = false;             // some text is not shown
    double firstBaseline = 0, lastBaseline = 0;
};

TextLayoutResult layoutText(const TextLayoutRequest& request);

} // namespace ui
