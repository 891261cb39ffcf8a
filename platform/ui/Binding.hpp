#pragma once
// A two-way reference to a value: a getter and a setter. The setter is called on every change the
// user makes, whatever the new value; what the getter returns afterwards is up to the owner.

#include <functional>
#include <memory>
#include <utility>

namespace ui {

template <class T>
class Binding {
public:
    Binding(std::function<T()> get, std::function<void(T)> set) : get_(std::move(get)), set_(std::move(set)) {}

    // Always reads `value`; writes are dropped.
    static Binding constant(T value) {
        auto shared = std::make_shared<const T>(std::move(value));
        return Binding([shared] { return *shared; }, [](T) {});
    }

    T get() const { return get_(); }
    T operator()() const { return get_(); }
    void set(T value) const { set_(std::move(value)); }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
};

} // namespace ui
