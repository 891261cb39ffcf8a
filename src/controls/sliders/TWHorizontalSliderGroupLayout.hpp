#pragma once
// The two rows of the horizontal slider groups: the name at the leading edge and the value text
// at the trailing edge, 8 points above the slider. Only the groups of this folder use it.

#include <string>

#include "controls/TWEditorControlLabelView.hpp"
#include "controls/style/TWColors.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

template <class Slider>
struct TWHorizontalSliderGroupLayout {
    std::string label;
    std::string displayValue;
    Slider slider;
    // The groups whose slider speaks for itself hide the row of texts.
    bool hideAccessibilityLabelAndValue = false;

    ui::View body(ui::Context&) const {
        return ui::VStack(ui::alignment::hCenter, 8,
                          {
                              ui::HStack(ui::alignment::vCenter, std::nullopt,
                                         {
                                             TWEditorControlLabelView(label),
                                             ui::Spacer(),
                                             TWEditorControlLabelView(displayValue, TWColors::yellow()),
                                         })
                                  .accessibilityHidden(hideAccessibilityLabelAndValue),
                              slider,
                          });
    }
};

} // namespace ZRTonewrightUI
