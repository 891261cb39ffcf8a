/*
 * Draws the default knob on a canvas and supplies the style used where none was set. `makeBody`
 * turns the value and the neutral value into fractions of the range, and the canvas closure turns
 * those into angles for the track, its fill and the indicator. The parts are painted from back to
 * front, so the order of the calls decides what covers what. The radii all derive from the
 * diameter of the chosen size.
 */
#include "vistaform/KnobStyle.hpp"

#include <numbers>

#include "vistaform/KnobMath.hpp"

namespace ZRVistaformControls {

namespace {

constexpr double trackToBodyGap = 3;
constexpr double indicatorWidth = 2;
constexpr double borderWidth = 1;

// Path angles run clockwise from the positive x axis; knob angles from straight down.
ui::Angle pathAngle(ui::Angle knobAngle) { return ui::Angle{knobAngle.radians + std::numbers::pi / 2}; }

ui::Path arc(ui::Point centre, double radius, ui::Angle from, ui::Angle to) {
    ui::Path path;
    path.addArc(centre, radius, pathAngle(from), pathAngle(to), true);
    return path;
}

ui::Path circle(ui::Point centre, double radius) {
    ui::Path path;
    path.addArc(centre, radius, ui::Angle{0}, ui::Angle{2 * std::numbers::pi}, true);
    path.closeSubpath();
    return path;
}

ui::LinearGradient topToBottom(const ui::Color& top, const ui::Color& bottom) {
    return ui::LinearGradient({top, bottom}, ui::UnitPoint::top(), ui::UnitPoint::bottom());
}

} // namespace

double diameter(KnobSize size) { return size == KnobSize::small ? 40 : 50; }

double DefaultKnobStyle::trackWidth() const { return size_ == KnobSize::small ? 3 : 4; }
// A stroke is centred on its path, so the radius stops half a track width short of the edge: 25 -
// 2 = 23 for the regular size.
double DefaultKnobStyle::trackRadius() const { return diameter(size_) / 2 - trackWidth() / 2; }
// Regular: 25 - 4 - 3 = 18; small: 20 - 3 - 3 = 14.
double DefaultKnobStyle::bodyRadius() const { return diameter(size_) / 2 - trackWidth() - trackToBodyGap; }

ui::View DefaultKnobStyle::makeBody(const KnobStyleConfiguration& configuration) const {
    // A configuration without colours still draws, with the default set.
    const auto colors = configuration.colors ? configuration.colors : KnobColorsKey::defaultValue();
    const double valueFraction = KnobMath::fraction(configuration.value, configuration.range);
    const double neutralFraction = KnobMath::fraction(configuration.neutralValue, configuration.range);
    const double size = diameter(size_);
    // Copied to locals so that the closure below captures values and the shared colours, not a
    // pointer to this style, which may be gone when the canvas draws.
    const auto minimum = minimumAngle_;
    const auto maximum = maximumAngle_;
    const double track = trackWidth();
    const double trackAt = trackRadius();
    const double body = bodyRadius();
    return ui::View(ui::Canvas([=](ui::GraphicsContext& context, ui::Size canvas) {
               const ui::Point centre{canvas.width / 2, canvas.height / 2};
               const ui::StrokeStyle trackStroke{.lineWidth = track, .lineCap = ui::LineCap::round};
               context.stroke(arc(centre, trackAt, minimum, maximum), colors->track(), trackStroke);
               // The fill runs from the neutral value, so a bipolar knob fills both ways.
               if (valueFraction != neutralFraction) {
                   // Taking the smaller fraction first keeps the arc running forwards. Over 32 to
                   // 328 degrees, a value at 0.25 with a neutral 0.5 fills from 106 to 180
                   // degrees.
                   const auto from = KnobMath::angle(std::min(valueFraction, neutralFraction), minimum, maximum);
                   const auto to = KnobMath::angle(std::max(valueFraction, neutralFraction), minimum, maximum);
                   context.stroke(arc(centre, trackAt, from, to), colors->trackFill(), trackStroke);
               }
               const auto bodyOutline = circle(centre, body);
               // The shadow belongs to this first fill only; the gradient goes over it on the same
               // outline.
               context.fill(bodyOutline, ui::Paint(colors->body()).dropShadow(colors->shadow(), 2, 0, 1));
               context.fill(bodyOutline, topToBottom(colors->fillTop(), colors->fillBottom()));
               // Moved in by half its width, the border's outer edge meets the body's outline.
               context.stroke(circle(centre, body - borderWidth / 2), topToBottom(colors->borderTop(), colors->borderBottom()),
                              borderWidth);
               const auto pointing = KnobMath::angle(valueFraction, minimum, maximum);
               ui::Path indicator;
               // For a body radius of 18 the line runs from 6.3 to 15 points from the centre.
               indicator.move(KnobMath::pointAt(centre, body * 0.35, pointing));
               indicator.addLine(KnobMath::pointAt(centre, body - 3, pointing));
               context.stroke(indicator, colors->indicator(), ui::StrokeStyle{.lineWidth = indicatorWidth, .lineCap = ui::LineCap::round});
           }))
        .frame(size, size);
}

KnobStyleKey::Value KnobStyleKey::defaultValue() {
    // Built once and shared by every caller.
    static const Value style =
        std::make_shared<const DefaultKnobStyle>(KnobSize::regular, ui::Angle::degrees(32), ui::Angle::degrees(328));
    return style;
}

std::string KnobStyleModifier::describe() const {
    // The cast gives null for other styles and for a null pointer, which both go on to
    // `styleName`.
    if (const auto* standard = dynamic_cast<const DefaultKnobStyle*>(style.get())) {
        return "DefaultKnobStyle(size: " + std::to_string(static_cast<int>(standard->size())) +
               ", angles: " + ui::describe(standard->minimumAngle().degrees()) + "..." +
               ui::describe(standard->maximumAngle().degrees()) + ")";
    }
    return ui::styleName(style);
}

} // namespace ZRVistaformControls
