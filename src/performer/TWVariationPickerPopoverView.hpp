#pragma once
// The list of variations that opens from a picker button: a row per variation with its number in a
// circle and its dot grid, the selected row highlighted. A tap asks the controller for the
// variation; the highlight moves only when the host reports the new value.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "binding/TWToggleViewModels.hpp"
#include "performer/TWVariationFollowPopoverController.hpp"
#include "performer/TWVariationPickerPopoverMetrics.hpp"
#include "performer/TWVariationSelectionProtocols.hpp"
#include "performer/TWVariationViewModels.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// The plain picker's popover: the rows, padded, as one identified area.
struct TWVariationPickerPopoverView {
    std::shared_ptr<TWVariation::PickerPopoverVariationsViewModel> variationsViewModel;
    std::shared_ptr<TWVariationSliderInteractorActions> controller;

    ui::View body(ui::Context& ctx) const;
};

// The rows: row i selects variation i + valueOffset.
struct TWVariationPickerVariationsOptionsView {
    std::shared_ptr<TWVariation::PickerPopoverVariationsViewModel> variationsViewModel;
    std::shared_ptr<TWVariationSliderInteractorActions> controller;
    std::int64_t valueOffset = 1;

    ui::View body(ui::Context& ctx) const;
};

// The rows of the follow popover: the variations, then the manual-pattern row once the region has
// used the manual pattern. Row i selects variation i + variationOffset and leaves manual mode.
struct TWVariationPickerVariationsOptionsAndManualView {
    std::shared_ptr<TWVariation::PickerPopoverVariationsViewModel> variationsViewModel;
    std::shared_ptr<TWGenericBooleanViewModel> manualModeViewModel;
    std::shared_ptr<TWGenericBooleanViewModel> manualModeIsFirstUsageViewModel;
    std::shared_ptr<TWVariationFollowPopoverControllerProtocol> controller;
    std::int64_t variationOffset = 1;

    ui::View body(ui::Context& ctx) const;
};

// A selectable row: its content over the full width on a rounded, outlined background.
struct TWVariationPickerPopoverElementButtonView {
    bool isSelected = false;
    std::function<void()> action;
    std::function<ui::View()> content;

    ui::View body(ui::Context& ctx) const;
};

// A row's glyph followed by its dot grid or the manual-pattern text.
struct TWVariationPickerPopoverGlyphedElementView {
    struct Pattern {
        std::vector<std::string> lanes;
    };
    struct Manual {};
    using Content = std::variant<Pattern, Manual>;

    std::string glyphName;
    Content content;
    bool isSelected = false;

    ui::View body(ui::Context& ctx) const;
};

// The numbered circle (or pencil) of a row, filled while selected.
struct TWVariationPickerPopoverGlyph {
    std::string systemName;
    bool isSelected = false;

    ui::View body(ui::Context& ctx) const;
};

namespace TWVariationPickerPopoverIdentifiers {
inline constexpr std::string_view list = "bandlingVarMenu";
inline constexpr std::string_view variationsHelp = "BDE_018_Variations";
inline constexpr std::string_view manualModeHelp = "BDE_019_VariationsManualMode";
inline constexpr std::string_view manualMode = "manualMode";
// "Variation_" and the row's number, counted from 1.
std::string variationRow(std::size_t position);
} // namespace TWVariationPickerPopoverIdentifiers

} // namespace ZRTonewrightUI
