#pragma once
// Spacers whose range follows the size classes: they breathe where there is room and keep to
// their minimum where there is not. Both draw a clear view in one flexible frame.

#include <functional>
#include <optional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// 1 point wide; up to `maxHeight` tall at vertical class regular, else exactly its minimum (and
// unbounded when there is no minimum).
struct TWDynamicVSpacerView {
    std::optional<double> minHeight;
    double maxHeight = 0;

    ui::View body(ui::Context& ctx) const;
};

// 1 point tall; up to `maxWidth` wide at horizontal class large and above, else exactly its
// minimum (and unbounded when there is no minimum).
struct TWDynamicHSpacerView {
    std::optional<double> minWidth;
    double maxWidth = 0;

    ui::View body(ui::Context& ctx) const;
};

// A flexible spacer that may take all the height it is offered.
struct TWVSpacer {
    ui::View body(ui::Context& ctx) const;
};

// Its content over a clear view 10 points wide: never narrower than 10.
struct TWSpacerContainerView {
    ui::Alignment alignment = ui::Alignment::center();
    ui::View content;

    TWSpacerContainerView(ui::Alignment containerAlignment, const std::function<ui::View()>& makeContent)
        : alignment(containerAlignment), content(makeContent()) {}
    explicit TWSpacerContainerView(const std::function<ui::View()>& makeContent)
        : TWSpacerContainerView(ui::Alignment::center(), makeContent) {}

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
