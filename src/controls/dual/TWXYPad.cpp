/*
 * Turns one slider view model with a lower and an upper value into the two axes of a pad. A local
 * builder makes both axes, so they differ only in boundary, default value and labels. Values are
 * read straight from the view model, while changes go back as slider actions tagged with the
 * boundary; nothing here assigns a value directly.
 */
#include "controls/dual/TWXYPad.hpp"

#include "controls/style/TWColors.hpp"
#include "vistaform/XYPad.hpp"
#include "vistaform/XYPadColors.hpp"

namespace ZRTonewrightUI {

namespace {

namespace vf = ZRVistaformControls;

// The border keeps the library's look.
struct TWXYPadColors final : vf::XYPadColors {
    ui::Color background() const override { return TWColors::XYPad::background(); }
    ui::Color handle() const override { return TWColors::XYPad::handle(); }
    ui::Color label() const override { return TWColors::XYPad::label(); }
    ui::Color shadow() const override { return TWColors::Slider::trackShadow(); }
};

} // namespace

ui::View TWXYPad::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    using Action = TWGenericDualSliderViewModel<std::int64_t>::DualSliderAction;
    auto vm = viewModel;
    // The builder may hold vm by reference because it is called only inside body. The closures it
    // puts into the axis are kept by the pad, so they copy the shared pointer and keep the view
    // model alive themselves.
    auto axis = [&vm](TWDualSliderBoundary boundary, std::int64_t defaultValue, std::string label, std::string shortLabel) {
        const bool lower = boundary == TWDualSliderBoundary::lower;
        return vf::XYPadAxis<std::int64_t>{
            .value = ui::Binding<std::int64_t>([vm, lower] { return lower ? vm->lowerValue.get() : vm->upperValue.get(); },
                                               [vm, boundary](std::int64_t v) { vm->sliderAction(Action::setValue(v, boundary)); }),
            .defaultValue = defaultValue,
            .bounds = {vm->minValue, vm->maxValue},
            .step = vm->step,
            .valueString = "",
            .label = std::move(label),
            .shortLabel = std::move(shortLabel),
            .onEditingChanged =
                [vm, boundary](bool began) {
                    // Start and end carry the boundary, so an edit of x is framed separately from
                    // an edit of y.
                    vm->sliderAction(began ? Action::startEditing(boundary) : Action::endEditing(boundary));
                },
        };
    };
    return vf::XYPad<std::int64_t>(axis(TWDualSliderBoundary::lower, vm->defaultLowerValue, labels.x, "X"),
                                   axis(TWDualSliderBoundary::upper, vm->defaultUpperValue, labels.y, "Y"))
        .modifier(vf::xyPadStyle(vf::DefaultXYPadStyle(vf::XYPadSize::large, vf::ScaleableFont::system(11, ui::FontWeight::regular))))
        .modifier(vf::xyPadColors(TWXYPadColors{}));
}

} // namespace ZRTonewrightUI
