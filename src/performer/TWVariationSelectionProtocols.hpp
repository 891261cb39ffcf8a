#pragma once

#include <cstdint>

namespace ZRTonewrightUI {

// What the popover calls. Variation numbers count from 1.
class TWVariationSliderInteractorActions {
public:
    virtual ~TWVariationSliderInteractorActions() = default;
    virtual void beginEditing() = 0;
    virtual void selectVariation(std::int64_t n) = 0;
    virtual void endEditing() = 0;
};

// What the popover's interactor tells its presenter.
class TWVariationSliderInteractorCallback {
public:
    virtual ~TWVariationSliderInteractorCallback() = default;
    virtual void sliderRangeDidChange(std::int64_t minValue, std::int64_t maxValue) = 0;
    virtual void sliderValueDidChange(std::int64_t n) = 0;
};

// What the button's interactor tells its presenter.
class TWVariationPickerButtonInteractorCallback {
public:
    virtual ~TWVariationPickerButtonInteractorCallback() = default;
    virtual void selectedVariationDidChange(std::int64_t n) = 0;
};

} // namespace ZRTonewrightUI
