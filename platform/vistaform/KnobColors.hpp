#pragma once
// The colours of a knob.
// A view sets its own set for the controls below it:
//
//   control.modifier(knobColors(MyKnobColors{...}))
//
// The colours without a default must be given; the others keep the library's look.
// Where nobody set one, the controls draw with `DefaultKnobColors`.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

class KnobColors {
public:
    virtual ~KnobColors() = default;
    virtual ui::Color body() const = 0;
    virtual ui::Color track() const = 0;
    virtual ui::Color trackFill() const = 0;
    virtual ui::Color indicator() const = 0;
    virtual ui::Color borderTop() const;
    virtual ui::Color borderBottom() const;
    virtual ui::Color fillTop() const = 0;
    virtual ui::Color fillBottom() const = 0;
    virtual ui::Color shadow() const;
};

// The library's own look.
class DefaultKnobColors : public KnobColors {
public:
    ui::Color body() const override;
    ui::Color track() const override;
    ui::Color trackFill() const override;
    ui::Color indicator() const override;
    ui::Color fillTop() const override;
    ui::Color fillBottom() const override;
};

struct KnobColorsKey {
    using Value = std::shared_ptr<const KnobColors>;
    static Value defaultValue();
};

struct KnobColorsModifier {
    static constexpr std::string_view name = "knobColors";
    std::shared_ptr<const KnobColors> colors;

    std::string describe() const { return ui::styleName(colors); }
    // A null set leaves the colours above in place.
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        if (colors) environment.set<KnobColorsKey>(colors);
    }
};

inline KnobColorsModifier knobColors(std::shared_ptr<const KnobColors> colors) {
    return KnobColorsModifier{std::move(colors)};
}
template <class Set>
requires std::derived_from<Set, KnobColors> KnobColorsModifier knobColors(Set colors) {
    return KnobColorsModifier{std::make_shared<const Set>(std::move(colors))};
}

} // namespace ZRVistaformControls
