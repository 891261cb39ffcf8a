#pragma once
// The library's own look of a segmented control: segments of one height on a sunken ground, the
// selected one raised on a rounded highlight, thin dividers between the others.
//
//   control.modifier(segmentedControlStyle(DefaultSegmentedControlStyle(
//       26, ScaleableFont::system(13, ui::FontWeight::medium), 26, 1, 5, 12, false, true)))

#include <optional>

#include "vistaform/ScaleableFont.hpp"
#include "vistaform/SegmentedControl.hpp"

namespace ZRVistaformControls {

class DefaultSegmentedControlStyle final : public SegmentedControlStyle {
public:
    // Of each segment; the padding lies around the row.
    double height = 22;
    ScaleableFont font = ScaleableFont::system(13, ui::FontWeight::regular);
    // A segment's width: exactly this, or at least this with an unbounded item width; none: its content's.
    std::optional<double> segmentWidth = {};
    double padding = 1;
    double cornerRadius = 5;
    double dividerHeight = 12;
    bool animated = true;
    // Segments share out whatever width the row is offered.
    bool unboundedItemWidth = false;

    DefaultSegmentedControlStyle() = default;
    DefaultSegmentedControlStyle(double segmentHeight, ScaleableFont segmentFont, std::optional<double> width,
                                 double rowPadding, double radius, double lineHeight, bool animates, bool unbounded)
        : height(segmentHeight),
          font(segmentFont),
          segmentWidth(width),
          padding(rowPadding),
          cornerRadius(radius),
          dividerHeight(lineHeight),
          animated(animates),
          unboundedItemWidth(unbounded) {}

    ui::View makeBody(const SegmentedControlStyleConfiguration& configuration) const override;
};

} // namespace ZRVistaformControls
