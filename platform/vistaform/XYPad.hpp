#pragma once
// A pad that sets two values at once: x grows to the right, y upwards. Each axis has its own
// binding, range, step and editing callback; the pad writes only its bindings while the user
// drags or steps, and frames every edit of an axis with that axis's callback (true when it begins,
// false when it ends).
//
//   XYPad<std::int64_t>({.value = x, .defaultValue = 0, .bounds = {0, 100}, .step = 1, .label = "Melody",
//                        .shortLabel = "X", .onEditingChanged = xEdit},
//                       {.value = y, ..., .label = "Octave", .shortLabel = "Y", .onEditingChanged = yEdit})
//       .modifier(xyPadStyle(DefaultXYPadStyle(XYPadSize::large, ScaleableFont::system(11, ui::FontWeight::regular))));
//
// A range whose bounds are the wrong way round or equal collapses to its lower bound.

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/ui.hpp"
#include "vistaform/ClosedRange.hpp"
#include "vistaform/DualSlider.hpp"
#include "vistaform/ScaleableFont.hpp"
#include "vistaform/SliderTravel.hpp"

namespace ZRVistaformControls {

// One axis as a style gets it, in reals; the bounds are already usable.
struct XYPadAxisConfiguration {
    ui::Binding<double> value;
    double defaultValue = 0;
    ClosedRange<double> bounds = {0, 1};
    double step = 0;
    // Shown beside the label when not empty.
    std::string valueString = {};
    std::string label = {};
    // Shown where the label does not fit.
    std::string shortLabel = {};
    std::function<void(bool)> onEditingChanged = {};
};

struct XYPadStyleConfiguration {
    XYPadAxisConfiguration x;
    XYPadAxisConfiguration y;
};

class XYPadStyle {
public:
    virtual ~XYPadStyle() = default;
    virtual ui::View makeBody(const XYPadStyleConfiguration& configuration) const = 0;
};

struct XYPadStyleKey {
    using Value = std::shared_ptr<const XYPadStyle>;
    // DefaultXYPadStyle at the medium size, 11-point regular labels.
    static Value defaultValue();
};

struct XYPadStyleModifier {
    static constexpr std::string_view name = "xyPadStyle";
    std::shared_ptr<const XYPadStyle> style;

    std::string describe() const { return ui::styleName(style); }
    // A null style leaves the one above in place.
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        if (style) environment.set<XYPadStyleKey>(style);
    }
};

inline XYPadStyleModifier xyPadStyle(std::shared_ptr<const XYPadStyle> style) { return XYPadStyleModifier{std::move(style)}; }
template <class Style>
requires std::derived_from<Style, XYPadStyle> XYPadStyleModifier xyPadStyle(Style style) {
    return XYPadStyleModifier{std::make_shared<const Style>(std::move(style))};
}

// The handle's size and the room around the labels.
enum class XYPadSize : std::uint8_t { small, medium, large };
std::string_view nameOf(XYPadSize size);

// The library's pad: a rounded field in the XY pad colours (background with an inner shadow,
// border) with a round handle, the y label above it at the leading side and the x label below it
// at the trailing side, each shortened where it does not fit. It fills the space offered. A press puts the handle's centre under the pointer and
// it follows until the release; each change of an axis's value is one write of it, the drag
// framed by both axes' callbacks (x first). Each axis is an adjustable accessibility element
// stepping by its step (a tenth of its range without one), each step a whole edit of that axis.
class DefaultXYPadStyle final : public XYPadStyle {
public:
    DefaultXYPadStyle(XYPadSize size, ScaleableFont font) : size_(size), font_(font) {}

    ui::View makeBody(const XYPadStyleConfiguration& configuration) const override;

    XYPadSize size() const { return size_; }
    const ScaleableFont& font() const { return font_; }
    // The handle's diameter at the size.
    double handleDiameter() const;

private:
    XYPadSize size_;
    ScaleableFont font_;
};

template <class T>
requires(std::integral<T> || std::floating_point<T>) struct XYPadAxis {
    ui::Binding<T> value;
    T defaultValue = T(0);
    ClosedRange<T> bounds = {T(0), T(1)};
    T step = T(0);
    std::string valueString = {};
    std::string label = {};
    std::string shortLabel = {};
    std::function<void(bool)> onEditingChanged = {};

    XYPadAxisConfiguration configuration() const {
        auto binding = value;
        return XYPadAxisConfiguration{
            .value = ui::Binding<double>([binding] { return static_cast<double>(binding.get()); },
                                         [binding](double v) {
                                             if (auto converted = dualSliderValue<T>(v)) binding.set(*converted);
                                         }),
            .defaultValue = static_cast<double>(defaultValue),
            .bounds = usableRange(static_cast<double>(bounds.lowerBound), static_cast<double>(bounds.upperBound)),
            .step = static_cast<double>(step),
            .valueString = valueString,
            .label = label,
            .shortLabel = shortLabel,
            .onEditingChanged = onEditingChanged ? onEditingChanged : [](bool) {},
        };
    }
};

template <class T>
requires(std::integral<T> || std::floating_point<T>) struct XYPad : ui::Modifiable<XYPad<T>> {
    static constexpr std::string_view name = "XYPad";
    XYPadAxis<T> x;
    XYPadAxis<T> y;

    XYPad(XYPadAxis<T> xAxis, XYPadAxis<T> yAxis) : x(std::move(xAxis)), y(std::move(yAxis)) {}

    XYPadStyleConfiguration configuration() const { return {x.configuration(), y.configuration()}; }
    std::string attributes() const {
        return "x: " + ui::describe(static_cast<double>(x.value.get())) + ", y: " + ui::describe(static_cast<double>(y.value.get()));
    }
    ui::View body(ui::Context& ctx) const { return ctx.environment<XYPadStyleKey>()->makeBody(configuration()); }
};

} // namespace ZRVistaformControls
