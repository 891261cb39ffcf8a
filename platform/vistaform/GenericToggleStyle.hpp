#pragma once
// The library's generic toggle: the label on a rounded plate in the environment's toggle colours,
// flipped by one click anywhere on the plate.
//
//   ui::Toggle("Mute", isOn).toggleStyle(std::make_shared<GenericToggleStyle>(ButtonMetrics{}))
//       .modifier(toggleColors(MyToggleColors{}));

#include "ui/ui.hpp"
#include "vistaform/ButtonMetrics.hpp"

namespace ZRVistaformControls {

class GenericToggleStyle final : public ui::ToggleStyle {
public:
    explicit GenericToggleStyle(ButtonMetrics metrics = {}) : metrics_(metrics) {}

    const ButtonMetrics& metrics() const { return metrics_; }
    ui::View makeBody(const ui::ToggleStyleConfiguration& configuration) const override;

private:
    ButtonMetrics metrics_;
};

// The plate the generic toggle draws, in the colours of its state; exposed for tests and previews.
struct GenericTogglePlate {
    static constexpr std::string_view name = "GenericTogglePlate";
    ui::View label;
    ButtonMetrics metrics;
    bool isOn = false;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRVistaformControls
