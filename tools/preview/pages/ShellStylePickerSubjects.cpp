// The style picker as the player picker opens it over the sample host's catalogue: the drummer
// styles with the current one checked, and the "Type" menu open over a shorter list.
#include <memory>

#include "binding/TWDatasourcePropertyToggleInteractor.hpp"
#include "controls/style/TWColors.hpp"
#include "host/SampleCatalogue.hpp"
#include "preview/pages/Subject.hpp"
#include "shell/TWCharacterPickerPopoverObjects.hpp"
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
    TWCharacterPickerPopoverObjects objects;
    objects.viewModel = TWCharacterPickerPopoverViewModel::make();
    objects.keepPatchViewModel = TWGenericBooleanViewModel::make(false);
    objects.database = TWProductionCharacterPickerDatabaseBuilder{host}.build();
    objects.interactor = TWCharacterPickerPopoverInteractor::make(host, objects.viewModel);
    auto toggle = TWDatasourcePropertyToggleInteractor<TWGenericBooleanViewModel>::make(
        host, objects.keepPatchViewModel, &TWGenericBooleanViewModel::isOn, TWDatasourceKeyPaths::keepsKitOnCharacterChange);
    toggle->refresh();
    objects.keepPatchController = toggle;
    objects.interactor->update();
    return objects;
}

ui::View stylePicker(const char* current, bool keepsKit) {
    const auto objects = objectsOver(current, keepsKit);
    return ui::View(TWStylePickerPopover{objects.viewModel, objects.database, objects.interactor, objects.keepPatchViewModel,
                                         objects.keepPatchController})
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
        .background(TWColors::editorViewBackground1());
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
         .makeView = [] { return stylePicker(catalogue::bigRoomKit, false); },
         .sizes = {{"", {360, 580}}},
         .truncatedTexts = {}},
        {.name = "shell-style-picker-type-menu",
         .makeView = [] { return stylePicker(catalogue::motown, true); },
         .sizes = {{"", {360, 460}}},
         .truncatedTexts = {},
         .prepare = openTypeMenu},
    };
}

} // namespace preview
