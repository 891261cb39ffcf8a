// The pad player's pages as the shell builds them over a pad region: the pad page at the widest
// class (knobs and swing beside it), at large and at small (the panel below, in one row), with the
// right-hand voicing menu open, and the generic page; and the whole editor as the host shows it,
// its header with the intensity slider alone.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "binding/TWMessageDispatcher.hpp"
#include "host/SampleCatalogue.hpp"
#include "host/SampleHost.hpp"
#include "preview/pages/PageSubjectSupport.hpp"
#include "preview/pages/Subject.hpp"
#include "shell/TWCharacterFactoryFactory.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"
#include "shell/TonewrightUIFactoryDeskora.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
using Property = ZRTonewrightCore::TWParameterProperty;

// Left hand off, right hand on, the hands at C2 and C5; three-voice right hand, root and fifth left.
struct PadRegion {
    PadRegion() {
        host->setCharacterType(CharacterType::padPlayer);
        host->declareParameter("lowerEnabled", {Property::Boolean{}});
        host->declareParameter("upperEnabled", {Property::Boolean{}});
        host->declareReal("intensity", 0, 1, 0.6);
        host->declareParameter("lowerPosition", {Property::Integer{24, 96, 36}}, {24.0, 96.0, std::nullopt, 36.0});
        host->declareParameter("upperPosition", {Property::Integer{24, 96, 72}}, {24.0, 96.0, std::nullopt, 72.0});
        host->declareInteger("upperVoicingStyle", 0, 9, 4);
        host->declareInteger("lowerVoicingStyle", 0, 3, 2);
        host->declareInteger("tieNotes", 0, 3, 1);
        for (const char* knob : {"noteStartOffset", "noteLengthOffset"})
            host->declareParameter(knob, {Property::Real{-50, 50, 0, 0}}, {-50.0, 50.0, 0.0, 0.0});
        host->declareReal("swing", 0, 100, 30);
        for (const auto& [id, value] : std::vector<std::pair<std::string, base::AnyValue>>{
                 {"lowerEnabled", false}, {"upperEnabled", true}, {"lowerPosition", std::int64_t{36}},
                 {"upperPosition", std::int64_t{72}}, {"noteStartOffset", 10.0}, {"noteLengthOffset", 25.0}})
            host->store(id, value);
    }

    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> picker = TWEditorAreaSegmentedControlViewModel::make();
};

ui::View padPage(TWEditorPage page) {
    const PadRegion region;
    region.picker->items.set({TWEditorPage::main, TWEditorPage::generic});
    region.picker->selectedPage.set(page);
    const TWCurrentCharacterFactories factories(
        TWCharacterFactoryFactory::make(region.host, region.picker, region.dispatcher)->makePadPlayerFactories());
    return atSizeClasses(factories.makeEditorAreaView());
}

// The host's own editor over the pad region, kept for the preview's run: the host owns the factory.
ui::View padEditor() {
    static const PadRegion region;
    static const std::shared_ptr<TonewrightUIFactoryDeskora> factory = [] {
        sample_host::SampleCatalogue::install(*region.host);
        region.host->setCurrentCharacter(sample_host::SampleCatalogue::character("Velvet-Pad"));
        return TonewrightUIFactoryDeskora::make(region.host, std::make_shared<sample_host::SampleUIStateDataSource>(),
                                                TonewrightUIStateConfigurationProviderFactory(true).makeProvider());
    }();
    return factory->view();
}

void openRightHandVoicing(ui::ViewHost& host) {
    openFirstMenu(host, identified(host.root(), "rightHandVoicing"));
}

const std::vector<SubjectSize> pageSizes = pageSizesDownToSmall(560);

} // namespace

std::vector<Subject> padPlayerSubjects() {
    return {
        {.name = "pad-player-main", .makeView = [] { return padPage(TWEditorPage::main); }, .sizes = pageSizes,
         .truncatedTexts = {}},
        {.name = "pad-player-voicing-menu", .makeView = [] { return padPage(TWEditorPage::main); },
         .sizes = {{"", {1100, 480}}}, .truncatedTexts = {}, .prepare = openRightHandVoicing},
        {.name = "pad-player-editor", .makeView = padEditor, .sizes = {{"wide", {1100, 420}}, {"narrow", {700, 760}}},
         .truncatedTexts = {}},
        {.name = "pad-player-generic", .makeView = [] { return padPage(TWEditorPage::generic); },
         .sizes = {{"", {1100, 320}}}, .truncatedTexts = {}},
    };
}

} // namespace preview
