#pragma once
// A host's presentations drawn above its window's tree, bottom of the stack first, each in the
// platform's chrome (Chrome.hpp):
// - a popover: a rounded panel with its arrow on the edge toward its anchor, centred on the
//   anchor where the panel allows, a shadow beneath, the content inside;
// - a menu: a rounded panel with its entries, a checkmark in the leading margin of each entry
//   that is chosen (a picker's row holding its selection, a toggle that is on), a chevron in the
//   trailing margin of each entry that opens a nested menu, its dividers as separators across
//   the panel;
// - a sheet or an alert: the window dimmed behind a centred rounded panel.

#include <optional>

#include "render/DisplayList.hpp"
#include "render/ImageCatalog.hpp"
#include "ui/Presentation.hpp"
#include "ui/ViewHost.hpp"

namespace render {

inline constexpr double popoverCornerRadius = 10;
inline constexpr double popoverArrowWidth = 20;
inline constexpr double menuCornerRadius = 6;
inline constexpr double modalCornerRadius = 10;
inline constexpr double menuCheckmarkSize = 12;
inline constexpr double menuChevronSize = 8;

void appendPresentations(DisplayListBuilder& builder, const ui::ViewHost& host, const ImageCatalog& images);
void appendPresentation(DisplayListBuilder& builder, const ui::Presentation& presentation, ui::Size window, const ImageCatalog& images);

// The outline of a popover's panel: the rounded frame with its arrow (popoverArrowLength long) on
// the edge that faces the anchor, centred on the anchor and kept clear of the corners. No arrow
// where the panel overlaps its anchor or is too short along that edge to hold one.
Outline popoverOutline(ui::Rect panel, ui::Rect anchor);

} // namespace render
