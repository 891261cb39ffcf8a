#pragma once
// A reference to one writable property of a view model, published or plain, set in place on the
// shared view model object.

#include <variant>

#include "rx/Published.hpp"

namespace ZRTonewrightUI {

template <class VM, class V>
class TWViewModelKeyPath {
public:
    TWViewModelKeyPath(rx::Published<V> VM::*published) : member_(published) {}
    TWViewModelKeyPath(V VM::*plain) : member_(plain) {}

    // A published property notifies its views, also when the value is unchanged.
    void set(VM& viewModel, V value) const {
        if (auto published = std::get_if<rx::Published<V> VM::*>(&member_)) {
            (viewModel.**published).set(std::move(value));
        } else {
            viewModel.*std::get<V VM::*>(member_) = std::move(value);
        }
    }

private:
    std::variant<rx::Published<V> VM::*, V VM::*> member_;
};

} // namespace ZRTonewrightUI
