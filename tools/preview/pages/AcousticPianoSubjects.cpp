// The acoustic piano's pages as the shell builds them over a piano region: the main page and the
// details page at the widest class (beside the side panel), at large and at small (stacked); the
// variation picker's popover with the steady-eighths toggle; the details page of a character with
// phrasing. The left hand rests, so its icon and its handle's glyph are dimmed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "binding/TWMessageDispatcher.hpp"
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

// The three members are shared pointers because the region itself is a local of pianoPage and is
// gone when that function returns. The view it leaves behind can be drawn and clicked later only
// if whatever it still needs is held by shared ownership.
struct PianoRegion {
    // The member initializers below run before this body, so host already exists here. The menu
    // name is passed on unchecked as a character value, "ArpMode" unless a subject asks for
    // another.
    explicit PianoRegion(const std::string& additionalMenu) {
        host->setCharacterType(CharacterType::acousticPiano);
        host->declareInteger("lowerPosition", 0, 100, 25);
        host->declareInteger("upperPosition", 0, 100, 70);
        // One range serves all six menus, so each number stored for them below has to stay within
        // 0 to 9.
        for (const char* menu : {"mComp", "upperVoicingStyle", "lowerPlayingStyle", "lowerVoicingStyle", "phrasing", "arpDirection"})
            host->declareParameter(menu, {Property::Integer{0, 9, 0}});
        host->declareReal("graceNotesAmount", 0, 1, 0.35);
        host->declareInteger("variation", 1, 4, 2);
        // The values differ in type, so the pairs are spelled out as AnyValue. Whole numbers are
        // written as std::int64_t to fix the type that is stored, where a bare 2 would be an int.
        for (const auto& [id, value] : std::vector<std::pair<std::string, base::AnyValue>>{
                 {"lowerEnabled", false}, {"upperEnabled", true}, {"mComp", std::int64_t{2}},
                 {"upperVoicingStyle", std::int64_t{5}}, {"lowerPlayingStyle", std::int64_t{4}},
                 {"lowerVoicingStyle", std::int64_t{3}}, {"phrasing", std::int64_t{1}}, {"arpDirection", std::int64_t{5}},
                 {"steady8th", true}, {"accentsFromChords", false},
                 {TWCharacterCommonParameterIDs::acousticPiano().speed, std::int64_t{1}}})
            host->store(id, value);
        // There are four patterns because variation runs from 1 to 4. Each is sixteen characters
        // long, so a new one should keep that length and a wider range needs more patterns.
        host->setCharacterValues(base::AnyValue::Dictionary{
            {"AcousticPianoV2.variationPatterns", variationPatterns({"x...x...x...x...", "x..x..x...x.x...", "x.x.x.x.x.x.x.x.", "x.......x......."})},
            {"AcousticPianoV2.additionalMenu", additionalMenu},
            {"AcousticPianoV2.additionalPopoverElement", std::string("SteadyEights")}});
    }

    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> picker = TWEditorAreaSegmentedControlViewModel::make();
};

// Every call builds a new region, so a click made for one picture leaves no trace in the next.
ui::View pianoPage(TWEditorPage page, const std::string& additionalMenu = "ArpMode") {
    const PianoRegion region(additionalMenu);
    // The page passed in should be one of these four, since the next line selects it in the same
    // picker.
    region.picker->items.set({TWEditorPage::main, TWEditorPage::details, TWEditorPage::manual, TWEditorPage::generic});
    region.picker->selectedPage.set(page);
    const TWCurrentCharacterFactories factories(
        TWCharacterFactoryFactory::make(region.host, region.picker, region.dispatcher)->makeAcousticPianoFactories());
    return atSizeClasses(factories.makeEditorAreaView());
}

// Clicks the variation picker's button.
void openVariationPicker(ui::ViewHost& host) {
    // Only the first button inside the "variations" element is clicked, so a button placed ahead
    // of the picker's own would be clicked instead.
    tapFirstButton(host, identified(host.root(), "variations"));
}

// This list is filled at program start-up, before main. acousticPianoSubjects copies it and so
// must not be called from another file's global initializer, where it could still be empty.
const std::vector<SubjectSize> pageSizes = pageSizesDownToSmall();

} // namespace

std::vector<Subject> acousticPianoSubjects() {
    return {
        {.name = "acoustic-piano-main", .makeView = [] { return pianoPage(TWEditorPage::main); }, .sizes = pageSizes,
         .truncatedTexts = {}},
        {.name = "acoustic-piano-details", .makeView = [] { return pianoPage(TWEditorPage::details); }, .sizes = pageSizes,
         .truncatedTexts = {}},
        {.name = "acoustic-piano-details-phrasing", .makeView = [] { return pianoPage(TWEditorPage::details, "Phrasing"); },
         .sizes = {{"", {1100, 320}}}, .truncatedTexts = {}},
        {.name = "acoustic-piano-variation-popover", .makeView = [] { return pianoPage(TWEditorPage::main); },
         .sizes = {{"", {1100, 620}}}, .truncatedTexts = {}, .prepare = openVariationPicker},
    };
}

} // namespace preview
