/*
 * Presents view models as blue-tinted platform switches. Each binding reads the observed model and
 * discards the written value, so a flip becomes a call to the controller or to the model's action,
 * and the switch shows the model's state.
 */
#include "controls/buttons/TWToggleSwitchViews.hpp"

#include "controls/buttons/TWViewModelActions.hpp"

namespace ZRTonewrightUI {

ui::View TWToggleView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    ui::Binding<bool> isOn([model = viewModel] { return model->isOn.get(); },
                           [controller = controller](bool) { controller->toggle(); });
    // The inner view takes its label as a binding; the title here is a plain string, so a constant
    // one wraps it.
    return TWToggleInternalView{ui::Binding<std::string>::constant(label), isOn};
}

ui::View TWToggleInternalView::body(ui::Context&) const {
    return ui::Toggle(isOn, ui::Text(label.get())).tint(ui::Color::blue());
}

ui::View TWToggleItemView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    ui::Binding<bool> isOn([model = viewModel] { return model->isOn.get(); }, [model = viewModel](bool) { runIfSet(model->action); });
    // The update callback may be empty, in which case showing the row leaves the model as it is.
    return ui::Toggle(title, isOn).tint(ui::Color::blue()).onAppear([model = viewModel] { runIfSet(model->update); });
}

ui::View TWPopoverToggleView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    ui::Binding<bool> isOn([model = viewModel] { return model->isOn.get(); }, [model = viewModel](bool) { runIfSet(model->action); });
    return ui::Toggle(title, isOn).tint(ui::Color::blue());
}

} // namespace ZRTonewrightUI
