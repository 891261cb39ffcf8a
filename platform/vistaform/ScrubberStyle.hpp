#pragma once
// The look of a scrubber. The scrubber handles input and accessibility itself and hands its style
// what to draw; a style set above it reaches every scrubber below:
//
//   panel.modifier(scrubberStyle(DefaultScrubberStyle{.spacing = 1}))

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ui/ui.hpp"
#include "vistaform/ScrubberColors.hpp"

namespace ZRVistaformControls {

struct ScrubberStyleConfiguration {
    // The caller's label view, and its text.
    ui::View label = {};
    std::string labelString;
    std::optional<std::string> labelShortString;
    // The value as its text binding gives it, and the unit ("" for none).
    std::string valueText;
    std::string unitText;
    bool isDragging = false;
    bool isEnteringText = false;
    bool isReadOnly = false;
    std::shared_ptr<const ScrubberColors> colors;

    bool isEditing() const { return isDragging || isEnteringText; }
    // The value colour, or the read-only one.
    ui::Color valueColor() const { return isReadOnly ? colors->readOnlyValue() : colors->value(); }
};

class ScrubberStyle {
public:
    virtual ~ScrubberStyle() = default;
    virtual ui::View makeBody(const ScrubberStyleConfiguration& configuration) const = 0;
};

struct ScrubberStyleKey {
    using Value = std::shared_ptr<const ScrubberStyle>;
    static Value defaultValue();
};

struct ScrubberStyleModifier {
    static constexpr std::string_view name = "scrubberStyle";
    std::shared_ptr<const ScrubberStyle> style;

    std::string describe() const { return ui::styleName(style); }
    // A null style leaves the one above in place.
    void applyEnvironment(ui::EnvironmentValues& environment) const {
        if (style) environment.set<ScrubberStyleKey>(style);
    }
};

inline ScrubberStyleModifier scrubberStyle(std::shared_ptr<const ScrubberStyle> style) {
    return ScrubberStyleModifier{std::move(style)};
}
template <class Style>
requires std::derived_from<Style, ScrubberStyle> ScrubberStyleModifier scrubberStyle(Style style) {
    return ScrubberStyleModifier{std::make_shared<const Style>(std::move(style))};
}

} // namespace ZRVistaformControls
