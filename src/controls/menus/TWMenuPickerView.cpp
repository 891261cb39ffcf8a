/*
 * Connects menu view models to two kinds of menu and sends picks back through the controller. Each
 * body observes its view model, reads the items and selection from it, and identifies an entry by
 * its position, which is also what select receives. The dynamic view only chooses a menu and
 * controller pair and hands it to TWMenuPickerView.
 */
#include "controls/menus/TWMenuPickerView.hpp"

#include <cstdint>

#include "accessibility/IdentifierParameter.hpp"
#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/layout/TWViewHelpers.hpp"
#include "controls/menus/TWMenu.hpp"
#include "vistaform/SafeSubscript.hpp"

namespace ZRTonewrightUI {

namespace {

// A pick reaches the controller while it lives; the menu may outlast it.
std::function<void()> selecting(const std::shared_ptr<TWMenuPickerInteractorActions>& controller, std::int64_t index) {
    // Holds the controller weakly and the position by value, so a pick made after the controller
    // is gone is dropped.
    return [weak = std::weak_ptr<TWMenuPickerInteractorActions>(controller), index] {
        if (auto alive = weak.lock()) alive->select(index);
    };
}

} // namespace

ui::View TWMenuPickerView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto model = viewModel;
    // The setter is empty because the closed menu never writes its title; the text changes only
    // through the view model.
    ui::Binding<std::string> title([model] { return model->selectedItemLabel.get(); }, [](const std::string&) {});
    // Items and selection are read when this builder runs, not when it is created, so both come
    // from the model's state at that moment.
    auto entries = [model, controller = controller] {
        const auto& items = model->items.get();
        const auto selected = model->selectedIndex.get();
        // By position, so entries of the same label stay apart.
        return ui::View(ui::ForEachIndex(items.size(), [&](std::size_t position) {
            const auto index = static_cast<std::int64_t>(position);
            // With items A, B, A and selection 2, only the third entry is checked, and choosing
            // the first calls select(0). An absent selection equals no position, so nothing is
            // checked.
            return MenuItemElementView{items[position].label, selected == index, items[position].hintcardIdentifier,
                                       selecting(controller, index)};
        }));
    };
    auto labelled = ui::View(ui::LabeledContent(TWMenuPickerGenericView{title, entries}, TWEditorControlLabelView(label)))
                        .accessibilityElement(ui::AccessibilityChildBehavior::combine);
    // The identifier parameter is added outside the hiding, so it is attached for an empty menu as
    // well.
    return hidden(labelled, viewModel->items.get().empty())
        .modifier(ZRAccessibility::zrIdentifierAdditionalParameters(
            {ZRAccessibility::IdentifierParameter::make("value", viewModel->selectedItemLabel.get())}));
}

ui::View TWDynamicMenuPickerView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto index = viewModel->selectedIndex.get();
    // Both lists are looked up with the same index, so a menu and its controller must stand at the
    // same position in them.
    const auto menu = ZRVistaformControls::safe(menuViewModels, index);
    const auto controller = ZRVistaformControls::safe(controllers, index);
    // The menu is also tested for null because TWMenuPickerView dereferences it at once. A null
    // controller needs no test, since its picks lock an empty weak pointer and do nothing.
    if (!menu || !controller || !*menu) return ui::EmptyView();
    return TWMenuPickerView{viewModel->label.get(), *menu, *controller};
}

ui::View TWPopoverMenuPickerView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto model = viewModel;
    // The picker needs a definite number, so an absent selection becomes 0.
    ui::Binding<std::int64_t> selection([model] { return model->selectedIndex.get().value_or(0); },
                                        [weak = std::weak_ptr<TWMenuPickerInteractorActions>(controller)](std::int64_t index) {
                                            if (auto alive = weak.lock()) alive->select(index);
                                        });
    const auto& items = viewModel->items.get();
    const auto selected = viewModel->selectedIndex.get();
    auto rows = ui::ForEachIndex(items.size(), [&](std::size_t position) {
        const auto index = static_cast<std::int64_t>(position);
        // The toggle only displays the checkmark, as its binding is constant; the pick itself
        // travels through the picker's selection, matched by this tag. The tag therefore holds the
        // same 64-bit type as the selection.
        return ui::Toggle(items[position].label, ui::Binding<bool>::constant(selected == index)).tag(ui::AnyEquatable(index));
    });
    // In a form the platform shows a picker as a pop-up menu of its rows.
    auto picker = ui::View(ui::Picker(selection, ui::View(std::move(rows)), ui::Text(label)))
                      .pickerStyle(ui::PickerStyle::menu)
                      .accessibilityElement(ui::AccessibilityChildBehavior::combine);
    return hidden(picker, items.empty());
}

} // namespace ZRTonewrightUI
