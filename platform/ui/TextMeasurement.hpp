#pragma once
// What a Text asks of text layout in an environment, so tests and views measure it alike.

#include "ui/Environment.hpp"
#include "ui/TextLayout.hpp"

namespace ui {

// The text's runs in the environment's font (with its weight), text size, line limit,
// truncation and alignment, within `maxWidth` and `maxHeight`.
TextLayoutRequest textLayoutRequest(const Text& text, const EnvironmentValues& environment, double maxWidth = infinity,
                                    double maxHeight = infinity);

} // namespace ui
