// The synth basses' details pages over a host with every control on a value of its own: the step
// bass, the sub bass and the pump bass at the widest class (side panel beside), at large and at
// medium (below, in a window tall enough for both), and the step and pump bass's settings open.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/NumberFormatter.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "controls/menus/TWMoreMenuView.hpp"
#include "core/TWCharacterIDs.hpp"
#include "core/TWSynthBassParameterIDs.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetails.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryDetailsViewConfiguration.hpp"
#include "editors/synths/bass/TWSynthBassEditorFactoryMoreMenu.hpp"
#include "editors/synths/bass/TWSynthStepBassEditorViewFactoryDetails.hpp"
#include "editors/synths/bass/TWSynthSubBassEditorViewFactoryDetails.hpp"
#include "host/SampleHost.hpp"
#include "performer/TWCharacterCommonEditorFactory.hpp"
#include "performer/TWSynthBassParameterIDs.hpp"
#include "preview/pages/PageSubjectSupport.hpp"
#include "preview/pages/Subject.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
namespace IDs = ZRTonewrightCore::TWParameterIDs;

// Builds the preview subjects for three synth basses, each page fed by a BassDetailsHost that
// declares sample values and makes the editor factories over them. bassHost keeps one such host
// per Face until the program ends, so the plain subject and the settings subject of a bass read
// the same values. The page functions pass a closure to madeAtSizeClasses, and that closure
// assembles the view from the host's factories. synthBassDetailsSubjects pairs the pages with
// names and sizes, and gives the settings subjects openSettings as their extra step.
enum class Face { step, sub, pump };

struct BassDetailsHost {
    // The member initialisers below have run before this body, so host, dispatcher, observer and
    // formatter already exist. The body then declares the values, makes the factories over them
    // and sends out the first round of changes; keep that order.
    explicit BassDetailsHost(Face face) {
        // The identifiers are views; the host keeps its own copies.
        const auto integer = [this](std::string_view id, std::int64_t lo, std::int64_t hi, std::int64_t value) {
            host->declareInteger(std::string(id), lo, hi, value);
        };
        const auto real = [this](std::string_view id, double lo, double hi, double value) {
            host->declareReal(std::string(id), lo, hi, value);
        };
        integer(IDs::SynthBassCommon::rVar, 0, 8, 3);
        integer(IDs::SynthBassCommon::oVar, 0, 8, 5);
        integer(IDs::SynthBassCommon::mVar, 0, 8, 1);
        integer(IDs::SynthBassCommon::restart, 1, 7, 3);
        integer(IDs::SynthStepBass::transposeMode, 0, 4, 1);
        real(IDs::SynthStepBass::accentToVelocity, 0, 1, 0.25);
        real(IDs::SynthStepBass::accentToNoteLength, 0, 1, 0.5);
        real(IDs::SynthStepBass::accentToMidiCC, 0, 1, 0.75);
        real(IDs::SynthSubBass::repeats, 0, 1, 0.2);
        real(IDs::SynthSubBass::triplets, 0, 1, 0.6);
        real(IDs::SynthSubBass::pumpAmount, 0, 1, 0.7);
        real(IDs::SynthSubBass::pumpShape, 0, 1, 0.35);
        real(IDs::SynthBassCommon::pushPull, -1, 1, 0.2);
        real(IDs::SynthBassCommon::humanize, 0, 1, 0.4);
        integer(IDs::Common::halfTimeDoubleTime, 0, 2, 1);
        const bool step = face == Face::step;
        // The step bass keeps its settings under other identifiers than the sub and pump bass. The
        // chosen strings go both to the declarations and to the more-menu factory, so the menu
        // works on identifiers the host has declared: for Face::step that is accentCCNr at 74 and
        // accentCCOffset at 8.
        const std::string target(step ? IDs::SynthStepBass::accentCCNr : IDs::SynthSubBass::pumpCCTarget);
        const std::string offset(step ? IDs::SynthStepBass::accentCCOffset : IDs::SynthSubBass::pumpOffset);
        integer(target, 0, 127, 74);
        integer(offset, -64, 64, 8);
        // In this constructor the sub and pump bass differ in nothing but this flag: false for
        // Face::sub, true for Face::pump. The step bass sets no character values.
        if (!step) {
            host->setCharacterValues(base::AnyValue::Dictionary{
                {std::string(ZRTonewrightCore::TWCharacterIDs::SynthSubBass::supportsPumping), base::AnyValue(face == Face::pump)}});
        }
        details = TWSynthBassEditorFactoryDetails::make(host, dispatcher, formatter,
                                                        step ? RestartPickerItemsProvider::stepBass() : RestartPickerItemsProvider::subBass());
        moreMenu = TWSynthBassEditorFactoryMoreMenu::make(host, dispatcher, formatter, target, offset);
        common = TWCharacterCommonEditorFactory::make(host, IDs::SynthStepBass::commonParameterIDs(), dispatcher, formatter);
        // Comes last, once the factories hold the dispatcher; a round sent earlier would run
        // before they exist.
        dispatcher->dispatchAllValuesDidChange();
    }
    // Members are initialised in the order they are declared, and observer is made from host and
    // dispatcher, so it has to stay below both.
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    std::shared_ptr<const base::NumberFormatter> formatter =
        base::NumberFormatter::make(base::NumberFormatterOptions(base::NumberFormatterStyle::percent).withMaximumFractionDigits(0));
    std::shared_ptr<TWSynthBassEditorFactoryDetails> details;
    std::shared_ptr<TWSynthBassEditorFactoryMoreMenu> moreMenu;
    std::shared_ptr<TWCharacterCommonEditorFactory> common;
};

// The pages keep their host alive through their view models; the interactors live with it here.
const BassDetailsHost& bassHost(Face face) {
    // The first call builds the three hosts together, whichever face it asks for. They are never
    // rebuilt, so the references handed out stay valid.
    static const BassDetailsHost step(Face::step), sub(Face::sub), pump(Face::pump);
    return face == Face::step ? step : face == Face::sub ? sub : pump;
}

ui::View stepBassPage() {
    return madeAtSizeClasses([] {
        const auto& e = bassHost(Face::step);
        return TWSynthStepBassEditorViewFactoryDetails{e.details, e.moreMenu, TWCharacterCommonEditorViewFactory{e.common}}.makeView();
    });
}

// One function serves two subjects. The face is captured by value because the returned closure
// runs long after this call has ended.
std::function<ui::View()> subBassPage(Face face) {
    return [face] {
        return madeAtSizeClasses([face] {
            const auto& e = bassHost(face);
            return TWSynthSubBassEditorViewFactoryDetails{e.details, TWCharacterCommonEditorViewFactory{e.common}, e.moreMenu,
                                                          makeSynthSubBassDetailsViewConfiguration(e.host, e.details)}
                .makeView();
        });
    };
}

// The pages' settings carry their identifier on the popover's content, so the button is found by type.
void openSettings(ui::ViewHost& host) {
    // as yields null for a node of another type, so the search stops at a node that holds the
    // settings button's view, and the tap goes to that node.
    const auto more = firstNode(host.root(), [](const ui::Node& node) { return node.as<TWPopoverMoreMenuView>() != nullptr; });
    tapFirstButton(host, more);
}

// Filled during static initialisation and copied into three subjects. Code that runs in another
// file's static initialiser must not ask for these subjects, as the list may still be empty then.
const std::vector<SubjectSize> pageSizes = pageSizesDownToMedium();

} // namespace

std::vector<Subject> synthBassDetailsSubjects() {
    // Designated initialisers have to follow the order of Subject's fields, so prepare stays last;
    // a subject that leaves it out gets the field's default.
    return {
        {.name = "synth-step-bass-details-page", .makeView = stepBassPage, .sizes = pageSizes, .truncatedTexts = {}},
        {.name = "synth-sub-bass-details-page", .makeView = subBassPage(Face::sub), .sizes = pageSizes, .truncatedTexts = {}},
        {.name = "synth-pump-bass-details-page", .makeView = subBassPage(Face::pump), .sizes = pageSizes, .truncatedTexts = {}},
        {.name = "synth-step-bass-details-settings",
         .makeView = stepBassPage,
         .sizes = {{"", {1100, 480}}},
         .truncatedTexts = {},
         .prepare = openSettings},
        {.name = "synth-pump-bass-details-settings",
         .makeView = subBassPage(Face::pump),
         .sizes = {{"", {1100, 480}}},
         .truncatedTexts = {},
         .prepare = openSettings},
    };
}

} // namespace preview
