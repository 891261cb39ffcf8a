// The synth basses' own pages over a host with every control on a value of its own: the main page
// of the step bass (with "Add Notes") and of the sub bass, the slides page at the widest class (side
// panel beside), at large and at medium (below), and the slide settings open in the pitch-bend mode
// (all rows) and in the studio-bass mode (the mode only); the whole editor of the step bass on its
// main page and of the pump bass on its slides page, as the host shows them.
#include <memory>
#include <string>

#include "base/NumberFormatter.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "core/TWSynthBassParameterIDs.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactory.hpp"
#include "editors/synths/bass/TWSynthBassEditorViewFactoryMain.hpp"
#include "editors/synths/slides/TWSynthBassEditorViewFactorySlides.hpp"
#include "host/SampleHost.hpp"
#include "performer/TWSynthBassParameterIDs.hpp"
#include "preview/pages/PageSubjectSupport.hpp"
#include "preview/pages/Subject.hpp"
#include "shell/TonewrightUIFactoryDeskora.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

// Every control of the basses' pages on a value of its own.
void declareSynthBass(sample_host::SampleDatasource& host, std::int64_t slideMode) {
    // These values serve the step bass and the sub bass alike, so one host carries the identifiers
    // of both. Each integer or real is declared as lower bound, upper bound, value: the variation
    // runs from 1 to 4 and stands at 2.
    host.declareInteger("SynthCommon.variation", 1, 4, 2);
    // Switches have no range, so they are stored rather than declared.
    host.store("SynthCommon.accentsFromChords", false);
    host.declareInteger("SynthBassCommon.mComp", 0, 100, 35);
    host.declareInteger("SynthBassCommon.oComp", 0, 100, 60);
    host.declareInteger("SynthBassCommon.lowestNote", 0, 127, 28);
    host.declareInteger("SynthBassCommon.highestNote", 0, 127, 55);
    host.declareReal("SynthBassCommon.noteLength", 10, 200, 80);
    host.declareInteger("SynthStepBass.addSubdivisions", 0, 2, 1);
    host.declareInteger("Slides.slideStart", 0, 2, 0);
    host.declareInteger("SynthBassCommon.legatoProb", 0, 100, 40);
    host.declareInteger("Slides.slidesCurve", -100, 100, 45);
    host.store("Slides.sCurve", true);
    host.store("Slides.slideAutoLength", false);
    host.declareReal("Slides.slideLength", 0, 500, 120);
    host.declareReal("Slides.slidesAmount", 0, 100, 65);
    // The one value the caller chooses, from 0 to 2. It decides which slide settings a host shows,
    // which is why the step and the sub bass host pass different modes.
    host.declareInteger("Slides.slideMode", 0, 2, slideMode);
    host.declareInteger("Slides.midiMonoMode", 0, 2, 1);
    host.declareInteger("Slides.pitchBendRange", 0, 24, 12);
    host.declareReal("SynthBassCommon.fillsAmount", 0, 100, 30);
    host.declareReal("SynthBassCommon.fillsComp", 0, 100, 50);
    host.declareReal("SynthBassCommon.swing", 0, 100, 20);
    host.declareInteger("SynthBassCommon.swingType", 0, 1, 0);
    // Four patterns of 16 characters, as many as the variation range of 1 to 4 above. WholeEditor
    // adds to this dictionary afterwards, so it has to be set before that happens.
    host.setCharacterValues(base::AnyValue::Dictionary{
        {"SynthCommon.variationPatterns", variationPatterns({"x...x...x...x...", "x.......x.x.....", "x.x.x.x.x.x.x.x.", "x..............."})}});
    host.declareInteger("SynthBassCommon.rVar", 0, 8, 3);
    host.declareInteger("SynthBassCommon.oVar", 0, 8, 5);
    host.declareInteger("SynthBassCommon.mVar", 0, 8, 1);
    host.declareInteger("SynthBassCommon.restart", 1, 7, 3);
    host.declareInteger("SynthStepBass.transposeMode", 1, 5, 3);
    // An identifier added to this list is declared as a real from 0 to 100, standing at 55.
    for (const char* knob : {"SynthStepBass.accentToVelocity", "SynthStepBass.accentToNoteLength", "SynthStepBass.accentToMidiCC",
                             "SynthSubBass.repeats", "SynthSubBass.triplets", "SynthSubBass.pumpAmount", "SynthSubBass.pumpShape"})
        host.declareReal(knob, 0, 100, 55);
    host.declareReal("SynthBassCommon.pushPull", -100, 100, 10);
    host.declareReal("SynthBassCommon.humanize", 0, 100, 30);
    host.declareInteger("Common.halfTimeDoubleTime", 1, 3, 2);
    host.declareReal("SynthBassCommon.rComp", 0, 100, 45);
    host.declareReal("SynthBassCommon.intensity", 0, 100, 65);
}

struct SynthBassHost {
    // Values first, then the factories that work on them, then the round of changes. stepBass only
    // picks the kind of editor factory; the declared values are the same for both kinds apart from
    // the slide mode.
    SynthBassHost(bool stepBass, std::int64_t slideMode) {
        declareSynthBass(*host, slideMode);
        factory = TWSynthBassEditorFactory::make(host, dispatcher, TWEditorAreaSegmentedControlViewModel::make(), formatter, stepBass);
        // The step bass's list of common identifiers is used for the sub bass host too, whatever
        // stepBass says.
        commonFactory = TWCharacterCommonEditorFactory::make(host, ZRTonewrightCore::TWParameterIDs::SynthStepBass::commonParameterIDs(),
                                                             dispatcher, formatter);
        // Has to follow both factories, since they are given the dispatcher when they are made and
        // cannot take part in a round sent before that.
        dispatcher->dispatchAllValuesDidChange();
    }
    // host and dispatcher must stay above observer, whose initialiser reads them; members are set
    // up in order of declaration, not in the order the constructor uses them.
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    std::shared_ptr<const base::NumberFormatter> formatter =
        base::NumberFormatter::make(base::NumberFormatterOptions(base::NumberFormatterStyle::percent).withMaximumFractionDigits(0));
    std::shared_ptr<TWSynthBassEditorFactory> factory;
    std::shared_ptr<TWCharacterCommonEditorFactory> commonFactory;
};

// Built on the first call and then shared by the step bass's main page, the slides page and the
// pitch-bend settings, so these subjects read one set of values. The reference stays valid because
// the static is never reassigned.
const std::shared_ptr<SynthBassHost>& stepBassHost() {
    static const auto shared = std::make_shared<SynthBassHost>(true, ZRTonewrightCore::TWParameterIDs::Slides::SlideModeConstants::pitchBend);
    return shared;
}

const std::shared_ptr<SynthBassHost>& subBassHost() {
    // Slide mode 1 is what the studio-bass settings subject shows; the sub bass's main page uses
    // this same host.
    static const auto shared = std::make_shared<SynthBassHost>(false, 1);
    return shared;
}

// The whole editor as a host shows it, on the page the host's UI state names; the pump bass is a
// sub bass character that pumps.
struct WholeEditor {
    // Puts the host and the UI state into their final form before the factory is made from them,
    // so the editor starts with the right character and on the right page. Unlike SynthBassHost,
    // it makes no dispatcher or observer itself.
    WholeEditor(ZRTonewrightCore::CharacterType kind, bool pumps, TWEditorPage page) {
        declareSynthBass(*host, 0);
        if (pumps) {
            // Works on a copy of the dictionary that declareSynthBass has just set, adds the flag
            // and sets the whole again. Setting a dictionary with the flag alone would leave out
            // the variation patterns. The dereference relies on that earlier call.
            auto values = *host->characterValues();
            values.insert_or_assign("SynthSubBass.supportsPumping", base::AnyValue(true));
            host->setCharacterValues(values);
        }
        // The kind is given twice, to the host and inside the character; both come from the same
        // argument so that they agree.
        host->setCharacterType(kind);
        host->setCurrentCharacter(ZRTonewrightCore::Character{"id-bass", pumps ? "Pulse" : "Ronin", kind, "Electronic"});
        uiState->setCurrentEditorPage(page);
        factory = TonewrightUIFactoryDeskora::make(host, uiState, TonewrightUIStateConfigurationProviderFactory(true).makeProvider());
    }
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<sample_host::SampleUIStateDataSource> uiState = std::make_shared<sample_host::SampleUIStateDataSource>();
    std::shared_ptr<TonewrightUIFactoryDeskora> factory;
};

// Nothing is built until the returned closure runs, and each run builds a new editor, so two views
// never share a host or a UI state. The arguments are captured by value to outlast this call.
std::function<ui::View()> wholeEditor(ZRTonewrightCore::CharacterType kind, bool pumps, TWEditorPage page) {
    return [kind, pumps, page] {
        // Keeps each editor alive until the program ends, as the view is made by a factory that
        // the editor owns. The list is shared by the closures of both whole-editor subjects and
        // only grows: two subjects viewed once each leave two entries.
        static std::vector<std::unique_ptr<WholeEditor>> kept;
        kept.push_back(std::make_unique<WholeEditor>(kind, pumps, page));
        return kept.back()->factory->view();
    };
}

// Takes the function that yields the host, not the host itself, so listing the subjects builds no
// host; the first view made does. The pointer fits stepBassHost and subBassHost, which share one
// signature.
std::function<ui::View()> slidesPage(const std::shared_ptr<SynthBassHost>& (*host)()) {
    return [host] { return madeAtSizeClasses([host] { return TWSynthBassEditorViewFactorySlides{host()->factory}.makeView(); }); };
}

std::function<ui::View()> mainPage(const std::shared_ptr<SynthBassHost>& (*host)()) {
    return [host] {
        return madeAtSizeClasses([host] {
            // Both factories come from the same host, so the bass controls and the common controls
            // read the same values.
            return TWSynthBassEditorViewFactoryMain{host()->factory, TWCharacterCommonEditorViewFactory{host()->commonFactory}}.makeView();
        });
    };
}

} // namespace

std::vector<Subject> synthBassSubjects() {
    // The two slide-settings subjects show the same page with the menu opened by openMoreMenu.
    // What sets them apart is the host, and through it the slide mode.
    return {
        {.name = "synth-step-bass-main-page",
         .makeView = mainPage(stepBassHost),
         .sizes = pageSizesDownToMedium(),
         .truncatedTexts = {}},
        {.name = "synth-sub-bass-main-page", .makeView = mainPage(subBassHost), .sizes = {{"", {1100, 320}}}, .truncatedTexts = {}},
        {.name = "synth-bass-slides-page",
         .makeView = slidesPage(stepBassHost),
         .sizes = pageSizesDownToMedium(),
         .truncatedTexts = {}},
        {.name = "synth-bass-slide-settings-pitch-bend", .makeView = slidesPage(stepBassHost), .sizes = {{"", {1100, 480}}}, .truncatedTexts = {}, .prepare = openMoreMenu},
        {.name = "synth-step-bass-editor",
         .makeView = wholeEditor(ZRTonewrightCore::CharacterType::synthStepBass, false, TWEditorPage::main),
         .sizes = {{"", {1100, 420}}},
         .truncatedTexts = {}},
        {.name = "synth-pump-bass-editor-slides",
         .makeView = wholeEditor(ZRTonewrightCore::CharacterType::synthSubBass, true, TWEditorPage::slides),
         .sizes = {{"", {1100, 420}}},
         .truncatedTexts = {}},
        {.name = "synth-bass-slide-settings-studio-bass", .makeView = slidesPage(subBassHost), .sizes = {{"", {1100, 480}}}, .truncatedTexts = {}, .prepare = openMoreMenu},
    };
}

} // namespace preview
