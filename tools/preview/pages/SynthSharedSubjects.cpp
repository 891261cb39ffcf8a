// The pieces the synth players share: the LFO page over a host's LFO at the widest class (side panel
// beside), at large and at medium (below, in a window tall enough for both), its settings popover with the character's extra
// rows, the step bass's accent settings, the four waveform shapes, the envelope and slide-curve displays, and the details layout with sample rows.
#include <memory>
#include <string>
#include <vector>

#include "base/NumberFormatter.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/style/TWColors.hpp"
#include "core/TWCharacterIDs.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryMoreMenu.hpp"
#include "editors/synths/envelope/TWEnvelopeView.hpp"
#include "editors/synths/layouts/TWEditorSynthDisplayFixedSizeColumnsHStack.hpp"
#include "editors/synths/layouts/TWSynthDetailsEditorAreaViewContentLayout.hpp"
#include "editors/synths/lfo/TWLFOView.hpp"
#include "editors/synths/lfo/TWSynthEditorFactoryLFO.hpp"
#include "editors/synths/lfo/TWSynthEditorViewFactoryLFO.hpp"
#include "host/SampleHost.hpp"
#include "preview/pages/PageSubjectSupport.hpp"
#include "preview/pages/Subject.hpp"
#include "texts/LocStringsSynthMoreMenus.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

// Supplies preview subjects for the parts that synth editors share, from the LFO page and its
// settings to displays and layouts. A single SynthHost, made on first use by synthHost, declares
// the sample values, makes the LFO and accent factories, and ties six sliders to their identifiers
// before it sends out the values. The LFO page, the accent settings and the displays read from
// that host. The waveforms make view models of their own, and the details layout needs only
// labels, so neither depends on it. synthSharedSubjects lists the results with their sizes.
struct SynthHost {
    // The order matters: values are declared, factories and slider interactors are made and
    // registered, and only then are the changes sent out.
    SynthHost() {
        host->declareInteger("LFO.phase", -180, 180, 45);
        host->declareInteger("LFO.symmetry", -100, 100, -30);
        host->declareInteger("LFO.type", 0, 3, 0);
        host->declareReal("LFO.amount", 0, 100, 60);
        host->declareReal("LFO.rateScale", 0.01, 16, 1.5);
        host->declareReal("LFO.rateBeats", 0, 10, 4);
        host->declareReal("LFO.rateFree", 0.01, 16, 2);
        host->declareInteger("LFO.rateSync", 0, 4, 0);
        host->declareInteger("LFO.shape", -100, 100, 40);
        host->store("LFO.curve", false);
        host->declareInteger("LFO.target", 0, 127, 74);
        host->declareInteger("LFO.toVelocity", -100, 100, 20);
        host->declareInteger("LFO.toNoteLength", -100, 100, -10);
        host->declareInteger("LFO.offset", -64, 64, 0);
        // The name decides the range: an identifier ending in Curve runs from -100 to 100, the
        // others from 0 to 100. So attackCurve can stand at -40, while hold stands at 30 in a
        // range that starts at 0. A new bipolar value needs a name with that ending or a
        // declaration of its own.
        for (const auto& [id, value] : std::vector<std::pair<std::string, std::int64_t>>{
                 {"attack", 25}, {"attackCurve", -40}, {"hold", 30}, {"decay", 60}, {"decayCurve", 50}, {"slideCurve", 60}})
            host->declareInteger(id, id.ends_with("Curve") ? -100 : 0, 100, value);
        // Switches on the extra rows in the LFO settings; it is the only character value this host
        // sets.
        host->setCharacterValues(base::AnyValue::Dictionary{
            {std::string(ZRTonewrightCore::TWCharacterIDs::SynthCommon::showLFOAdditionalMoreMenuParameters), base::AnyValue(true)}});
        // The accent factory below is given these two names as plain strings, so a change here has
        // to be made there as well.
        host->declareInteger("accentCCNr", 0, 127, 1);
        host->declareInteger("accentCCOffset", -64, 64, 12);
        lfo = TWSynthEditorFactoryLFO::make(host, dispatcher, formatter);
        accents = TWSynthBassEditorFactoryMoreMenu::make(host, dispatcher, formatter, "accentCCNr", "accentCCOffset");
        // The order of this list is a contract: displays picks the sliders by position, 0 to 4 for
        // the envelope and 5 for the slide curve. Insert a name in the middle and the displays
        // draw the wrong values without any error.
        for (const char* id : {"attack", "attackCurve", "hold", "decay", "decayCurve", "slideCurve"}) {
            auto model = TWGenericSliderViewModel<std::int64_t>::make();
            auto interactor = TWGenericSliderInteractor<std::int64_t>::make(host, model, id);
            // Registered before the round of changes below, so that the round includes this
            // interactor.
            dispatcher->register_(interactor);
            sliders.push_back(model);
            interactors.push_back(interactor);
        }
        // One round for the factories and the six sliders; anything registered after it misses
        // these first values.
        dispatcher->dispatchAllValuesDidChange();
    }
    // Keep host and dispatcher above observer, which is initialised from them in order of
    // declaration.
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    std::shared_ptr<const base::NumberFormatter> formatter =
        base::NumberFormatter::make(base::NumberFormatterOptions(base::NumberFormatterStyle::percent).withMaximumFractionDigits(0));
    std::shared_ptr<TWSynthEditorFactoryLFO> lfo;
    std::shared_ptr<TWSynthBassEditorFactoryMoreMenu> accents;
    // Filled side by side in one loop, so a slider and its interactor have the same index.
    std::vector<std::shared_ptr<TWGenericSliderViewModel<std::int64_t>>> sliders;
    std::vector<std::shared_ptr<TWGenericSliderInteractor<std::int64_t>>> interactors;
};

// The views keep the host alive through their view models; the interactors live with it here.
std::shared_ptr<SynthHost> synthHost() {
    static const auto shared = std::make_shared<SynthHost>();
    return shared;
}

ui::View lfoPage() { return atSizeClasses(TWSynthEditorViewFactoryLFO{synthHost()->lfo}.makeView()); }

ui::View displays() {
    // synthHost returns its pointer by value, and that temporary is gone after this line. The
    // reference stays good because the static inside synthHost owns the host too.
    const auto& s = synthHost()->sliders;
    const auto slides = TWEnvelopeValuesBuilder<std::int64_t>::makeSlidesEnvelopeValues(s[5], true);
    // Two displays of 420 by 120 with 16 between and 16 around give 452 by 288, the size the
    // subject asks for. Change one and the other has to follow.
    return atSizeClasses(ui::VStack(ui::alignment::hCenter, 16,
                                    {ui::View(TWEnvelopeView<std::int64_t>{s[0], s[1], s[2], s[3], s[4]}).frame(420, 120),
                                     ui::View(ZRVistaformControls::Envelope(slides, false))
                                         .modifier(ZRVistaformControls::envelopeColors(TWEnvelopeColors()))
                                         .modifier(ZRVistaformControls::envelopeDimensions(TWEnvelopeDimensions()))
                                         .frame(420, 120)})
                             .padding(16));
}

// The four shapes at one setting each, over their grid, as the page's display draws them.
ui::View waveforms() {
    std::vector<ui::View> cells;
    // The index selects the waveform, so lfoWaveformItems has to offer at least four items.
    for (std::int64_t index = 0; index < 4; ++index) {
        auto shape = TWGenericSegmentedControlViewModel::make(lfoWaveformItems());
        shape->selectedIndex.set(index);
        // Makes a slider with a range symmetrical about zero: slider(30, 180) stands at 30 between
        // -180 and 180.
        const auto slider = [](std::int64_t value, std::int64_t bound) {
            return TWGenericSliderViewModel<std::int64_t>::make(value, -bound, bound);
        };
        auto sCurve = TWButtonViewModel::make();
        // Only the last cell has the S-curve on. The sliders vary as well: the second is 40 for
        // index 2 and -20 otherwise, the third 0 for index 0 and 60 otherwise.
        sCurve->isOn.set(index == 3);
        cells.push_back(ui::View(ui::ZStack(ui::Alignment::center(),
                                            {TWLFOBackgroundView{TWColors::Displays::grid(), 1},
                                             TWLFOView<std::int64_t>{shape, slider(30, 180), slider(index == 2 ? 40 : -20, 100),
                                                                     slider(index == 0 ? 0 : 60, 100), sCurve}}))
                            .frame(300, 110)
                            .padding(8));
    }
    // Each cell is 300 wide plus 8 on either side, so two columns and the 16 at both edges make
    // the 664 of the subject's width.
    return sheet(std::move(cells), 2, 16);
}

// The step bass's accent settings, as its details page titles them.
ui::View accentSettings() {
    // The content is 370 wide and padded by 16, which gives the subject's 402. The background
    // comes after the frame that fills the space, so it covers the whole picture and not just the
    // settings.
    return ui::View(TWSynthBassDetailsMoreMenuView(synthHost()->accents->moreMenuViewModels(), LocStrings::SynthMoreMenus::Accents::title(),
                                                   LocStrings::SynthMoreMenus::Common::offset()))
        .frame(370, std::nullopt)
        .padding(16)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity})
        .background(TWColors::editorContainerBackground());
}

ui::View label(const std::string& text) { return TWEditorControlLabelView(text); }

ui::View detailsLayout() {
    // The inner closures keep bare pointers and may run after this function has returned. That
    // holds for string literals, which last as long as the program; text from a temporary string
    // would not.
    const auto row = [](const char* a, const char* b, const char* c) {
        return ui::View(TWEditorSynthDisplayFixedSizeColumnsHStack([a] { return label(a); }, [b] { return label(b); }, [c] { return label(c); }));
    };
    return atSizeClasses(TWSynthDetailsEditorAreaViewContentLayout([row] { return row("Velocity", "Complexity", "Length"); },
                                                                   [row] { return row("Accent", "MIDI CC", "Octave"); },
                                                                   [] { return label("..."); }, std::string("Accent Settings"),
                                                                   std::string("Accents")));
}

} // namespace

std::vector<Subject> synthSharedSubjects() {
    return {
        {.name = "synth-lfo-page",
         .makeView = lfoPage,
         .sizes = pageSizesDownToMedium(),
         .truncatedTexts = {}},
        {.name = "synth-lfo-settings", .makeView = lfoPage, .sizes = {{"", {1100, 560}}}, .truncatedTexts = {}, .prepare = openMoreMenu},
        {.name = "synth-lfo-waveforms", .makeView = waveforms, .sizes = {{"", {664, 288}}}, .truncatedTexts = {}},
        {.name = "synth-bass-accent-settings", .makeView = accentSettings, .sizes = {{"", {402, 128}}}, .truncatedTexts = {}},
        {.name = "synth-displays", .makeView = displays, .sizes = {{"", {452, 288}}}, .truncatedTexts = {}},
        {.name = "synth-details-layout", .makeView = detailsLayout, .sizes = {{"", {700, 320}}}, .truncatedTexts = {}},
    };
}

} // namespace preview
