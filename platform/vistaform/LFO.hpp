#pragma once
// The display of a low-frequency oscillator: the waveform a shape function gives over the width
// (positions 0 at the leading edge to 1 at the trailing edge, values -1 at the bottom to 1 at the
// top) on a gradient, with a phase handle and, where the waveform has one, a symmetry handle that
// the user drags sideways.
//
//   LFO(Waveform::custom([](double x) { return std::sin(2 * pi * x); }, phase, symmetry))
//       .modifier(lfoColors(myColors)).modifier(lfoDimensions(myDimensions))

#include <functional>
#include <optional>
#include <string_view>

#include "ui/ui.hpp"
#include "vistaform/ValueConfiguration.hpp"

namespace ZRVistaformControls {

struct Waveform {
    std::function<double(double)> shape;
    ValueConfiguration phase;
    std::optional<ValueConfiguration> symmetry;

    static Waveform custom(std::function<double(double)> shape, ValueConfiguration phase, std::optional<ValueConfiguration> symmetry) {
        return Waveform{std::move(shape), std::move(phase), std::move(symmetry)};
    }
};

struct LFOColors {
    ui::Color line = ui::Color::white();
    ui::Color lineBorder = ui::Color::black().opacity(0.5);
    ui::LinearGradient backgroundGradient{std::vector<ui::Color>{ui::Color::gray(0.3), ui::Color::black()}, ui::UnitPoint::top(),
                                          ui::UnitPoint::bottom()};
};

struct LFODimensions {
    double lineInnerWidthDefault = 1;
    double lineOuterWidthDefault = 4;
};

struct LFOColorsKey {
    using Value = LFOColors;
    static Value defaultValue() { return {}; }
};
struct LFODimensionsKey {
    using Value = LFODimensions;
    static Value defaultValue() { return {}; }
};

struct LFOColorsModifier {
    static constexpr std::string_view name = "lfoColors";
    LFOColors colors;
    std::string describe() const { return {}; }
    void applyEnvironment(ui::EnvironmentValues& environment) const { environment.set<LFOColorsKey>(colors); }
};
struct LFODimensionsModifier {
    static constexpr std::string_view name = "lfoDimensions";
    LFODimensions dimensions;
    std::string describe() const { return {}; }
    void applyEnvironment(ui::EnvironmentValues& environment) const { environment.set<LFODimensionsKey>(dimensions); }
};
inline LFOColorsModifier lfoColors(LFOColors colors) { return {std::move(colors)}; }
inline LFODimensionsModifier lfoDimensions(LFODimensions dimensions) { return {dimensions}; }

struct LFO {
    static constexpr double handleDiameter = 14;
    // Where the drawn line is sampled: one point per this many points of width.
    static constexpr double sampleSpacing = 1;

    Waveform waveform;

    explicit LFO(Waveform shownWaveform) : waveform(std::move(shownWaveform)) {}

    ui::View body(ui::Context& ctx) const;
};

// The line through the shape's samples across a display of this size, a value that is no number
// drawn at the centre line; exposed for the display's tests.
ui::Path lfoLinePath(const std::function<double(double)>& shape, ui::Size size);

} // namespace ZRVistaformControls
