#pragma once
// The tall column control of the editors: the parameter's value scrubber, carrying its name, above
// a vertical value slider. While the lock parameter is set the slider is dimmed and takes no
// input; the scrubber stays usable. Assistive technologies meet one slider element with the name,
// the percent text, a reset action and the "value" identifier parameter in whole percent.

#include <memory>
#include <string>

#include "binding/TWGenericSliderViewModel.hpp"
#include "binding/TWLabelViewModels.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWVerticalSliderGroup {
    std::shared_ptr<TWGenericSliderViewModel<double>> sliderViewModel;
    std::shared_ptr<TWLockGlyphLabelViewModel> labelViewModel;
    std::string accessibilityIdentifier;
    std::string hintcardIdentifier;
    // Extra width of the scrubber.
    double additionalWidth = 0;
    double topPadding = 6;
    double scrubberBottomPadding = 1;

    TWVerticalSliderGroup(std::shared_ptr<TWGenericSliderViewModel<double>> sliderModel,
                          std::shared_ptr<TWLockGlyphLabelViewModel> labelModel, std::string identifier,
                          std::string hintcard, double extraWidth = 0)
        : sliderViewModel(std::move(sliderModel)), labelViewModel(std::move(labelModel)),
          accessibilityIdentifier(std::move(identifier)), hintcardIdentifier(std::move(hintcard)),
          additionalWidth(extraWidth) {}

    ui::View body(ui::Context& ctx) const;

    // The whole percent of the value within the range, truncated toward zero, as a decimal
    // integer; "0" for a range without width (or the wrong way round) and for a value that is no
    // number.
    static std::string wholePercentText(const TWGenericSliderViewModel<double>& viewModel);
};

} // namespace ZRTonewrightUI
