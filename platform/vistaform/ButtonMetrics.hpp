#pragma once
// The padding box of the library's generic toggle: paddings around the label, an optional least
// width and fixed height, and the corner radius of its background.

#include <optional>

namespace ZRVistaformControls {

struct ButtonMetrics {
    double horizontalPadding = 8;
    double verticalPadding = 4;
    std::optional<double> minWidth = 44;
    std::optional<double> height = std::nullopt;
    double cornerRadius = 5;

    friend bool operator==(const ButtonMetrics&, const ButtonMetrics&) = default;
};

} // namespace ZRVistaformControls
