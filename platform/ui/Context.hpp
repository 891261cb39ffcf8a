#pragma once
// What a composite's body gets from the runtime: the environment, view state and objects kept per
// view identity, and observation of objects.

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>

#include "rx/Published.hpp"
#include "ui/Binding.hpp"
#include "ui/Environment.hpp"
#include "ui/Node.hpp"

namespace ui {

class Context {
public:
    explicit Context(Node& node) : node_(node) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    const EnvironmentValues& environment() const { return node_.environment(); }
    template <EnvironmentKey K>
    typename K::Value environment() const {
        return node_.environment().get<K>();
    }

    // State named `name` of this view: `initial` on first use, then kept while the view's identity
    // holds. Setting it re-resolves the view on the next update.
    template <class T>
    Binding<T> state(std::string_view name, T initial) {
        return Binding<T>(node_.stateBox<T>(name, std::move(initial)));
    }

    // The object named `name` of this view: made by `make` once, then kept while the view's
    // identity holds, and released with the view. An observable object is also observed.
    template <class T, class Make>
        requires std::convertible_to<std::invoke_result_t<Make>, std::shared_ptr<T>>
    std::shared_ptr<T> stateObject(std::string_view name, Make&& make) {
        auto box = node_.stateBoxMadeBy<std::shared_ptr<T>>(name, [&make] { return std::shared_ptr<T>(make()); });
        if constexpr (std::is_base_of_v<rx::ObservableObject, T>) observe(box->value);
        return box->value;
    }

    // Re-resolves this view on the next update after `object` announces a change.
    void observe(const std::shared_ptr<rx::ObservableObject>& object);

    const Node& node() const { return node_; }

private:
    Node& node_;
};

} // namespace ui
