#pragma once
// The frame of the editor. From horizontal class large on, the header block (player picker and
// regenerate button beside the complexity and intensity control) stands left of the page area,
// with the page picker centred over the page area; below large everything is stacked in a vertical
// scroll view: header row, page picker, page area. The vertical class plays no part. The layout
// holds no state: it places the five views it is given.

#include <functional>
#include <string_view>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

// Lines the header group's top up with the bottom of the headline over the complexity and
// intensity control in the stacked header row; 0 (the top) where a view does not set it.
struct ComplexityIntensitySliderHeadlineAlignment {
    static constexpr std::string_view name = "complexityIntensitySliderHeadline";
    static double defaultValue(const ui::ViewDimensions&) { return 0; }

    static ui::VerticalAlignment alignment() {
        return ui::VerticalAlignment::custom<ComplexityIntensitySliderHeadlineAlignment>();
    }
};

struct TWRootEditorLayout {
    using Builder = std::function<ui::View()>;

    ui::View editorAreaPicker;
    ui::View characterPickerAndRegenerateButtonView;
    ui::View complexityAndIntensitySliders;
    ui::View complexityIntensitySliderHeadline;
    ui::View editorView;

    // Builds each view once, in this order.
    TWRootEditorLayout(const Builder& editorAreaPicker, const Builder& characterPickerAndRegenerateButtonView,
                       const Builder& complexityAndIntensitySliders, const Builder& complexityIntensitySliderHeadline,
                       const Builder& editorView);

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
