// The synth modulated pad's envelope page over a host's envelope: at the widest class (side panel
// beside), at large and at medium (below, in a window tall enough for both), and its settings
// popover open. Then its pages as the shell builds them over a modulated-pad region: the details
// page at each class where it changes, the pad page with the synth's right-hand voicings open, and
// the whole editor as the host shows it, its header with complexity and envelope amount.
#include <memory>
#include <string>

#include "base/NumberFormatter.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "editors/synths/envelope/TWSynthEditorFactoryEnvelope.hpp"
#include "editors/synths/envelope/TWSynthEditorViewFactoryEnvelope.hpp"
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

// Holds what the envelope page needs in one place: a host filled with values, the dispatcher and
// observer that pass on its changes, and the editor factory that reads it. The constructor fills
// the host first, then makes the factory, then dispatches once so that the factory's objects pick
// up the values.
struct EnvelopeHost {
    EnvelopeHost() {
        // The numbers are the minimum, the maximum and the current value, in that order: an attack
        // of 25 in a range of 0 to 100.
        host->declareInteger("SynthModulatedPad.envAttack", 0, 100, 25);
        host->declareInteger("SynthModulatedPad.envAttackCurve", -100, 100, -40);
        host->declareInteger("SynthModulatedPad.envHold", 0, 100, 30);
        host->declareInteger("SynthModulatedPad.envDecay", 0, 100, 60);
        host->declareInteger("SynthModulatedPad.envDecayCurve", -100, 100, 50);
        host->declareReal("SynthModulatedPad.envPhase", -50, 50, 12);
        host->declareInteger("SynthModulatedPad.autoAlignPhase", 0, 1, 1);
        host->store("SynthModulatedPad.invertShape", true);
        host->declareInteger("SynthModulatedPad.envLengthType", 0, 3, 3);
        host->declareInteger("SynthKeysCommon.envTarget", 0, 127, 74);
        host->declareInteger("SynthKeysCommon.envOffset", -64, 64, 8);
        host->declareInteger("SynthCommon.variation", 1, 4, 2);
        host->store("SynthCommon.accentsFromChords", false);
        // Four patterns, one for each value that the variation parameter declared above can take
        // (1 to 4).
        host->setCharacterValues(base::AnyValue::Dictionary{
            {"SynthCommon.variationPatterns", variationPatterns({"x...x...x...x...", "x.......x.x.....", "x.x.x.x.x.x.x.x.", "x..............."})}});
        factory = std::make_shared<TWSynthEditorFactoryEnvelope>(host, dispatcher, formatter);
        // Has to come after the factory is made, or its objects would not yet be there to hear it.
        dispatcher->dispatchAllValuesDidChange();
    }
    // Order matters here: the observer's initializer uses host and dispatcher, so both must be
    // declared above it. The factory comes last and stays null until the constructor's body makes
    // it, after the values are in place.
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    std::shared_ptr<const base::NumberFormatter> formatter =
        base::NumberFormatter::make(base::NumberFormatterOptions(base::NumberFormatterStyle::percent).withMaximumFractionDigits(0));
    std::shared_ptr<TWSynthEditorFactoryEnvelope> factory;
};

// Made on the first call and kept for the rest of the run, so the page and its settings popover
// work on one host. A value changed through one subject is still changed when the next is drawn.
std::shared_ptr<EnvelopeHost> envelopeHost() {
    static const auto shared = std::make_shared<EnvelopeHost>();
    return shared;
}

// Passes a maker and not a finished view, so the page is built again for each layout. The factory
// behind it remains the same one.
ui::View envelopePage() {
    return madeAtSizeClasses([] { return TWSynthEditorViewFactoryEnvelope{envelopeHost()->factory}.makeView(); });
}

