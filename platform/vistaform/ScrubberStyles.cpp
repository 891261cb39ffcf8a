/*
 * Draws the scrubber's looks from the configuration it is handed. Each style builds on the same
 * value line, then adds its own background, box or label; none of them handles input. The
 * configuration must carry a colour set, since the styles use it without a test.
 */
#include "vistaform/ScrubberStyles.hpp"

#include <utility>
#include <vector>

namespace ZRVistaformControls {

namespace {

// The value with its unit, each in its font, on one line.
ui::View valueLine(const ScrubberStyleConfiguration& c, const ScaleableFont& font, const ScaleableFont& unitFont,
                   bool showsUnit) {
    std::vector<ui::View> parts{ui::Text(c.valueText).modifier(scaleableFont(font))};
    if (showsUnit && !c.unitText.empty()) parts.push_back(ui::Text(c.unitText).modifier(scaleableFont(unitFont)));
    return ui::HStack(ui::alignment::firstTextBaseline, 1, std::move(parts)).lineLimit(1).foregroundColor(c.valueColor());
}

} // namespace

ui::View DefaultScrubberStyle::makeBody(const ScrubberStyleConfiguration& c) const {
    const auto& colors = *c.colors;
    // The background is present at all times and merely turns clear outside an edit, so starting
    // one does not alter the layout.
    auto value = valueLine(c, scrubberFont, unitFont.value_or(scrubberFont), true)
                     .padding(ui::Edges::horizontal, 3)
                     .background(ui::RoundedRectangle(3).fill(c.isEditing() ? colors.editBackground() : ui::Color::clear()));
    if (hideLabel) return value;
    auto label = c.label.modifier(scaleableFont(labelFont)).lineLimit(useTwoLineSizing ? 2 : 1).foregroundColor(colors.label());
    return ui::VStack(alignment, spacing, {std::move(label), std::move(value)});
}

ui::View ParameterLabelScrubberStyle::makeBody(const ScrubberStyleConfiguration& c) const {
    // A drag alone does not bring up the value, because showsValueNow looks at the typed entry
    // only.
    if (!showsValueNow(c)) return c.label.modifier(scaleableFont(font)).lineLimit(1).foregroundColor(c.colors->label());
    return valueLine(c, font, font, true);
}

ui::View PopoverScrubberStyle::makeBody(const ScrubberStyleConfiguration& c) const {
    const auto& colors = *c.colors;
    auto value = valueLine(c, scrubberFont, scrubberFont, !hideUnit.value_or(false));
    // The order matters: width and padding come first, so the fill and the border enclose them. An
    // edit shows as a border in the value colour.
    auto box = ui::View(value)
                   .frame(width, std::nullopt, ui::Alignment{alignment, ui::alignment::vCenter})
                   .padding(ui::Edges::vertical, 2)
                   .background(ui::RoundedRectangle(4).fill(colors.boxBackground()))
                   .overlay(ui::RoundedRectangle(4).strokeBorder(c.isEditing() ? colors.value() : colors.outline(), 1));
    if (hideLabel) return box;
    auto label = c.label.modifier(scaleableFont(labelFont)).lineLimit(1).foregroundColor(colors.label());
    return ui::HStack(ui::alignment::vCenter, spacing, {std::move(label), std::move(box)});
}

ScrubberStyleKey::Value ScrubberStyleKey::defaultValue() {
    // One default style is built on first use and shared by every scrubber without its own.
    static const Value style = std::make_shared<const DefaultScrubberStyle>();
    return style;
}

} // namespace ZRVistaformControls
