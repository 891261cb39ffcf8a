#pragma once
// The colours of a segmented control.
// A view sets its own set for the controls below it:
//
//   control.modifier(segmentedControlColors(MySegmentedControlColors{...}))
//
// The colours without a default must be given; the others keep the library's look.
// Where nobody set one, the controls draw with `DefaultSegmentedControlColors`.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

class SegmentedControlColors {
public:
    virtual ~SegmentedControlColors() = default;
    virtual ui::Color background() const = 0;
    virtual ui::Color title() const = 0;
    virtual ui::Color selection() const = 0;
    virtual ui::Color selectionTitle() const = 0;
    virtual ui::Color divider() const = 0;
    virtual ui::Color label() const;
    virtual ui::LinearGradient borderGradient() const = 0;
    virtual ui::Color shadow() const;
};

// The library's own look.
class DefaultSegmentedControlColors : public SegmentedControlColors {
public:
    ui::Color background() const override;
    ui::Color title() const override;
    ui::Color selection() const override;
    ui::Color selectionTitle() const override;
    ui::Color divider() const override;
    ui::LinearGradient borderGradient() const override;
};

struct SegmentedControlColorsKey {
    using Value = std::shared_ptr<const SegmentedControlColors>;
    static Value defaultValue();
};

struct SegmentedControlColorsModifier {
    static constexpr std::string_view name = "segmentedControlColors";
    std::shared_ptr<const SegmentedControlColors> colors;

    std::string describe() const { return ui::styleName(colors); }
    // A null set leaves the colours above in place.
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        if (colors) environment.set<SegmentedControlColorsKey>(colors);
    }
};

inline SegmentedControlColorsModifier segmentedControlColors(std::shared_ptr<const SegmentedControlColors> colors) {
    return SegmentedControlColorsModifier{std::move(colors)};
}
template <class Set>
    requires std::derived_from<Set, SegmentedControlColors>
SegmentedControlColorsModifier segmentedControlColors(Set colors) {
    return SegmentedControlColorsModifier{std::make_shared<const Set>(std::move(colors))};
}

} // namespace ZRVistaformControls
