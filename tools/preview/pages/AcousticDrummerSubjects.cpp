// The acoustic drummer's pages as the shell builds them over a drummer region: the main page and
// the details page at the widest class (rows beside the side panel), at large and at small
// (stacked); the accents picker's popover with the brush toggle; the manual page's two lanes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "host/SampleHost.hpp"
#include "performer/TWCharacterCommonParameterIDs.hpp"
#include "preview/pages/PageSubjectSupport.hpp"
#include "preview/pages/Subject.hpp"
#include "shell/TWCharacterFactoryFactory.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
using Property = ZRTonewrightCore::TWParameterProperty;

// A drummer on the hi-hat with kick accents, playing brushes; the editor keeps what it shows alive.
struct DrummerRegion {
    explicit DrummerRegion(bool manualMode) {
        host->setCharacterType(CharacterType::acousticDrummer);
        host->declareParameter("kitpieceFocus", {Property::Integer{1, 3, 1}});
        for (const char* menu : {"snareArticulation", "percStyle", "rightHandArticulation1", "rightHandArticulation2",
                                 "rightHandArticulation3"})
            host->declareParameter(menu, {Property::Integer{0, 9, 0}});
        host->declareReal("ghostNotes", 0, 100, 40);
        host->declareInteger("accentVariation", 1, 4, 2);
        host->declareInteger("systemVariation1", 1, 4, 3);
        for (const char* variation : {"systemVariation2", "systemVariation3"})
            host->declareParameter(variation, {Property::Integer{1, 4, 1}}, {1.0, 4.0, std::nullopt, std::nullopt});
        for (const auto& [id, value] : std::vector<std::pair<std::string, base::AnyValue>>{
                 {"kitpieceFocus", std::int64_t{1}}, {"systemsEnabled", true}, {"kickEnabled", true},
                 {"snareEnabled", false}, {"brushSweepEnabled", true},
                 {"snareArticulation", std::int64_t{2}}, {"percStyle", std::int64_t{4}},
                 {"rightHandArticulation1", std::int64_t{3}}, {"Common.manualModeEnabled", manualMode},
                 {"Common.manualModeIsBars", false}, {"Common.manualModeStepsCount", std::int64_t{16}},
                 {"Common.manualModeBarsCount", std::int64_t{1}}, {"Common.manualModeNominator", std::int64_t{4}},
                 {"Common.manualModeDenominator", std::int64_t{4}},
                 {TWCharacterCommonParameterIDs::acousticDrummerV2().speed, std::int64_t{1}}, {"manualSnare", std::string("....x.......x...")},
                 {"manualKick", std::string("x.......x.x.....")}})
            host->store(id, value);
        host->setCharacterValues(base::AnyValue::Dictionary{
            {"AcousticDrummerV2.brushType", std::string("Brushes")},
            {"AcousticDrummerV2.systemVariationPatterns1", variationPatterns({"x.x.x.x.x.x.x.x.", "xxxxxxxxxxxxxxxx", "x..xx..xx..xx..x"})},
            {"AcousticDrummerV2.accentVariationPatterns",
             variationPatterns({"....x.......x...", "x.......x.x.....", "....x..x....x.x.", "x..x..x...x....."}, 2)}});
    }

    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> picker = TWEditorAreaSegmentedControlViewModel::make();
};

ui::View drummerPage(TWEditorPage page) {
    const DrummerRegion region(page == TWEditorPage::manual);
    region.picker->items.set({TWEditorPage::main, TWEditorPage::details, TWEditorPage::manual});
    region.picker->selectedPage.set(page);
    const TWCurrentCharacterFactories factories(
        TWCharacterFactoryFactory::make(region.host, region.picker, region.dispatcher)->makeAcousticDrummerFactories());
    return atSizeClasses(factories.makeEditorAreaView());
}

// Clicks the accents row's picker button.
void openAccentsPicker(ui::ViewHost& host) {
    tapFirstButton(host, identified(identified(host.root(), "accents"), "variation"));
}

const std::vector<SubjectSize> pageSizes = pageSizesDownToSmall();
// Below the widest class the main page scrolls: the lanes' 212 points above the 158 of the fills
// and swing row, so the large window is as tall as both.
const std::vector<SubjectSize> mainPageSizes{{"xlarge", {1100, 320}}, {"large", {900, 370}}, {"small", {420, 380}}};

} // namespace

std::vector<Subject> acousticDrummerSubjects() {
    return {
        {.name = "acoustic-drummer-main", .makeView = [] { return drummerPage(TWEditorPage::main); }, .sizes = mainPageSizes,
         .truncatedTexts = {}},
        {.name = "acoustic-drummer-details", .makeView = [] { return drummerPage(TWEditorPage::details); },
         .sizes = pageSizes, .truncatedTexts = {}},
        {.name = "acoustic-drummer-accents-popover", .makeView = [] { return drummerPage(TWEditorPage::main); },
         .sizes = {{"", {1100, 560}}}, .truncatedTexts = {}, .prepare = openAccentsPicker},
        {.name = "acoustic-drummer-manual", .makeView = [] { return drummerPage(TWEditorPage::manual); },
         .sizes = {{"", {1100, 320}}}, .truncatedTexts = {}},
    };
}

} // namespace preview
