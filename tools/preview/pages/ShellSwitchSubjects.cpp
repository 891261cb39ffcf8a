// The editor container while no region or cell is selected: the prompt for an arrange region and
// for a Tessera cell, at a medium and at the narrowest width.
#include <memory>

#include "host/SampleHost.hpp"
#include "preview/pages/Subject.hpp"
#include "shell/TWContainerViewInteractorV2.hpp"
#include "shell/TWContainerViewV2.hpp"
#include "shell/TWEmptyRegionInteractor.hpp"
#include "shell/TWEmptyRegionView.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

ui::View emptyContainer(bool tessera) {
    auto host = std::make_shared<sample_host::SampleDatasource>();
    host->setTesseraFocus(tessera);
    auto containerViewModel = TWContainerViewModelV2::make();
    auto promptViewModel = TWEmptyRegionViewModel::make();
    TWContainerViewInteractorV2::make(host, containerViewModel)->update();
    TWEmptyRegionInteractor::make(host, promptViewModel)->update();
    // The picture needs no updates: the views keep the models they show.
    return TWContainerViewV2{containerViewModel, TWEmptyRegionView{promptViewModel}, ui::View()};
}

const std::vector<SubjectSize> containerSizes{{"medium", {620, 240}}, {"xsmall", {300, 212}}};

} // namespace

std::vector<Subject> shellSwitchSubjects() {
    return {
        {.name = "shell-empty-region-arrange", .makeView = [] { return emptyContainer(false); }, .sizes = containerSizes,
         .truncatedTexts = {}},
        {.name = "shell-empty-region-tessera", .makeView = [] { return emptyContainer(true); }, .sizes = containerSizes,
         .truncatedTexts = {}},
    };
}

} // namespace preview
