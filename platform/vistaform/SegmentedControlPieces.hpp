#pragma once
// Drawing pieces that segmented-control styles share.
//
//   DefaultSegmentedControlDivider(colors->divider(), 12, i, selected, count, false, true)
//   row.background(SegmentedGroupEffect(colors->background(), 6))

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

// The line after segment `index`. It shows unless that segment or the next is selected (the
// highlight has its own edge there), and there is none after the last segment. A hidden line
// keeps its place, so the segments do not move when the selection does.
struct DefaultSegmentedControlDivider : ui::Modifiable<DefaultSegmentedControlDivider> {
    static constexpr std::string_view name = "DefaultSegmentedControlDivider";
    static constexpr double width = 1;

    ui::Color color;
    double height = 12;
    std::int64_t index = 0;
    std::int64_t selectedIndex = 0;
    std::size_t itemCount = 0;
    // Fades out towards both ends instead of a solid line.
    bool fade = false;
    bool animated = true;

    DefaultSegmentedControlDivider(ui::Color lineColor, double lineHeight, std::int64_t position, std::int64_t selected,
                                   std::size_t count, bool fades, bool animates)
        : color(std::move(lineColor)),
          height(lineHeight),
          index(position),
          selectedIndex(selected),
          itemCount(count),
          fade(fades),
          animated(animates) {}

    // Between two segments: after every one but the last.
    bool takesPlace() const;
    bool isVisible() const;

    std::string describe() const;
    ui::View body(ui::Context&) const;
};

// The sunken ground the segments sit on.
struct SegmentedGroupEffect : ui::Modifiable<SegmentedGroupEffect> {
    static constexpr std::string_view name = "SegmentedGroupEffect";

    ui::Color color;
    double cornerRadius = 6;

    SegmentedGroupEffect(ui::Color groundColor, double radius) : color(std::move(groundColor)), cornerRadius(radius) {}

    std::string describe() const;
    ui::View body(ui::Context&) const;
};

} // namespace ZRVistaformControls
