#pragma once
// A font of a point size that grows and shrinks with the user's text size, as body text does.
//
//   segmented.modifier(scaleableFont(ScaleableFont::system(13, ui::FontWeight::medium)))

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRVistaformControls {

struct ScaleableFont {
    double size = 13;
    ui::FontWeight weight = ui::FontWeight::regular;
    std::optional<ui::FontDesign> design;

    static ScaleableFont system(double size, ui::FontWeight weight,
                                std::optional<ui::FontDesign> design = std::nullopt) {
        return ScaleableFont{size, weight, design};
    }

    // The font at a text size; its point size scales as body text does.
    ui::Font font(ui::DynamicTypeSize typeSize = ui::DynamicTypeSize::large) const {
        return ui::Font::system(ui::ScaledMetric{size}.value(typeSize), weight,
                                design.value_or(ui::FontDesign::standard));
    }

    friend bool operator==(const ScaleableFont&, const ScaleableFont&) = default;
};

// Sets the font at the text size of the content below, kept within its allowed range.
struct ScaleableFontModifier {
    static constexpr std::string_view name = "scaleableFont";
    ScaleableFont font;

    std::string describe() const { return font.font().description() + ", scaled"; }
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        const auto [smallest, largest] = environment.get<ui::DynamicTypeSizeRangeKey>();
        const auto typeSize = std::clamp(environment.get<ui::DynamicTypeSizeKey>(), smallest, largest);
        environment.set<ui::FontKey>(font.font(typeSize));
    }
};

inline ScaleableFontModifier scaleableFont(ScaleableFont font) { return ScaleableFontModifier{font}; }

} // namespace ZRVistaformControls
