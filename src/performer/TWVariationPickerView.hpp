#pragma once
// The variation picker button: the selected variation's number as a filled circle beside a dot-grid
// preview of its pattern; pressing it presents the list of variations attached to the button. At
// narrow widths only the number shows. The views never write the host.

#include <functional>
#include <memory>
#include <string>

#include "binding/TWToggleViewModels.hpp"
#include "performer/TWVariationPicker.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

namespace TWVariation {

struct PickerView {
    Picker picker;
    // On exactly while the popover is shown.
    std::shared_ptr<TWGenericBooleanViewModel> selectionState;

    ui::View body(ui::Context& ctx) const;

    static constexpr double minimumHeight = 58;
};

// The number glyph, in the active colours while the popover is shown.
struct LabelView {
    std::shared_ptr<LabelGlyphViewModel> viewModel;
    std::shared_ptr<TWGenericBooleanViewModel> selectionState;

    ui::View body(ui::Context& ctx) const;
};

// The number alone, in its idle colours, where the width has no room for the grid.
struct PickerMenuCompactPickerRepresentation {
    std::shared_ptr<LabelGlyphViewModel> viewModel;

    ui::View body(ui::Context& ctx) const;
};

// The dot grid of the selected variation in the picker colours.
struct PickerButtonPatternView {
    std::shared_ptr<PatternViewModel> viewModel;

    ui::View body(ui::Context& ctx) const;
};

// "Pattern <n>" when the label reads as a whole number before any ".", else empty.
std::string pickerAccessibilityValue(const std::string& label);

} // namespace TWVariation

// A rounded button whose background tints while the pointer is over it.
struct TWVariationPickerButtonView {
    std::function<ui::View()> contentView;
    std::function<void()> action;

    ui::View body(ui::Context& ctx) const;
};

// Number glyph, 14 points, then the grid above the follow line when there is one, aligned so the number is
// centred on the grid.
struct TWVariationPickerButtonContentView {
    std::function<ui::View()> labelView;
    std::function<ui::View()> contentView;
    std::function<ui::View()> followView;

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
