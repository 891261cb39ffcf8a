#pragma once

namespace ZRTonewrightUI::TWMetrics {

// Side of the square in which a glyph toggle draws its symbol.
inline constexpr double glyphSize = 32;

} // namespace ZRTonewrightUI::TWMetrics
