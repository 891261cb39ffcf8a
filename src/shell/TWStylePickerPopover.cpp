/*
 * Builds the picker from the database's categories, genres and characters. The menu writes the
 * chosen category straight into the shared view model, which renews the list and makes the popover
 * estimate its height again. A character row and the kit switch change nothing here: they call
 * their controllers, and the check mark or switch moves once a view model publishes the result.
 * The form sits inside the popover's frame, whose ideal height comes from the estimate.
 */
#include "shell/TWStylePickerPopover.hpp"

#include <algorithm>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/buttons/TWCheckmarkLeftInsetToggleStyle.hpp"
#include "controls/layout/TWViewHelpers.hpp"
#include "texts/LocStringsCharacterPicker.hpp"
#include "texts/LocStringsStylePicker.hpp"
#include "vistaform/Hintcard.hpp"

namespace ZRTonewrightUI {
namespace {

using ZRAccessibility::IdentifierParameter;
using ZRAccessibility::IdentifierScope;
using ZRAccessibility::zrAccessibilityIdentifier;
using ZRAccessibility::zrIdentifierAdditionalParameters;

} // namespace

// Adds up fixed heights instead of measuring rows. Two genres with ten characters in all give 20 +
// 2 * 56 + 10 * 36 + 36 + 10 + 36 + 20 + 0 = 594. Without genres the sum is 122, which the popover
// raises to its minimum of 420.
double TWStylePickerPopoverMetrics::estimatedHeight(const TWCharacterPickerDatabase& database,
                                                    const std::string& categoryIdentifier) const {
    const auto genres = database.genres(categoryIdentifier);
    std::size_t characters = 0;
    // Characters are counted per genre, so one listed under two genres counts twice, just as it
    // gets two rows in the list.
    for (const auto& genre : genres) characters += database.characters(categoryIdentifier, genre.identifier).size();
    return padding + sectionHeaderHeight * static_cast<double>(genres.size()) +
           elementHeight * static_cast<double>(characters) + elementHeight + headerSpacing + elementHeight + padding +
           navigationBarHeight;
}

ui::View TWStylePickerPopover::body(ui::Context& ctx) const {
    // The estimate is kept in view state so that it outlasts a rebuild of this body; it stands at
    // the minimum until the first category arrives.
    auto height = ctx.state<double>(std::string(heightStateName), metrics.minimumHeight);
    auto content = TWStylePickerPopoverInternal{viewModel, database, controller, keepPatchViewModel, keepPatchController, metrics};
    // The publisher hands over the category it holds first, so the first showing is sized too.
    return formGroupedBackground(ui::View(std::move(content)))
        .onReceive(viewModel->selectedCategoryIdentifier.publisher(),
                   [height, database = database, metrics = metrics](const std::optional<std::string>& category) {
                       // The closure has its own copies of the database pointer and the metrics
                       // because it runs again on later category changes, after this body has
                       // returned. The raw estimate is stored; the minimum is applied where the
                       // frame is set.
                       height.set(metrics.estimatedHeight(*database, category.value_or("")));
                   })
        .frame(ui::FlexibleFrame{.idealWidth = metrics.width,
                                 .minHeight = metrics.minimumHeight,
                                 .idealHeight = std::max(height.get(), metrics.minimumHeight)});
}

ui::View TWStylePickerPopoverInternal::body(ui::Context& ctx) const {
    // The list receives the category as a plain string, so this body has to observe the model and
    // run again for a newly chosen category to reach it.
    ctx.observe(viewModel);
    const std::string category = viewModel->selectedCategoryIdentifier.get().value_or("");
    auto rows = ui::Group({
        ui::View(StyleTypePickerMenu{viewModel, database}).modifier(ZRVistaformControls::hintcardID("BDE_091_PlayerTypePopupMenu")),
        ui::Section(ui::View(ChangePatchToggle{keepPatchViewModel, keepPatchController})
                        .modifier(ZRVistaformControls::hintcardID("BDE_092_ChangePatchSwitch"))),
        StylePickerList{category, viewModel, database, controller},
    });
    // The form fills the space it is offered, rows from the top, as the platform's scrolling form
    // does: the popover's height is the estimate, not the rows' own height.
    return ui::View(ui::Form(std::move(rows)))
        .formStyle(ui::FormStyle::grouped)
        .dynamicTypeSize(ui::DynamicTypeSize::xSmall, ui::DynamicTypeSize::xxxLarge)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()});
}

