// The synth chord stabs' pages as the shell builds them over a chord stabs region: the main page
// and the details page at the widest class (beside the side panel), at large and at small
// (stacked); the variation picker's popover, which holds no extra element; the right-hand voicing
// menu open with its sixteen entries; the LFO page. The right hand rests, so its icon and its
// handle's glyph are dimmed.
#include <memory>
#include <string>
#include <vector>

#include "binding/TWMessageDispatcher.hpp"
#include "host/SampleHost.hpp"
#include "performer/TWSynthChordStabsParameterIDs.hpp"
#include "preview/pages/PageSubjectSupport.hpp"
#include "preview/pages/Subject.hpp"
#include "shell/TWCharacterFactoryFactory.hpp"
#include "shell/TWCurrentCharacterFactories.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

// The constructor takes no arguments, so every chord stabs picture shows the same values and
// differs only in its page and in what is opened. The members are shared pointers because
// chordStabsPage drops the region as soon as the view is built.
struct ChordStabsRegion {
    ChordStabsRegion() {
        host->setCharacterType(CharacterType::synthChordStabs);
        // These numbers are declared with a range and a third number, and no store follows for
        // them, so that third number is what the pages have to go by. It must lie within the
        // range, as 20 does in 0 to 100.
        host->declareInteger("lowerPosition", 0, 100, 20);
        host->declareInteger("upperPosition", 0, 100, 75);
        host->declareInteger("mComp", 0, 15, 0);
        // Counting both ends, 0 to 15 gives sixteen values, as many as the voicing menu has
        // entries. A style added to that menu needs a wider range here.
        host->declareInteger("upperVoicingStyle", 0, 15, 7);
        host->declareInteger("lowerVoicingStyle", 0, 4, 3);
        // This range starts at 1, not at 0 like the voicing styles above, so 0 is no valid playing
        // style.
        host->declareInteger("lowerPlayingStyle", 1, 7, 6);
        host->declareInteger("variation", 1, 4, 2);
        host->declareInteger("SynthChordStabs.phrasing", 0, 6, 1);
        host->declareInteger("SynthKeysCommon.fillVariation", 0, 8, 3);
        host->declareInteger("SynthKeysCommon.phraseVariation", 0, 8, 5);
        host->declareReal("SynthChordStabs.noteLengthScale", 0.25, 4, 1.5);
        host->declareReal("SynthKeysCommon.chordRoll", 0, 1, 0.4);
        // Phase and symmetry have ranges centred on zero, and their values of 45 and 20 are off
        // centre.
        host->declareInteger("LFO.phase", -180, 180, 45);
        host->declareInteger("LFO.symmetry", -100, 100, 20);
        host->declareInteger("LFO.type", 1, 4, 2);
        host->declareInteger("LFO.rateSync", 1, 5, 3);
        host->declareReal("LFO.rateBeats", 0, 10, 4);
        host->declareReal("LFO.amount", 0, 100, 60);
        host->store("lowerEnabled", true);
        host->store("upperEnabled", false);
        host->store("accentsFromChords", true);
        // The speed parameter's name is read from the character's own common IDs, so it follows
        // them if it changes there.
        host->store(TWParameterIDs::SynthChordStabs::commonParameterIDs().speed, std::int64_t{1});
        // The patterns go under the piano's key although the character is the chord stabs, so the
        // prefix is not a slip to be tidied. The four patterns match the variation range of 1 to
        // 4. The piano's additionalMenu and additionalPopoverElement are left unset.
        host->setCharacterValues(base::AnyValue::Dictionary{
            {"AcousticPianoV2.variationPatterns", variationPatterns({"x...x...x...x...", "x..x..x...x.x...", "x.x.x.x.x.x.x.x.", "x.......x......."})}});
    }

    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> picker = TWEditorAreaSegmentedControlViewModel::make();
};

ui::View chordStabsPage(TWEditorPage page) {
    const ChordStabsRegion region;
    // The LFO page is listed here as well, since the picker has to offer every page that a subject
    // below selects.
    region.picker->items.set({TWEditorPage::main, TWEditorPage::details, TWEditorPage::lfo, TWEditorPage::manual, TWEditorPage::generic});
    region.picker->selectedPage.set(page);
    // The factories are local too and end with this function, so only the view is handed on.
    const TWCurrentCharacterFactories factories(
        TWCharacterFactoryFactory::make(region.host, region.picker, region.dispatcher)->makeSynthChordStabsFactories());
    return atSizeClasses(factories.makeEditorAreaView());
}

// Clicks the variation picker's button.
void openVariationPicker(ui::ViewHost& host) {
    // The click goes to the first button found inside "variations", so the order of the buttons in
    // that element matters.
    tapFirstButton(host, identified(host.root(), "variations"));
}

// This entry is a menu and not a plain button, so it is opened with openFirstMenu where the
// variation picker is tapped.
void openRightHandVoicing(ui::ViewHost& host) {
    openFirstMenu(host, identified(host.root(), "rightHandVoicing"));
}

// Like other globals that are not constant expressions, this is filled before main starts, so
// chordStabsSubjects should be called only once main is running.
const std::vector<SubjectSize> pageSizes = pageSizesDownToSmall();

} // namespace

// Each makeView builds its own region when it is called, so the popover or menu opened for one
// subject cannot show up in another. The two subjects with something open are given taller
// windows, 620 and 720 points against the 320 of the LFO page.
std::vector<Subject> chordStabsSubjects() {
    return {
        {.name = "chord-stabs-main", .makeView = [] { return chordStabsPage(TWEditorPage::main); }, .sizes = pageSizes,
         .truncatedTexts = {}},
        {.name = "chord-stabs-details", .makeView = [] { return chordStabsPage(TWEditorPage::details); }, .sizes = pageSizes,
         .truncatedTexts = {}},
        {.name = "chord-stabs-lfo", .makeView = [] { return chordStabsPage(TWEditorPage::lfo); }, .sizes = {{"", {1100, 320}}},
         .truncatedTexts = {}},
        {.name = "chord-stabs-variation-popover", .makeView = [] { return chordStabsPage(TWEditorPage::main); },
         .sizes = {{"", {1100, 620}}}, .truncatedTexts = {}, .prepare = openVariationPicker},
        {.name = "chord-stabs-right-hand-voicing-open", .makeView = [] { return chordStabsPage(TWEditorPage::main); },
         .sizes = {{"", {1100, 720}}}, .truncatedTexts = {}, .prepare = openRightHandVoicing},
    };
}

} // namespace preview
