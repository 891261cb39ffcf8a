#pragma once
// The two small adapters between views and the builders that layouts take.

#include <functional>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// What the builder makes; an empty view when there is no builder.
inline ui::View built(const std::function<ui::View()>& builder) { return builder ? builder() : ui::View(); }

// A builder of a view already made.
inline std::function<ui::View()> returning(const ui::View& view) {
    return [view] { return view; };
}

} // namespace ZRTonewrightUI
