#pragma once
// The style picker: a grouped form with the "Type" menu of categories, the "Change Patch" switch
// and one section per genre of the chosen category listing its characters, the current one
// checked. Choosing a row asks the host for a change and leaves the popover open; its height
// follows the length of the list, never below 420 points.

#include <memory>

#include "binding/TWGenericToggleInteractorActions.hpp"
#include "binding/TWToggleViewModels.hpp"
#include "shell/TWCharacterPickerDatabase.hpp"
#include "shell/TWCharacterPickerPopoverInteractorActions.hpp"
#include "shell/TWCharacterPickerPopoverViewModel.hpp"
#include "ui/ui.hpp"

namespace ZRTonewrightUI {

struct TWStylePickerPopoverMetrics {
    double width = 340;
    double elementHeight = 36;       // a row; twice more for the menu and the switch
    double headerSpacing = 10;
    double sectionHeaderHeight = 56; // a genre's section
    double padding = 20;             // above and below
    double navigationBarHeight = 0;
    double minimumHeight = 420;

    // The height the list of the category needs, from the database (an unknown category has none).
    double estimatedHeight(const TWCharacterPickerDatabase& database, const std::string& categoryIdentifier) const;
};

struct TWStylePickerPopover {
    std::shared_ptr<TWCharacterPickerPopoverViewModel> viewModel;
    std::shared_ptr<const TWCharacterPickerDatabase> database;
    std::shared_ptr<TWCharacterPickerPopoverInteractorActions> controller;
    std::shared_ptr<TWGenericBooleanViewModel> keepPatchViewModel; // isOn: the host keeps the kit
    std::shared_ptr<TWGenericToggleInteractorActions> keepPatchController;
    TWStylePickerPopoverMetrics metrics = {};

    // The view state holding the height estimate.
    static constexpr std::string_view heightStateName = "height";

    ui::View body(ui::Context& ctx) const;
};

// The form inside the popover.
struct TWStylePickerPopoverInternal {
    std::shared_ptr<TWCharacterPickerPopoverViewModel> viewModel;
    std::shared_ptr<const TWCharacterPickerDatabase> database;
    std::shared_ptr<TWCharacterPickerPopoverInteractorActions> controller;
    std::shared_ptr<TWGenericBooleanViewModel> keepPatchViewModel;
    std::shared_ptr<TWGenericToggleInteractorActions> keepPatchController;
    TWStylePickerPopoverMetrics metrics = {};

    ui::View body(ui::Context& ctx) const;
};

// The "Type" menu: shows and sets the category the list shows.
struct StyleTypePickerMenu {
    std::shared_ptr<TWCharacterPickerPopoverViewModel> viewModel;
    std::shared_ptr<const TWCharacterPickerDatabase> database;

    ui::View body(ui::Context& ctx) const;
};

// "Change Patch": on while the host changes the kit with the character.
struct ChangePatchToggle {
    std::shared_ptr<TWGenericBooleanViewModel> keepPatchViewModel;
    std::shared_ptr<TWGenericToggleInteractorActions> keepPatchController;

    ui::View body(ui::Context& ctx) const;
};

// The genres of one category, each a section of its characters.
struct StylePickerList {
    std::string categoryIdentifier;
    std::shared_ptr<TWCharacterPickerPopoverViewModel> viewModel;
    std::shared_ptr<const TWCharacterPickerDatabase> database;
    std::shared_ptr<TWCharacterPickerPopoverInteractorActions> controller;

    // One character's row; any click calls action, also on the checked row.
    struct Element {
        std::string characterName; // (`name` would be taken for the view type's name)
        bool isSelected = false;
        std::function<void()> action;

        ui::View body(ui::Context& ctx) const;
    };

    ui::View body(ui::Context& ctx) const;
};

} // namespace ZRTonewrightUI
