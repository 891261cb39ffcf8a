#pragma once
// Colours as values and as views: components, named assets of a bundle, or the platform's
// semantic colours, each with an opacity. Gradients and the paint a shape is filled with.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "ui/ViewCore.hpp"

namespace ui {

class Color : public Modifiable<Color> {
public:
    enum class Kind : std::uint8_t { components, named, semantic };

    static constexpr std::string_view name = "Color";

    // sRGB components in [0, 1].
    static Color rgb(double red, double green, double blue, double alpha = 1.0);
    static Color gray(double white, double alpha = 1.0) { return rgb(white, white, white, alpha); }
    // A named colour of a resource bundle; its value is the bundle's business.
    static Color named(std::string_view assetName, std::string_view bundle = {});

    static Color clear() { return rgb(0, 0, 0, 0); }
    static Color black() { return rgb(0, 0, 0); }
    static Color white() { return rgb(1, 1, 1); }
    static Color red() { return semantic("red"); }
    static Color blue() { return semantic("blue"); }
    static Color yellow() { return semantic("yellow"); }
    static Color green() { return semantic("green"); }
    static Color orange() { return semantic("orange"); }
    static Color systemGray() { return semantic("gray"); }
    static Color primary() { return semantic("primary"); }
    static Color secondary() { return semantic("secondary"); }
    static Color accentColor() { return semantic("accentColor"); }

    // This colour with its opacity multiplied by `value`.
    Color opacity(double value) const;

    struct Components {
        double red = 0, green = 0, blue = 0, alpha = 0;
        friend bool operator==(const Components&, const Components&) = default;
    };

    Kind kind() const { return kind_; }
    // Meaningful for `Kind::components`.
    Components components() const { return components_; }
    double opacityValue() const { return opacity_; }
    // The asset's name (named) or the semantic colour's name (semantic).
    const std::string& assetName() const { return name_->name; }
    const std::string& bundle() const { return name_->bundle; }

    // "#RRGGBB", "#RRGGBBAA", `named("X")`, `primary`, each followed by " opacity 0.35" when dimmed.
    std::string description() const;
    std::string attributes() const { return description(); }
    void expand(detail::Expansion&) const {}
    // Fills what it is offered; 10 by 10 where nothing is.
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;

    friend bool operator==(const Color& a, const Color& b);

private:
    static Color semantic(std::string_view semanticName);

    // Names are kept once per process, so a colour copies without allocating and compares
    // its name by address.
    struct Name {
        std::string name;
        std::string bundle;
    };
    static const Name* intern(std::string_view name, std::string_view bundle);
    // The empty name of every colour made from components.
    static const Name unnamed_;

    Kind kind_ = Kind::components;
    Components components_;
    double opacity_ = 1.0;
    const Name* name_ = &unnamed_;
};

struct GradientStop {
    Color color;
    double location = 0;
    friend bool operator==(const GradientStop&, const GradientStop&) = default;
};

// A linear gradient; also a view that fills its frame.
struct LinearGradient : Modifiable<LinearGradient> {
    static constexpr std::string_view name = "LinearGradient";

    LinearGradient(std::vector<GradientStop> gradientStops, UnitPoint startPoint, UnitPoint endPoint)
        : stops(std::move(gradientStops)), start(startPoint), end(endPoint) {}
    // Colours spread evenly from start to end.
    LinearGradient(const std::vector<Color>& colors, UnitPoint startPoint, UnitPoint endPoint);

    std::vector<GradientStop> stops = {};
    UnitPoint start = {};
    UnitPoint end = {};

    std::string description() const;
    std::string attributes() const { return description(); }
    void expand(detail::Expansion&) const {}
    // Fills what it is offered; 10 by 10 where nothing is.
    Size sizeThatFits(ProposedSize proposal, const LayoutContent& content) const;
    friend bool operator==(const LinearGradient& a, const LinearGradient& b) {
        return a.stops == b.stops && a.start == b.start && a.end == b.end;
    }
};

// A shadow drawn with a paint: inside the filled area (inner) or behind it (drop).
struct ShadowStyle {
    bool inner = true;
    Color color = Color::black();
    double radius = 0;
    double x = 0;
    double y = 0;
    std::string description() const;
    friend bool operator==(const ShadowStyle&, const ShadowStyle&) = default;
};

// What a shape is filled or stroked with, and what foreground styles carry.
struct Paint {
    std::variant<Color, LinearGradient> value;
    std::optional<ShadowStyle> shadow = std::nullopt;

    Paint(Color color) : value(std::move(color)) {} // NOLINT: a colour is a paint
    Paint(LinearGradient gradient) : value(std::move(gradient)) {} // NOLINT: so is a gradient

    Paint withShadow(ShadowStyle style) const {
        Paint copy = *this;
        copy.shadow = std::move(style);
        return copy;
    }
    Paint innerShadow(Color color, double radius, double x = 0, double y = 0) const {
        return withShadow(ShadowStyle{true, std::move(color), radius, x, y});
    }
    Paint dropShadow(Color color, double radius, double x = 0, double y = 0) const {
        return withShadow(ShadowStyle{false, std::move(color), radius, x, y});
    }

    const Color* color() const { return std::get_if<Color>(&value); }
    const LinearGradient* gradient() const { return std::get_if<LinearGradient>(&value); }
    std::string description() const;
    friend bool operator==(const Paint&, const Paint&) = default;
};

} // namespace ui
