#pragma once
// The display of an envelope: a line from the bottom leading corner through its points, each
// segment straight or bent by its curve, on a gradient. A point's x is the length of the segment
// that ends at it; its y its height. The user drags a point along its edit directions and a
// segment's curve handle up or down.
//
//   Envelope({attack, hold, decay}, false).modifier(envelopeColors(colors)).modifier(envelopeDimensions(dimensions))

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/ui.hpp"
#include "vistaform/ValueConfiguration.hpp"

namespace ZRVistaformControls {

// How wide a segment is: each point has an equal share of the width; `equal` fills its share,
// `proportional` takes the part of it that the point's x is of its range.
enum class SegmentWidth : std::uint8_t { equal = 0, proportional = 1 };

struct EnvelopeCurve {
    enum class Kind : std::uint8_t { plain = 0, sCurve = 1 };
    Kind kind;
    ValueConfiguration value;

    static EnvelopeCurve plain(ValueConfiguration value) { return {Kind::plain, std::move(value)}; }
    static EnvelopeCurve sCurve(ValueConfiguration value) { return {Kind::sCurve, std::move(value)}; }
};

struct EnvelopeValue {
    ValueConfiguration xValue;
    ValueConfiguration yValue;
    ui::Axes editDirections;
    SegmentWidth segmentWidth;
    std::optional<EnvelopeCurve> curve;
    bool showHandle;
};

struct EnvelopeColors {
    ui::Color handle = ui::Color::white();
    ui::LinearGradient handleGradient{std::vector<ui::Color>{ui::Color::white(), ui::Color::white()}, ui::UnitPoint::top(),
                                      ui::UnitPoint::bottom()};
    ui::Color handleBorder = ui::Color::black().opacity(0.5);
    ui::Color handleActiveOverlay = ui::Color::white().opacity(0.3);
    ui::Color curveHandle = ui::Color::white();
    ui::Color line = ui::Color::white();
    ui::Color lineBorder = ui::Color::black().opacity(0.5);
    ui::Color lineActiveOverlay = ui::Color::white().opacity(0.3);
    ui::LinearGradient backgroundGradient{std::vector<ui::Color>{ui::Color::gray(0.3), ui::Color::black()}, ui::UnitPoint::top(),
                                          ui::UnitPoint::bottom()};
};

struct EnvelopeDimensions {
    double handleInnerRadiusDefault = 7;
    double handleOuterRadiusDefault = 8.5;
    double handleInnerRadiusActive = 8;
    double handleOuterRadiusActive = 9.5;
    double lineInnerWidthDefault = 1;
    double lineOuterWidthDefault = 4;
    double lineWidthActive = 2;
    double curveHandleRadiusActive = 4;
    double curveHandleRadiusDefault = 3;
};

struct EnvelopeColorsKey {
    using Value = EnvelopeColors;
    static Value defaultValue() { return {}; }
};
struct EnvelopeDimensionsKey {
    using Value = EnvelopeDimensions;
    static Value defaultValue() { return {}; }
};

struct EnvelopeColorsModifier {
    static constexpr std::string_view name = "envelopeColors";
    EnvelopeColors colors;
    std::string describe() const { return {}; }
    void applyEnvironment(ui::EnvironmentValues& environment) const { environment.set<EnvelopeColorsKey>(colors); }
};
struct EnvelopeDimensionsModifier {
    static constexpr std::string_view name = "envelopeDimensions";
    EnvelopeDimensions dimensions;
    std::string describe() const { return {}; }
    void applyEnvironment(ui::EnvironmentValues& environment) const { environment.set<EnvelopeDimensionsKey>(dimensions); }
};
inline EnvelopeColorsModifier envelopeColors(EnvelopeColors colors) { return {std::move(colors)}; }
inline EnvelopeDimensionsModifier envelopeDimensions(EnvelopeDimensions dimensions) { return {dimensions}; }

// Where the display puts its points and curve handles in a display of this size.
struct EnvelopeGeometry {
    ui::Point start;
    std::vector<ui::Point> points;
    // One per point; absent where its segment has no curve.
    std::vector<std::optional<ui::Point>> curveHandles;
    double travel = 0;  // points of drag across a coordinate's whole range, sideways
    double rise = 0;    // and upwards
};
EnvelopeGeometry envelopeGeometry(const std::vector<EnvelopeValue>& values, ui::Size size, double inset);

// The bend of a segment at its place t (0...1) for a curve at its place c (0...1, 0.5 straight).
double envelopeBend(EnvelopeCurve::Kind kind, double t, double c);

struct Envelope {
    std::vector<EnvelopeValue> values;
    bool fillRemainingSpaceWithHorizontalLine = false;

    Envelope(std::vector<EnvelopeValue> points, bool fillRemainingSpace)
        : values(std::move(points)), fillRemainingSpaceWithHorizontalLine(fillRemainingSpace) {}

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRVistaformControls
