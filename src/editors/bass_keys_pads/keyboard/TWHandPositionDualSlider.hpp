#pragma once
// The keyboard players' hand-position slider: the lower handle is the left hand's position, the
// upper the right hand's, each handle a hand glyph that lights while that hand plays (mirrored for
// the right hand). 30 points high with 4 below, as wide as offered. The handles ("leftHandPosition",
// "rightHandPosition") carry their labels and spoken values; the track ("handPositionSlider")
// speaks both values as one element. The handles may meet.

#include <cstdint>
#include <memory>
#include <string>

#include "binding/TWGenericDualSliderViewModel.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWHandPositionDualSlider {
    static constexpr std::string_view name = "TWHandPositionDualSlider";
    std::shared_ptr<TWGenericDualSliderViewModel<std::int64_t>> viewModel;
    // The lower and the upper handle's accessibility labels.
    std::string leftLabel;
    std::string rightLabel;
    std::shared_ptr<TWGlyphSymbolToggleViewModel> leftHandToggle;
    std::shared_ptr<TWGlyphSymbolToggleViewModel> rightHandToggle;

    ui::View body(ui::Context& ctx) const;
};

// The hand-position slider's help identifier, which the pages put on it.
ui::View handPositionHintcardAndAXId(const ui::View& slider);

} // namespace ZRTonewrightUI
