#pragma once
// The note range of a two-handle note slider. The format comes from the host application's
// main bundle, as the glyph names do.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>
#include <string_view>

namespace ZRTonewrightUI::LocStrings::NoteRangeSlider {

// "<low> - <high>", in the host's wording where its table has one.
std::string range(std::string_view lowNote, std::string_view highNote);

} // namespace ZRTonewrightUI::LocStrings::NoteRangeSlider
