#include "binding/TWEditGuard.hpp"

#include <utility>

namespace ZRTonewrightUI {

TWEditGuard::TWEditGuard(std::function<void()> startEditing, std::function<void()> endEditing)
    : startEditing_(std::move(startEditing)), endEditing_(std::move(endEditing)) {}

TWEditGuard::~TWEditGuard() { endAll(); }

// The state changes before the host is called, so a host call that reaches back into the binding
// (an announcement that rebuilds it) finds the edit as it will be.
void TWEditGuard::begin(Boundary boundary) {
    const std::uint32_t mask = bit(boundary);
    adopted_ &= ~mask;
    if (mask == 0 || (open_ & mask) != 0) return;
    const bool first = open_ == 0;
    open_ |= mask;
    if (first && startEditing_) startEditing_();
}

void TWEditGuard::end(Boundary boundary) {
    const std::uint32_t mask = bit(boundary);
    adopted_ &= ~mask;
    if ((open_ & mask) == 0) return;
    open_ &= ~mask;
    if (open_ == 0 && endEditing_) endEditing_();
}

void TWEditGuard::willWrite(Boundary boundary) {
    if ((adopted_ & bit(boundary)) != 0) begin(boundary);
}

void TWEditGuard::adopt(Boundary boundary) {
    const std::uint32_t mask = bit(boundary);
    if ((open_ & mask) == 0) adopted_ |= mask;
}

void TWEditGuard::endAll() {
    adopted_ = 0;
    if (open_ == 0) return;
    open_ = 0;
    if (endEditing_) endEditing_();
}

} // namespace ZRTonewrightUI
