#pragma once
// The scrubber's three looks.

#include <optional>

#include "ui/ui.hpp"
#include "vistaform/ScaleableFont.hpp"
#include "vistaform/ScrubberStyle.hpp"

namespace ZRVistaformControls {

// The label above the value; the value on a dark field while it is edited.
class DefaultScrubberStyle final : public ScrubberStyle {
public:
    DefaultScrubberStyle(ui::HorizontalAlignment alignment = ui::alignment::hCenter, double spacing = 2,
                         bool useTwoLineSizing = false, ScaleableFont labelFont = ScaleableFont::system(11, ui::FontWeight::regular),
                         ScaleableFont scrubberFont = ScaleableFont::system(13, ui::FontWeight::regular),
                         std::optional<ScaleableFont> unitFont = std::nullopt, bool hideLabel = false)
        : alignment(alignment), spacing(spacing), useTwoLineSizing(useTwoLineSizing), labelFont(labelFont),
          scrubberFont(scrubberFont), unitFont(unitFont), hideLabel(hideLabel) {}

    ui::View makeBody(const ScrubberStyleConfiguration& configuration) const override;

    ui::HorizontalAlignment alignment;
    double spacing;
    // The label keeps room for two lines.
    bool useTwoLineSizing;
    ScaleableFont labelFont;
    ScaleableFont scrubberFont;
    // None: the unit in the scrubber's font.
    std::optional<ScaleableFont> unitFont;
    bool hideLabel;
};

// One line that shows the label, or the value with its unit while `showsValue`; with
// `labelShowsValueOnTap` the value also shows while its typed entry is open.
class ParameterLabelScrubberStyle final : public ScrubberStyle {
public:
    ParameterLabelScrubberStyle(ScaleableFont font, bool showsValue, bool labelShowsValueOnTap)
        : font(font), showsValue(showsValue), labelShowsValueOnTap(labelShowsValueOnTap) {}

    ui::View makeBody(const ScrubberStyleConfiguration& configuration) const override;
    bool showsValueNow(const ScrubberStyleConfiguration& configuration) const {
        return showsValue || (labelShowsValueOnTap && configuration.isEnteringText);
    }

    ScaleableFont font;
    bool showsValue;
    bool labelShowsValueOnTap;
};

// The value in a box of its own width, the label (unless hidden) beside it: a row of a popover.
class PopoverScrubberStyle final : public ScrubberStyle {
public:
    PopoverScrubberStyle(ui::HorizontalAlignment alignment, double spacing, ScaleableFont labelFont,
                         ScaleableFont scrubberFont, bool hideLabel, std::optional<bool> hideUnit = std::nullopt,
                         std::optional<double> width = std::nullopt)
        : alignment(alignment), spacing(spacing), labelFont(labelFont), scrubberFont(scrubberFont),
          hideLabel(hideLabel), hideUnit(hideUnit), width(width) {}

    ui::View makeBody(const ScrubberStyleConfiguration& configuration) const override;

    // Of the value inside its box.
    ui::HorizontalAlignment alignment;
    double spacing;
    ScaleableFont labelFont;
    ScaleableFont scrubberFont;
    bool hideLabel;
    // None: the unit shows when there is one.
    std::optional<bool> hideUnit;
    // None: the box is as wide as the value.
    std::optional<double> width;
};

} // namespace ZRVistaformControls
