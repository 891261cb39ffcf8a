#pragma once
// The plain range sliders: the control library's dual slider over a dual-slider view model, in its
// integer and its real form. They add no style, colours or accessibility of their own (the views
// that embed them do); every drag report goes to the view model's sliderAction, and the handles
// move only when the interactor refreshes the view model from the host.

#include <concepts>
#include <memory>

#include "binding/TWGenericDualSliderViewModel.hpp"
#include "ui/ui.hpp"
#include "vistaform/DualSlider.hpp"

namespace ZRTonewrightUI {

// The view model's handle for the library's edit, and back.
TWDualSliderBoundary boundaryOf(ZRVistaformControls::DualSliderEdit edit);

// The library's dual slider bound to the view model.
template <TWSliderValue T>
ui::View makeDualSlider(const std::shared_ptr<TWGenericDualSliderViewModel<T>>& viewModel) {
    using Action = typename TWGenericDualSliderViewModel<T>::DualSliderAction;
    auto vm = viewModel;
    auto handle = [vm](TWDualSliderBoundary boundary, bool lower) {
        return ui::Binding<T>([vm, lower] { return lower ? vm->lowerValue.get() : vm->upperValue.get(); },
                              [vm, boundary](T value) { vm->sliderAction(Action::setValue(value, boundary)); });
    };
    return ZRVistaformControls::DualSlider<T>(
        handle(TWDualSliderBoundary::lower, true), handle(TWDualSliderBoundary::upper, false), vm->defaultLowerValue,
        vm->defaultUpperValue, {vm->minValue, vm->maxValue}, vm->step, ZRVistaformControls::DualSliderMode::bounded,
        [vm](ZRVistaformControls::DualSliderEdit edit, bool began) {
            const auto boundary = boundaryOf(edit);
            vm->sliderAction(began ? Action::startEditing(boundary) : Action::endEditing(boundary));
        });
}

template <class T>
requires TWSliderValue<T> && std::integral<T> struct TWDualSliderIntView {
    static constexpr std::string_view name = "TWDualSliderIntView";
    std::shared_ptr<TWGenericDualSliderViewModel<T>> viewModel;

    ui::View body(ui::Context& ctx) const {
        ctx.observe(viewModel);
        return makeDualSlider(viewModel);
    }
};

template <class T>
requires TWSliderValue<T> && std::floating_point<T> struct TWDualSliderFloatView {
    static constexpr std::string_view name = "TWDualSliderFloatView";
    std::shared_ptr<TWGenericDualSliderViewModel<T>> viewModel;

    ui::View body(ui::Context& ctx) const {
        ctx.observe(viewModel);
        return makeDualSlider(viewModel);
    }
};

} // namespace ZRTonewrightUI
