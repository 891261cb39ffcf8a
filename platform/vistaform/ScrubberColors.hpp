#pragma once
// The colours of a scrubber: its label, its value and the box shown while a value is typed.
// A view sets its own set for the controls below it:
//
//   control.modifier(scrubberColors(MyScrubberColors{...}))
//
// The colours without a default must be given; the others keep the library's look.
// Where nobody set one, the controls draw with `DefaultScrubberColors`.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

class ScrubberColors {
public:
    virtual ~ScrubberColors() = default;
    virtual ui::Color label() const = 0;
    virtual ui::Color value() const = 0;
    virtual ui::Color readOnlyValue() const;
    virtual ui::Color editBackground() const;
    virtual ui::Color boxBackground() const;
    virtual ui::Color outline() const;
};

// The library's own look.
class DefaultScrubberColors : public ScrubberColors {
public:
    ui::Color label() const override;
    ui::Color value() const override;
};

// The look of a scrubber inside a popover: brighter values on a visible box.
class PopoverScrubberColors final : public ScrubberColors {
public:
    ui::Color label() const override;
    ui::Color value() const override;
    ui::Color boxBackground() const override;
};

struct ScrubberColorsKey {
    using Value = std::shared_ptr<const ScrubberColors>;
    static Value defaultValue();
};

struct ScrubberColorsModifier {
    static constexpr std::string_view name = "scrubberColors";
    std::shared_ptr<const ScrubberColors> colors;

    std::string describe() const { return ui::styleName(colors); }
    // A null set leaves the colours above in place.
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        if (colors) environment.set<ScrubberColorsKey>(colors);
    }
};

inline ScrubberColorsModifier scrubberColors(std::shared_ptr<const ScrubberColors> colors) {
    return ScrubberColorsModifier{std::move(colors)};
}
template <class Set>
requires std::derived_from<Set, ScrubberColors> ScrubberColorsModifier scrubberColors(Set colors) {
    return ScrubberColorsModifier{std::make_shared<const Set>(std::move(colors))};
}

} // namespace ZRVistaformControls
