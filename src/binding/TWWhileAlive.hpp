#pragma once
// A callback that runs a member of its owner while the owner lives and does nothing once it is
// gone: what a subscription or a view model's action holds, so that it never keeps its owner.
//
//   datasource->regionSelectionDidChange().sink(whileAlive(self, &Interactor::update)).store(subscriptions);

#include <functional>
#include <memory>

namespace ZRTonewrightUI {

template <class Owner>
std::function<void()> whileAlive(const std::shared_ptr<Owner>& owner, void (Owner::*member)()) {
    return [weak = std::weak_ptr<Owner>(owner), member] {
        if (auto alive = weak.lock()) ((*alive).*member)();
    };
}

} // namespace ZRTonewrightUI
