#pragma once
// The Pango side of layoutText, for whoever draws text: the process's Pango context (pinned fonts,
// 1 Pango device unit per point, no hinting of metrics, unrounded glyph positions) and the shaped
// lines that layoutText measured, so that drawing shows exactly what was measured.
//
// Draw each line with pango_cairo_show_layout_line at its origin, keeping the context's font
// options (do not call pango_cairo_update_context: the surface's options would change metrics).

#include <pango/pango.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ui/TextLayout.hpp"

namespace ui::pango {

// Every Pango call on the shared context or its layouts holds this lock.
std::mutex& lock();

// The font files the context is limited to, and whether they were all found. When some are
// missing the context falls back to fontconfig's own configuration, so text still shows.
const std::vector<std::string>& pinnedFontFiles();
bool pinnedFontsAvailable();

// The family a design is drawn with: the UI family, or the monospaced one.
std::string_view familyName(FontDesign design);

PangoContext* context();

// The font of a run, with a text style's default weight and point size resolved. Owned by a
// process-wide cache.
const PangoFontDescription* fontDescription(const Font& font, DynamicTypeSize typeSize);

struct LayoutDeleter {
    void operator()(PangoLayout* layout) const { g_object_unref(layout); }
};
using LayoutPointer = std::unique_ptr<PangoLayout, LayoutDeleter>;

// Where a request run begins in the text of a line's layout, for drawing runs in their colours.
struct RunStart {
    std::size_t byte = 0;
    std::size_t run = 0;                // index in the request's runs
};

struct ShapedLine {
    PangoLayoutLine* line = nullptr;    // owned by one of ShapedText's layouts
    Point origin;                       // left end of the baseline, in the text's box
    std::vector<RunStart> runStarts;    // ascending; empty runs left out
};

struct ShapedText {
    LayoutPointer body;                 // the text wrapped at maxWidth
    LayoutPointer lastLine;             // the shortened last line when a line limit cut the text
    std::vector<ShapedLine> lines;      // as shown, top to bottom
    TextLayoutResult result;
};

// Call with lock() held.
ShapedText shapeText(const TextLayoutRequest& request);
// The same for measuring only: the layouts are borrowed from the process and reset by the next
// measurement, so the result must be read before the lock is released.
ShapedText shapeText(const TextLayoutRequest& request, bool measuring);

// Texts shaped in the process so far (every layoutText and shapeText call), to tell what the
// measurement caches spared; and those of them laid out by a PangoLayout (a plain one-line text
// measures from one shaping call).
std::uint64_t shapedTextCount();
std::uint64_t laidOutTextCount();

} // namespace ui::pango
