#pragma once
// The colours of an XY pad.
// A view sets its own set for the controls below it:
//
//   control.modifier(xyPadColors(MyXYPadColors{...}))
//
// The colours without a default must be given; the others keep the library's look.
// Where nobody set one, the controls draw with `DefaultXYPadColors`.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

class XYPadColors {
public:
    virtual ~XYPadColors() = default;
    virtual ui::Color background() const = 0;
    virtual ui::Color handle() const = 0;
    virtual ui::Color label() const = 0;
    virtual ui::Color shadow() const = 0;
    virtual ui::Color border() const;
};

// The library's own look.
class DefaultXYPadColors : public XYPadColors {
public:
    ui::Color background() const override;
    ui::Color handle() const override;
    ui::Color label() const override;
    ui::Color shadow() const override;
};

struct XYPadColorsKey {
    using Value = std::shared_ptr<const XYPadColors>;
    static Value defaultValue();
};

struct XYPadColorsModifier {
    static constexpr std::string_view name = "xyPadColors";
    std::shared_ptr<const XYPadColors> colors;

    std::string describe() const { return ui::styleName(colors); }
    // A null set leaves the colours above in place.
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        if (colors) environment.set<XYPadColorsKey>(colors);
    }
};

inline XYPadColorsModifier xyPadColors(std::shared_ptr<const XYPadColors> colors) {
    return XYPadColorsModifier{std::move(colors)};
}
template <class Set>
requires std::derived_from<Set, XYPadColors> XYPadColorsModifier xyPadColors(Set colors) {
    return XYPadColorsModifier{std::make_shared<const Set>(std::move(colors))};
}

} // namespace ZRVistaformControls
