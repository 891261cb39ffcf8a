#pragma once
// How a knob looks. A style turns the knob's state into the drawn control; the knob itself takes
// the pointer and assistive technologies. Set a style for the knobs below a view:
//
//   knob.modifier(knobStyle(DefaultKnobStyle(KnobSize::regular, ui::Angle::degrees(32), ui::Angle::degrees(328))))

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/ui.hpp"
#include "vistaform/ClosedRange.hpp"
#include "vistaform/KnobColors.hpp"

namespace ZRVistaformControls {

// The two sizes of the default look: `small` for narrow editors, `regular` otherwise.
enum class KnobSize : std::uint8_t { small = 0, regular = 1 };

// The diameter of the whole knob, track included, in points.
double diameter(KnobSize size);

struct KnobStyleConfiguration {
    double value = 0;
    // Already usable: lower bound not above the upper one.
    ClosedRange<double> range = {0, 1};
    double neutralValue = 0;
    std::shared_ptr<const KnobColors> colors;
};

class KnobStyle {
public:
    virtual ~KnobStyle() = default;
    virtual ui::View makeBody(const KnobStyleConfiguration& configuration) const = 0;
};

// A round body inside an arc-shaped track; the track fills from the neutral value to the value,
// and a line on the body points at the value. The angles are measured clockwise from straight
// down: the track runs from `minimumAngle` (the lower bound) to `maximumAngle` (the upper one).
class DefaultKnobStyle final : public KnobStyle {
public:
    DefaultKnobStyle(KnobSize size, ui::Angle minimumAngle, ui::Angle maximumAngle)
        : size_(size), minimumAngle_(minimumAngle), maximumAngle_(maximumAngle) {}

    ui::View makeBody(const KnobStyleConfiguration& configuration) const override;

    KnobSize size() const { return size_; }
    ui::Angle minimumAngle() const { return minimumAngle_; }
    ui::Angle maximumAngle() const { return maximumAngle_; }

    // The parts' measures, in points from the knob's centre.
    double trackWidth() const;
    double trackRadius() const;
    double bodyRadius() const;

private:
    KnobSize size_;
    ui::Angle minimumAngle_;
    ui::Angle maximumAngle_;
};

struct KnobStyleKey {
    using Value = std::shared_ptr<const KnobStyle>;
    // The regular size over the track of 32 to 328 degrees.
    static Value defaultValue();
};

struct KnobStyleModifier {
    static constexpr std::string_view name = "knobStyle";
    std::shared_ptr<const KnobStyle> style;

    std::string describe() const;
    // A null style leaves the one above in place.
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        if (style) environment.set<KnobStyleKey>(style);
    }
};

inline KnobStyleModifier knobStyle(std::shared_ptr<const KnobStyle> style) { return KnobStyleModifier{std::move(style)}; }
template <class Style>
requires std::derived_from<Style, KnobStyle> KnobStyleModifier knobStyle(Style style) {
    return KnobStyleModifier{std::make_shared<const Style>(std::move(style))};
}

} // namespace ZRVistaformControls