// Complexity 40, envelope amount 70; left hand off, right hand on at C2 and C5 with the synths'
// third voicing, root and fifth in the left; strum 15, velocity 55, phrase variation 3.
struct ModulatedPadRegion {
    ModulatedPadRegion() {
        host->setCharacterType(CharacterType::synthModulatedPad);
        host->declareReal("SynthKeysCommon.rComp", 0, 100, 40);
        host->declareReal("SynthModulatedPad.envAmount", 0, 100, 70);
        host->declareReal("SynthKeysCommon.intensity", 0, 100, 55);
        host->declareReal("SynthKeysCommon.chordRoll", 0, 100, 15);
        host->declareInteger("SynthKeysCommon.phraseVariation", 0, 8, 3);
        host->declareReal("SynthKeysCommon.humanize", 0, 100, 20);
        host->declareReal("SynthKeysCommon.swing", 0, 100, 30);
        host->declareInteger("Common.halfTimeDoubleTime", 0, 2, 0);
        host->store("SynthKeysCommon.lowerEnabled", false);
        host->store("SynthKeysCommon.upperEnabled", true);
        // The positions are note numbers: 36 is C2 and 72 is C5, with C4 at 60.
        host->declareInteger("SynthKeysCommon.lowerPosition", 24, 96, 36);
        host->declareInteger("SynthKeysCommon.upperPosition", 24, 96, 72);
        // Voicing styles count from zero, so 2 is the third voicing of the right hand.
        host->declareInteger("SynthKeysCommon.upperVoicingStyle", 0, 15, 2);
        host->declareInteger("SynthKeysCommon.lowerVoicingStyle", 0, 3, 2);
        host->declareInteger("SynthModulatedPad.tieNotes", 0, 3, 1);
        host->declareReal("SynthModulatedPad.noteStartOffset", -50, 50, 10);
        host->declareReal("SynthModulatedPad.noteLengthOffset", -50, 50, 25);
    }

    // The picker is shared with the factories that are made from this region, so setting its page
    // from outside decides which page the editor area shows.
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWEditorAreaSegmentedControlViewModel> picker = TWEditorAreaSegmentedControlViewModel::make();
};

// Builds a fresh region for each call, so unlike the envelope page these subjects don't see each
// other's changes.
ui::View padPage(TWEditorPage page) {
    const ModulatedPadRegion region;
    // The list of pages is set before the selection, so the selected page is already among the
    // items when it is set.
    region.picker->items.set({TWEditorPage::main, TWEditorPage::details, TWEditorPage::envelope, TWEditorPage::lfo, TWEditorPage::manual,
                              TWEditorPage::generic});
    region.picker->selectedPage.set(page);
    const TWCurrentCharacterFactories factories(
        TWCharacterFactoryFactory::make(region.host, region.picker, region.dispatcher)->makeSynthModulatedPadFactories());
    return atSizeClasses(factories.makeEditorAreaView());
}

// The host's own editor over the region, kept for the preview's run: the host owns the factory.
ui::View padEditor() {
    // The region is declared before the factory because the factory's initializer uses it. Statics
    // are destroyed in reverse order, so the factory also goes first at exit.
    static const ModulatedPadRegion region;
    static const std::shared_ptr<TonewrightUIFactoryDeskora> factory = [] {
        // The catalogue and the current character are in the host before the editor is made over
        // it. The character has the same type as the one the region set, so the declared
        // parameters fit it.
        sample_host::SampleCatalogue::install(*region.host);
        region.host->setCurrentCharacter(Character{"Drift", "Drift", CharacterType::synthModulatedPad, "Synth Pad"});
        return TonewrightUIFactoryDeskora::make(region.host, std::make_shared<sample_host::SampleUIStateDataSource>(),
                                                TonewrightUIStateConfigurationProviderFactory(true).makeProvider());
    }();
    return factory->view();
}

// If no node carries the identifier, the search gives null and openFirstMenu leaves the host as it
// is.
void openRightHandVoicing(ui::ViewHost& host) {
    openFirstMenu(host, identified(host.root(), "rightHandVoicing"));
}

} // namespace

// The settings subject is the envelope page again, with the shared openMoreMenu run on it, which
// taps a button. The voicing subject opens a real menu through openRightHandVoicing.
std::vector<Subject> modulatedPadSubjects() {
    return {
        {.name = "modulated-pad-envelope-page",
         .makeView = envelopePage,
         .sizes = pageSizesDownToMedium(),
         .truncatedTexts = {}},
        {.name = "modulated-pad-envelope-settings", .makeView = envelopePage, .sizes = {{"", {1100, 480}}}, .truncatedTexts = {}, .prepare = openMoreMenu},
        {.name = "modulated-pad-details",
         .makeView = [] { return padPage(TWEditorPage::details); },
         .sizes = {{"xlarge", {1100, 320}}, {"large", {900, 560}}, {"small", {420, 560}}},
         .truncatedTexts = {}},
        {.name = "modulated-pad-voicing-menu",
         .makeView = [] { return padPage(TWEditorPage::main); },
         .sizes = {{"", {1100, 560}}},
         .truncatedTexts = {},
         .prepare = openRightHandVoicing},
        {.name = "modulated-pad-editor", .makeView = padEditor, .sizes = {{"wide", {1100, 420}}, {"narrow", {700, 760}}}, .truncatedTexts = {}},
    };
}

} // namespace preview
