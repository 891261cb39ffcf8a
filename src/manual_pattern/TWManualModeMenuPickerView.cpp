/*
 * Draws the length menu from the view model and turns a picked row into a select call with that
 * row's tag. Bars and step submenus share one row helper, so marking and picking work alike in
 * both. The view keeps no selection of its own: the mark moves when the model's selectedTag
 * changes, not when a row is pressed.
 */
#include "manual_pattern/TWManualModeMenuPickerView.hpp"

#include <utility>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/menus/TWMenu.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"
#include "texts/LocStringsEditorControls.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {

namespace {

namespace Texts = LocStrings::EditorControls;

// The menu may outlast the page's interactor; a pick then does nothing.
ui::View row(const TWManualModeMenuPickerViewItem& entry, const TWManualModeMenuPickerTag& selected,
             const std::shared_ptr<TWManualModeMenuPickerInteractorActions>& controller) {
    // The mark is decided by tag equality, so 4 bars and 4 steps are never checked together.
    return MenuItemElementView{entry.item.label, entry.tag == selected, entry.item.hintcardIdentifier,
                               [weak = std::weak_ptr<TWManualModeMenuPickerInteractorActions>(controller), tag = entry.tag] {
                                   // The lock keeps the controller alive until select returns.
                                   if (auto alive = weak.lock()) alive->select(tag);
                               }};
}

} // namespace

ui::View TWManualModeMenuPickerView::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    // The closures below take copies of the shared pointers instead of this, because the view is a
    // value that may be gone when they run.
    const auto model = viewModel;
    // The setter is empty because the title only follows menuLabel; the menu has nothing to write
    // back.
    ui::Binding<std::string> title([model] { return model->menuLabel.get(); }, [](const std::string&) {});
    auto content = [model, controller = controller] {
        // Read once, so the rows of both sections are compared with the same tag.
        const auto selected = model->selectedTag.get();
        // Rows are keyed by tag and step groups by label. A count repeated within a list, or two
        // groups with one label, would give two entries the same identity.
        auto bars = ui::ForEach(model->barItems.get(), [](const TWManualModeMenuPickerViewItem& entry) { return entry.tag; },
                                [&](const TWManualModeMenuPickerViewItem& entry) { return row(entry, selected, controller); });
        auto groups = ui::ForEach(
            model->stepGroups.get(), [](const TWManualModeMenuPickerStepGroup& group) { return group.label; },
            [&](const TWManualModeMenuPickerStepGroup& group) {
                auto steps = ui::ForEach(group.stepItems, [](const TWManualModeMenuPickerViewItem& entry) { return entry.tag; },
                                         [&](const TWManualModeMenuPickerViewItem& entry) { return row(entry, selected, controller); });
                return ui::Menu(group.label, ui::View(std::move(steps)));
            });
        return ui::View(ui::Group({
            ui::Section(ui::View(std::move(bars)), ui::View(ui::Text(Texts::manualPatternPatternLengthBarsSectionHeaderTitle()))),
            ui::Section(ui::View(std::move(groups)), ui::View(ui::Text(Texts::manualPatternPatternLengthStepsSectionHeaderTitle()))),
        }));
    };
    return TWMenuPickerGenericView{title, content};
}

// Both pointers are moved into the view, which then shares ownership of the model and the
// controller.
ui::View TWManualModeMenuPickerView::makePatternLengthPickerView(
    std::shared_ptr<TWManualModeMenuPickerViewModel> viewModel,
    std::shared_ptr<TWManualModeMenuPickerInteractorActions> controller) {
    return ui::View(ui::LabeledContent(TWManualModeMenuPickerView{std::move(viewModel), std::move(controller)},
                                       TWEditorControlLabelView(Texts::manualPatternPatternLengthLabel())))
        .modifier(ZRAccessibility::zrAccessibilityIdentifier("length", false, ZRAccessibility::IdentifierScope::element))
        .labeledContentStyle(std::make_shared<TWVerticalLabeledContentStyle>(ui::alignment::leading, 4))
        .accessibilityElement(ui::AccessibilityChildBehavior::combine)
        .fixedSize(true, true)
        .modifier(ZRVistaformControls::hintcardID("BDE_049_LengthPopupMenu"));
}

} // namespace ZRTonewrightUI
