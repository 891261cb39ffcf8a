#pragma once
// Text measured with Pango and the pinned fonts, shortened exactly as it will be drawn.
//
//   - Infinite maxWidth: each paragraph on one line at its natural width. A finite one wraps at
//     word boundaries, inside a word only when the word alone is wider.
//   - A line limit (at least 1) keeps that many lines; the last one shown carries the rest of the
//     text, its paragraph breaks turned into spaces, shortened with an ellipsis at its head,
//     middle or tail to fit maxWidth. So head and middle truncation of a one-line text behave as
//     usual; with several lines they apply to the last line shown.
//   - A finite maxHeight keeps only the lines that fit in it (at least one), as a line limit
//     would: the last one kept is shortened the same way.
//   - An empty text is one line high and 0 wide. Invalid UTF-8 shows as U+FFFD.
//   - Line frames and baselines are exact (fractional points, no hinting of metrics); `size` is
//     rounded up to whole points, so proposing it back never wraps or shortens the text.
//
// Called on the host's thread; process-wide caches are locked all the same.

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
    double maxHeight = infinity;        // lines past it are cut; infinity: no cut by height
};

struct TextLayoutLine {
    std::string text;                   // as shown: the ellipsis included, wrap spaces at its end dropped
    Rect frame;                         // in the text's box, aligned within size.width
    double baseline = 0;                // y of the baseline in the text's box
};

struct TextLayoutResult {
    Size size;                          // whole points, rounded up
    std::vector<TextLayoutLine> lines;
    bool truncated = false;             // some text is not shown
    double firstBaseline = 0, lastBaseline = 0;
};

TextLayoutResult layoutText(const TextLayoutRequest& request);

// The text at its natural width (maxWidth is not looked at) and, when that one shaping tells
// it exactly, as layoutText lays it out at width 0; a stack asks for both.
struct NaturalAndNarrowestText {
    TextLayoutResult natural;
    std::optional<TextLayoutResult> narrowest;
};
NaturalAndNarrowestText layoutTextNaturalAndNarrowest(const TextLayoutRequest& request);

} // namespace ui
