#pragma once
// The colours of a button at rest and pressed.
// A view sets its own set for the controls below it:
//
//   control.modifier(buttonColors(MyButtonColors{...}))
//
// Every colour must be given.
// Where nobody set one, the controls draw with `DefaultButtonColors`.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

class ButtonColors {
public:
    virtual ~ButtonColors() = default;
    virtual ui::Color background() const = 0;
    virtual ui::Color backgroundPressed() const = 0;
    virtual ui::Color label() const = 0;
    virtual ui::Color labelPressed() const = 0;
    virtual ui::LinearGradient borderGradient() const = 0;
    virtual ui::Color shadow() const = 0;
};

// The library's own look.
class DefaultButtonColors : public ButtonColors {
public:
    ui::Color background() const override;
    ui::Color backgroundPressed() const override;
    ui::Color label() const override;
    ui::Color labelPressed() const override;
    ui::LinearGradient borderGradient() const override;
    ui::Color shadow() const override;
};

struct ButtonColorsKey {
    using Value = std::shared_ptr<const ButtonColors>;
    static Value defaultValue();
};

struct ButtonColorsModifier {
    static constexpr std::string_view name = "buttonColors";
    std::shared_ptr<const ButtonColors> colors;

    std::string describe() const { return ui::styleName(colors); }
    // A null set leaves the colours above in place.
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        if (colors) environment.set<ButtonColorsKey>(colors);
    }
};

inline ButtonColorsModifier buttonColors(std::shared_ptr<const ButtonColors> colors) {
    return ButtonColorsModifier{std::move(colors)};
}
template <class Set>
requires std::derived_from<Set, ButtonColors> ButtonColorsModifier buttonColors(Set colors) {
    return ButtonColorsModifier{std::make_shared<const Set>(std::move(colors))};
}

} // namespace ZRVistaformControls