ui::View StyleTypePickerMenu::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    const auto model = viewModel;
    // Both directions go through the model: the getter gives the category held at that moment, and
    // a choice reaches everything that observes the model, the list and the height estimate
    // included.
    ui::Binding<std::string> selection([model] { return model->selectedCategoryIdentifier.get().value_or(""); },
                                       [model](const std::string& chosen) { model->selectedCategoryIdentifier.set(chosen); });
    const std::string selected = selection.get();
    // An entry is chosen by its tag through the picker; flipping the toggle itself does nothing.
    auto entries = ui::ForEach(database->categories(), [](const TWCharacterPickerPopoverItem& item) { return item.identifier; },
                               [&selected](const TWCharacterPickerPopoverItem& item) {
                                   // Fixed for this build of the menu. Choosing another category
                                   // notifies the model, and the entries are then built anew with
                                   // the mark moved.
                                   const bool isOn = item.identifier == selected;
                                   ui::Binding<bool> shown([isOn] { return isOn; }, [](bool) {});
                                   return ui::Toggle(shown, ui::Text(item.name))
                                       .tag(item.identifier)
                                       .modifier(zrAccessibilityIdentifier(item.axIdentifier, false, IdentifierScope::element))
                                       .modifier(zrIdentifierAdditionalParameters({IdentifierParameter::make("isOn", isOn)}));
                               });
    // A pop-up menu, as the platform shows a picker in a form.
    return ui::View(ui::Picker(selection, ui::View(std::move(entries)), ui::Text(LocStrings::CharacterPicker::bandlingTypeLabel())))
        .pickerStyle(ui::PickerStyle::menu);
}

// Shows the model inverted: while isOn is true the kit is kept, so the switch is off.
ui::View ChangePatchToggle::body(ui::Context& ctx) const {
    ctx.observe(keepPatchViewModel);
    const auto model = keepPatchViewModel;
    const auto controller = keepPatchController;
    // On means the kit changes with the character. A flip only asks the host; the switch shows the
    // new state when the host announces it.
    ui::Binding<bool> changesPatch([model] { return !model->isOn.get(); },
                                   [controller](bool) {
                                       // toggle takes no value, so the state proposed by the
                                       // switch is dropped and the inversion in the getter needs
                                       // no counterpart here.
                                       controller->toggle();
                                   });
    return ui::Toggle(LocStrings::StylePicker::changePatchToggle(), changesPatch)
        .tint(ui::Color::blue())
        .modifier(zrAccessibilityIdentifier("changePatchSwitch", false, IdentifierScope::element));
}

ui::View StylePickerList::body(ui::Context& ctx) const {
    ctx.observe(viewModel);
    // Read once, so that all rows of this build are compared with the same selection.
    const auto selected = viewModel->selectedCharacterIdentifier.get();
    const auto genres = database->genres(categoryIdentifier);
    return ui::ForEach(genres, [](const TWCharacterPickerPopoverItem& genre) { return genre.identifier; },
                       [&](const TWCharacterPickerPopoverItem& genre) {
                           const auto characters = database->characters(categoryIdentifier, genre.identifier);
                           auto rows = ui::ForEach(
                               characters, [](const TWCharacterPickerPopoverCharacter& character) { return character.identifier; },
                               [&](const TWCharacterPickerPopoverCharacter& character) {
                                   // The row's action does not keep the controller alive by
                                   // itself; if the controller is gone by the time of a click, the
                                   // click does nothing.
                                   std::weak_ptr<TWCharacterPickerPopoverInteractorActions> weakController = controller;
                                   // The identifier is copied because the action runs on a later
                                   // click, when the references taken by the surrounding lambdas
                                   // are no longer valid.
                                   auto action = [weakController, identifier = character.identifier] {
                                       if (auto target = weakController.lock()) target->selectCharacter(identifier);
                                   };
                                   return ui::View(Element{character.name, selected == character.identifier, std::move(action)})
                                       .id(character.identifier)
                                       .modifier(zrAccessibilityIdentifier(character.axIdentifier, false, IdentifierScope::element));
                               });
                           return ui::Section(genre.name, ui::View(std::move(rows)));
                       });
}

ui::View StylePickerList::Element::body(ui::Context&) const {
    const bool on = isSelected;
    const auto run = action;
    // The getter returns the state the row was built with, so a click never moves the check mark
    // directly; a newly published selection rebuilds the list and moves it.
    ui::Binding<bool> checked([on] { return on; },
                              [run](bool) {
                                  // The proposed value is ignored, so clicking the checked row
                                  // asks for the same character again instead of clearing the
                                  // choice.
                                  if (run) run();
                              });
    return ui::Toggle(checked, ui::Text(characterName)).toggleStyle(TWCheckmarkLeftInsetToggleStyle::standard());
}

} // namespace ZRTonewrightUI
