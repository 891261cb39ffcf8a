#pragma once
// The colours of a slider and the pieces drawn for it.
// A view sets its own set for the controls below it:
//
//   control.modifier(sliderColors(MySliderColors{...}))
//
// Every colour has the library's default; a set overrides the ones it changes.
// Where nobody set one, the controls draw with `DefaultSliderColors`.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

class SliderColors {
public:
    virtual ~SliderColors() = default;
    virtual ui::Color thumb() const;
    virtual ui::Color track() const;
    virtual ui::Color trackFill() const;
    virtual ui::Color indicator() const;
    virtual ui::Color borderTop() const;
    virtual ui::Color borderBottom() const;
    virtual ui::Color fillTop() const;
    virtual ui::Color fillBottom() const;
    virtual ui::Color handleShadow() const;
    virtual ui::Color trackShadow() const;
    virtual ui::Color tickmark() const;
    virtual ui::Color tickmarkEmphasized() const;
    virtual ui::Color modulationLine() const;
};

// The library's own look: every default.
class DefaultSliderColors final : public SliderColors {};

struct SliderColorsKey {
    using Value = std::shared_ptr<const SliderColors>;
    static Value defaultValue();
};

struct SliderColorsModifier {
    static constexpr std::string_view name = "sliderColors";
    std::shared_ptr<const SliderColors> colors;

    std::string describe() const { return ui::styleName(colors); }
    // A null set leaves the colours above in place.
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        if (colors) environment.set<SliderColorsKey>(colors);
    }
};

inline SliderColorsModifier sliderColors(std::shared_ptr<const SliderColors> colors) {
    return SliderColorsModifier{std::move(colors)};
}
template <class Set>
requires std::derived_from<Set, SliderColors> SliderColorsModifier sliderColors(Set colors) {
    return SliderColorsModifier{std::make_shared<const Set>(std::move(colors))};
}

} // namespace ZRVistaformControls
