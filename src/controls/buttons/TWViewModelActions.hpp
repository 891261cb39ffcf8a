#pragma once
// A view model's callbacks are public and may be replaced by an empty one: a view then does nothing,
// as with an action never installed, instead of throwing from a click.

#include <functional>

namespace ZRTonewrightUI {

inline void runIfSet(const std::function<void()>& callback) {
    if (callback) callback();
}

} // namespace ZRTonewrightUI
