#pragma once
// A view that records what its body reads from the environment.

#include <memory>
#include <optional>

#include "ui/ui.hpp"

namespace vistaform_testing {

template <class Key>
struct EnvironmentProbe {
    std::shared_ptr<std::optional<typename Key::Value>> seen;
    ui::View body(ui::Context& ctx) const {
        *seen = ctx.environment<Key>();
        return ui::Text("probe");
    }
};

template <class Key>
std::pair<ui::View, std::shared_ptr<std::optional<typename Key::Value>>> makeProbe() {
    auto seen = std::make_shared<std::optional<typename Key::Value>>();
    return {ui::View(EnvironmentProbe<Key>{seen}), seen};
}

} // namespace vistaform_testing
