#pragma once
// The three-row main page of the electronic drummer and the percussion player: each row its
// buttons beside its variation picker, dividers between the rows, and a column of dividers at the
// right. The rows are named for accessibility from top to bottom.

#include <functional>
#include <string>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWSharedDrummerLayoutAccessibilityIdentifiers {
    std::string top;
    std::string center;
    std::string bottom;

    static const TWSharedDrummerLayoutAccessibilityIdentifiers& electronicDrummer();
    static const TWSharedDrummerLayoutAccessibilityIdentifiers& percussion();
};

struct TWSharedDrummerLayout {
    TWSharedDrummerLayoutAccessibilityIdentifiers accessibilityIdentifiers;
    std::function<ui::View()> topLeft;
    std::function<ui::View()> topRight;
    std::function<ui::View()> centerLeft;
    std::function<ui::View()> centerRight;
    std::function<ui::View()> bottomLeft;
    std::function<ui::View()> bottomRight;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
