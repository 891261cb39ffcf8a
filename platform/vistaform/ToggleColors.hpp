#pragma once
// The colours of a toggle button in its off and on states.
// A view sets its own set for the controls below it:
//
//   control.modifier(toggleColors(MyToggleColors{...}))
//
// Every colour must be given.
// Where nobody set one, the controls draw with `DefaultToggleColors`.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

class ToggleColors {
public:
    virtual ~ToggleColors() = default;
    virtual ui::Color backgroundOff() const = 0;
    virtual ui::Color backgroundOn() const = 0;
    virtual ui::Color labelOff() const = 0;
    virtual ui::Color labelOn() const = 0;
    virtual ui::LinearGradient borderGradient() const = 0;
    virtual ui::Color shadow() const = 0;
};

// The library's own look.
class DefaultToggleColors : public ToggleColors {
public:
    ui::Color backgroundOff() const override;
    ui::Color backgroundOn() const override;
    ui::Color labelOff() const override;
    ui::Color labelOn() const override;
    ui::LinearGradient borderGradient() const override;
    ui::Color shadow() const override;
};

struct ToggleColorsKey {
    using Value = std::shared_ptr<const ToggleColors>;
    static Value defaultValue();
};

struct ToggleColorsModifier {
    static constexpr std::string_view name = "toggleColors";
    std::shared_ptr<const ToggleColors> colors;

    std::string describe() const { return ui::styleName(colors); }
    // A null set leaves the colours above in place.
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        if (colors) environment.set<ToggleColorsKey>(colors);
    }
};

inline ToggleColorsModifier toggleColors(std::shared_ptr<const ToggleColors> colors) {
    return ToggleColorsModifier{std::move(colors)};
}
template <class Set>
requires std::derived_from<Set, ToggleColors> ToggleColorsModifier toggleColors(Set colors) {
    return ToggleColorsModifier{std::make_shared<const Set>(std::move(colors))};
}

} // namespace ZRVistaformControls
