// The style picker over the sample host's catalogue: opened from the player picker in the header
// column with the drummer styles and the current one checked, and on its own with the "Type" menu
// open over a shorter list.
#include <memory>

#include "binding/TWDatasourcePropertyToggleInteractor.hpp"
#include "controls/style/TWColors.hpp"
#include "host/SampleCatalogue.hpp"
#include "preview/pages/Subject.hpp"
#include "shell/TWCharacterPickerPopoverObjects.hpp"
#include "shell/TWCharacterPickerPopoverView.hpp"
#include "shell/TWStylePickerPopover.hpp"
#include "ui/Interaction.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
namespace catalogue = sample_host::SampleCatalogue;

// The objects over a host of their own, as the editor makes them for each opening.
TWCharacterPickerPopoverObjects objectsOver(const char* current, bool keepsKit) {
    auto host = std::make_shared<sample_host::SampleDatasource>();
    catalogue::install(*host);
    host->setCurrentCharacter(catalogue::character(current));
    host->setKeepsKitOnCharacterChange(keepsKit);
    return TWCharacterPickerPopoverObjects::make(host);
}

ui::View stylePicker(const char* current, bool keepsKit) {
    const auto objects = objectsOver(current, keepsKit);
    return ui::View(TWStylePickerPopover{objects.viewModel, objects.database, objects.interactor, objects.keepPatchViewModel,
                                         objects.keepPatchController})
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
        .background(TWColors::editorViewBackground1());
}

// The player picker at the top of a header column, its popover building the style picker anew each time.
ui::View playerPicker() {
    auto model = TWCharacterPickerViewModelV2::make();
    const auto current = catalogue::character(catalogue::bigRoomKit);
    model->image.set(TWCharacterPickerImageV2::acousticDrummer);
    model->label.set(current.title);
    model->subLabel.set(current.name);
    auto picker = TWCharacterPickerPopoverView<TWStylePickerPopover>{model, [] {
        const auto objects = objectsOver(catalogue::bigRoomKit, false);
        return TWStylePickerPopover{objects.viewModel, objects.database, objects.interactor, objects.keepPatchViewModel,
                                    objects.keepPatchController};
    }};
    return ui::View(ui::VStack(ui::alignment::leading, 0, {ui::View(std::move(picker)).frame(144, 220), ui::Spacer()}))
        .padding(8)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading()})
        .background(TWColors::editorContainerBackground());
}

ui::NodePtr firstWithIdentifier(const ui::NodePtr& node, const std::string& identifier) {
    if (node->accessibility().identifier == identifier) return node;
    for (const auto& child : node->children()) {
        if (auto found = firstWithIdentifier(child, identifier)) return found;
    }
    return nullptr;
}

void openPlayerPicker(ui::ViewHost& host) {
    if (auto picker = host.root() ? firstWithIdentifier(host.root(), "playerMenu") : nullptr) ui::openPopover(host, picker);
}

ui::NodePtr firstPresentingMenu(const ui::NodePtr& node) {
    if (ui::presentsMenu(*node)) return node;
    for (const auto& child : node->children()) {
        if (auto found = firstPresentingMenu(child)) return found;
    }
    return nullptr;
}

void openTypeMenu(ui::ViewHost& host) {
    if (auto menu = host.root() ? firstPresentingMenu(host.root()) : nullptr) ui::openMenu(host, menu);
}

} // namespace

std::vector<Subject> shellStylePickerSubjects() {
    return {
        {.name = "shell-style-picker",
         .makeView = playerPicker,
         .sizes = {{"", {560, 820}}},
         .truncatedTexts = {},
         .prepare = openPlayerPicker},
        {.name = "shell-style-picker-type-menu",
         .makeView = [] { return stylePicker(catalogue::riverside, true); },
         .sizes = {{"", {360, 460}}},
         .truncatedTexts = {},
         .prepare = openTypeMenu},
    };
}

} // namespace preview
