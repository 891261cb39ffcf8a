/*
 * Builds the generic parameter page as a scrolling grid in which a row pairs a parameter's label
 * with a view chosen by the type its control variant holds. Views backed by a view model observe
 * it, read what they show through a binding getter and pass edits to the model's action from the
 * setter. The setters store nothing themselves, so the display changes only when the model does.
 */
#include "performer/TWDemoParameterViews.hpp"

#include <algorithm>
#include <array>
#include <charconv>

namespace ZRTonewrightUI {

namespace {

struct TWDemoLabelView {
    std::string content;
    ui::View body(ui::Context&) const { return ui::Text(content); }
};

// The placeholder is the field's prompt, not its text, so typing replaces it.
struct TWDemoTextFieldView {
    std::shared_ptr<TWDemoStringParameterViewModel> viewModel;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(viewModel);
        const auto model = viewModel;
        const std::string value = model->value.get();
        const bool isPlaceholder = value == TWDemoStringParameterViewModel::placeholder;
        // The getter turns the placeholder into an empty string, so the field holds no text and
        // the prompt shows, while "abc" comes back as it is. It reads the model again at each
        // call.
        ui::Binding<std::string> text(
            [model] {
                const auto& current = model->value.get();
                return current == TWDemoStringParameterViewModel::placeholder ? std::string() : current;
            },
            [model](std::string edited) { model->action.get()(edited); });
        return ui::TextField(isPlaceholder ? std::string(TWDemoStringParameterViewModel::placeholder) : value, text);
    }
};

struct TWDemoToggleView {
    std::shared_ptr<TWButtonViewModel> viewModel;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(viewModel);
        const auto model = viewModel;
        // The state the switch asks for is dropped: action() takes no argument, and the switch
        // shows what isOn then holds.
        ui::Binding<bool> isOn([model] { return model->isOn.get(); }, [model](bool) { model->action(); });
        return ui::View(ui::Toggle(isOn, ui::View()))
            .toggleStyle(std::make_shared<ui::SwitchToggleStyle>())
            .labelsHidden();
    }
};

struct TWDemoPickerView {
    std::shared_ptr<TWGenericSegmentedControlViewModel> viewModel;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(viewModel);
        const auto model = viewModel;
        ui::Binding<std::int64_t> selection([model] { return model->selectedIndex.get(); },
                                            [model](std::int64_t index) { model->action(index); });
        const auto& items = model->items.get();
        auto segments = ui::ForEachIndex(items.size(), [&items](std::size_t index) {
            // Tags are cast to the selection's type so that the two can match. With three items
            // the tags are 0, 1 and 2, and a selectedIndex of -1 equals none of them.
            return ui::View(ui::Text(items[index].title)).tag(ui::AnyEquatable(static_cast<std::int64_t>(index)));
        });
        return ui::View(ui::Picker(selection, ui::View(segments), ui::View()))
            .pickerStyle(ui::PickerStyle::segmented)
            .labelsHidden();
    }
};

// The slider's callback becomes startEditing on true and endEditing on false, while values travel
// separately as setValue. The range needs its lower bound first: limits 0 and 1 stay as they are,
// but 5 and 2 become 5 to 5.
struct TWDemoSliderView {
    std::shared_ptr<TWGenericSliderViewModel<double>> viewModel;
    ui::View body(ui::Context& ctx) const {
        ctx.observe(viewModel);
        const auto model = viewModel;
        using Action = TWGenericSliderViewModel<double>::SliderAction;
        ui::Binding<double> value([model] { return model->value.get(); },
                                  [model](double edited) { model->sliderAction(Action::setValue(edited)); });
        // A host range the wrong way round collapses onto its minimum.
        const ui::ClosedRange range{model->minValue, std::max(model->minValue, model->maxValue)};
        return ui::HStack(
            ui::alignment::vCenter, std::nullopt,
            {ui::Slider(value, range,
                        [model](bool began) {
                            model->sliderAction(began ? Action::startEditing() : Action::endEditing());
                        }),
             ui::View(ui::Text(twDemoSliderValueText(model->value.get())))
                 .font(ui::Font::body().monospaced().bold())
                 .frame(ui::FlexibleFrame{.minWidth = 70, .alignment = ui::Alignment::trailing()})});
    }
};

// Has one overload per control type, each returning ui::View because std::visit needs a common
// result. A variant alternative that fits none of them stops the build. Models must not be null,
// as the view bodies dereference them unchecked.
struct ControlVisitor {
    ui::View operator()(const std::shared_ptr<TWGenericSliderViewModel<double>>& model) const {
        return TWDemoSliderView{model};
    }
    ui::View operator()(const std::shared_ptr<TWButtonViewModel>& model) const { return TWDemoToggleView{model}; }
    ui::View operator()(const std::shared_ptr<TWDemoStringParameterViewModel>& model) const {
        return TWDemoTextFieldView{model};
    }
    ui::View operator()(const std::shared_ptr<TWGenericSegmentedControlViewModel>& model) const {
        return TWDemoPickerView{model};
    }
    ui::View operator()(const std::string& content) const { return TWDemoLabelView{content}; }
};

} // namespace

// Fixed notation gives 1.50 for 1.5 and -0.00 for -0.001. The buffer holds a positive value of up
// to 61 digits before the point; a longer one such as 1e100 makes to_chars fail and yields an
// empty string.
std::string twDemoSliderValueText(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 2);
    if (result.ec != std::errc()) return {};
    // to_chars writes no terminator, so the length has to come from result.ptr.
    return std::string(buffer.data(), result.ptr);
}

ui::View TWDemoParameterView::body(ui::Context&) const { return std::visit(ControlVisitor{}, parameter.control); }

ui::View TWDemoParameterListView::body(ui::Context&) const {
    // Rows are keyed by control.id, so ids must differ within a list. Copying a control into its
    // row still shares the view model through the pointer.
    auto rows = ui::ForEach(parameters, [](const TWDemoParameterControl& control) { return control.id; },
                            [](const TWDemoParameterControl& control) {
                                return ui::GridRow({ui::View(ui::Text(control.label))
                                                        .gridColumnAlignment(ui::alignment::leading),
                                                    ui::View(TWDemoParameterView{control})
                                                        .gridColumnAlignment(ui::alignment::leading)});
                            });
    return ui::View(ui::ScrollView(ui::Axes::vertical, true,
                                   ui::Grid(ui::Alignment::center(), std::nullopt, 6, {ui::View(rows)})))
        .environment<ui::ColorSchemeKey>(ui::ColorScheme::dark);
}

} // namespace ZRTonewrightUI
