// The follow picker: the button following the chord rhythm and a track, in manual mode, narrow, and
// following nothing; and the button with its popover open, the follow section below the rows, and
// with the track menu open.
#include <memory>
#include <string>
#include <vector>

#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "core/TWParameterIDs.hpp"
#include "host/SampleHost.hpp"
#include "performer/TWVariationFollowPickerView.hpp"
#include "preview/pages/Subject.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
namespace Common = ZRTonewrightCore::TWParameterIDs::Common;

// The host stores its values under these keys and the factory is given the same three, so both
// sides have to use the constants; a key spelled differently on one side would find nothing.
constexpr const char* parameter = "Preview.variation";
constexpr const char* patternsKey = "Preview.variationPatterns";
constexpr const char* followChordsKey = "Preview.followChords";

// Each variation has two lanes, which agrees with the two enabled flags given to the factory. A
// third lane would need a third flag there.
base::AnyValue patterns() {
    const std::vector<std::vector<std::string>> variations{
        {"x...x...x...x...", "..x...x...x...x."},
        {"x.....x...x.....", "....a.......a..z"},
        {"x..x..x...x..x..", "..x..x....x..x.."},
        {"x.......x.......", "....z.......a.a."},
    };
    base::AnyValue::List list;
    for (const auto& lanes : variations) list.emplace_back(base::AnyValue::List(lanes.begin(), lanes.end()));
    return base::AnyValue(std::move(list));
}

// The defaults follow nothing. An empty followedTrack means that there is no track, and the
// constructor then leaves both the track and the follow flag unset.
struct HostState {
    bool followChords = false;
    std::string followedTrack = {};
    bool manualMode = false;
    bool hidesFollowElements = false;
};

// A follow picker from the factory over its own sample host, refreshed as an editor refreshes it.
struct PreviewFollowPicker {
    // The order matters: the host is filled first, then the picker is made over it, its receivers
    // are registered, and last the values are announced to them.
    explicit PreviewFollowPicker(const HostState& state) {
        host->setRange(parameter, TWValueRange{1.0, std::nullopt, std::nullopt, std::nullopt});
        host->setCharacterValues(base::AnyValue::Dictionary{{patternsKey, patterns()}});
        host->store(parameter, 2.0);
        host->store(std::string(Common::manualModeNominator), std::int64_t{4});
        host->store(std::string(Common::manualModeDenominator), std::int64_t{4});
        // The second text of each pair is the identifier that followedTrack must name, so
        // uuid-vocal selects Lead Vocal.
        host->setFollowTracks({{"Lead Vocal", "uuid-vocal"}, {"Rhythm Guitar", "uuid-guitar"}, {"Keys", "uuid-keys"}});
        host->store(followChordsKey, state.followChords);
        host->store(std::string(Common::manualModeEnabled), state.manualMode);
        host->setHidesFollowElements(state.hidesFollowElements);
        // Following a track takes two steps, naming the track and switching the follow flag on.
        // The chord rhythm has a flag of its own, so both can be followed at once.
        if (!state.followedTrack.empty()) {
            host->followTrack(state.followedTrack);
            host->store(std::string(Common::follow), true);
        }
        picker = TWVariation::PickerFactory{host}.makeFollowPicker(
            {parameter, patternsKey, followChordsKey}, TWVariation::PickerPatternLaneEnabledConfiguration::constant({true, true}));
        // Registration has to come before the dispatch below, since a receiver added later would
        // miss that announcement and keep its initial state.
        for (const auto& receiver : picker.interactors) dispatcher->register_(receiver);
        dispatcher->dispatchAllValuesDidChange();
    }

    // Members are initialised in the order of their declaration, and the observer's initialiser
    // uses the host and the dispatcher, so those two must stay above it. All three exist before
    // the constructor's body runs.
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher = std::make_shared<TWProductionMessageDispatcher>();
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer = TWDatasourceValueDidChangeObserver::make(host, dispatcher);
    TWVariation::FollowPicker picker;
};

// The static is built on the first call and lasts until the program ends, so the host and observer
// outlive the views made from it. The button sheet, the popover and the track menu share this one,
// and a value changed through one of them would show in the others.
const PreviewFollowPicker& following() {
    static const PreviewFollowPicker shared({.followChords = true, .followedTrack = "uuid-vocal"});
    return shared;
}
// The chord rhythm and the track stay switched on here, so manual mode is shown on top of a follow
// state instead of in place of it.
const PreviewFollowPicker& manual() {
    static const PreviewFollowPicker shared({.followChords = true, .followedTrack = "uuid-vocal", .manualMode = true});
    return shared;
}
const PreviewFollowPicker& plain() {
    static const PreviewFollowPicker shared({});
    return shared;
}
// No track is followed here, only the chord rhythm, while the host asks for the follow elements to
// be hidden.
const PreviewFollowPicker& hiddenTracks() {
    static const PreviewFollowPicker shared({.followChords = true, .hidesFollowElements = true});
    return shared;
}

ui::View caption(const std::string& text) {
    return ui::View(ui::Text(text)).font(ui::Font::caption()).foregroundColor(TWColors::controlTickLabel());
}

// The two boolean models are new on each call, so one view can be open while another view of the
// same source is closed. The extra content is passed in either case, and withExtra sets the flag
// beside it. Its switch is bound to a constant, so it stays on when pressed.
ui::View pickerAt(const PreviewFollowPicker& source, TWHorizontalSizeClass sizeClass, bool open, bool withExtra = false) {
    auto extra = [] {
        return ui::View(ui::Toggle(ui::Binding<bool>::constant(true), ui::Text("Brushes")))
            .toggleStyle(std::make_shared<ui::SwitchToggleStyle>());
    };
    return ui::View(TWVariation::FollowPickerView{source.picker, TWGenericBooleanViewModel::make(open),
                                                  TWGenericBooleanViewModel::make(withExtra), extra})
        .environment<TWHorizontalSizeClassKey>(sizeClass);
}

// The following picker appears twice, at medium and at small, so those two buttons differ by size
// class alone.
ui::View buttons() {
    return sheet({ui::View(ui::VStack(ui::alignment::leading, 12,
                                      {caption("following chords and a track"),
                                       pickerAt(following(), TWHorizontalSizeClass::medium, false),
                                       caption("manual pattern"), pickerAt(manual(), TWHorizontalSizeClass::medium, false),
                                       caption("following nothing"), pickerAt(plain(), TWHorizontalSizeClass::medium, false),
                                       caption("small: the number alone"),
                                       pickerAt(following(), TWHorizontalSizeClass::small, false)}))},
                 1, 24);
}

ui::View openPopover(const PreviewFollowPicker& source, bool withExtra) {
    return sheet({pickerAt(source, TWHorizontalSizeClass::large, true, withExtra)}, 1, 24);
}

// The search goes depth first and tests a node before its children, so an outer menu wins over one
// nested in it, and among siblings the earlier branch wins. The node passed in must not be null; a
// null result means that the tree has no menu.
ui::NodePtr firstMenu(const ui::NodePtr& node) {
    if (ui::presentsMenu(*node)) return node;
    for (const auto& child : node->children()) {
        if (auto found = firstMenu(child)) return found;
    }
    return nullptr;
}

// Opens the track menu of the open popover.
void openTrackMenu(ui::ViewHost& host) {
    // Only presented content is searched, so the popover must already be open. The function
    // returns right after opening the menu, which keeps the loop from going on over presentations
    // that the opening may have changed. Without a menu nothing happens.
    for (const auto& presentation : host.presentations()) {
        if (auto menu = firstMenu(presentation.content)) {
            ui::openMenu(host, menu);
            return;
        }
    }
}

} // namespace

std::vector<Subject> followPickerSubjects() {
    // The track menu starts from the same view as the plain popover. Its last field is the action
    // that opens the menu, and its window is 760 high instead of 640.
    return {
        {"follow-picker-button", buttons, {{"", {420, 420}}}, {}},
        {"follow-picker-popover", [] { return openPopover(following(), false); }, {{"", {520, 640}}}, {}},
        {"follow-picker-popover-extra", [] { return openPopover(hiddenTracks(), true); }, {{"", {520, 680}}}, {}},
        {"follow-picker-popover-manual", [] { return openPopover(manual(), false); }, {{"", {520, 640}}}, {}},
        {"follow-picker-track-menu", [] { return openPopover(following(), false); }, {{"", {520, 760}}}, {}, openTrackMenu},
    };
}

} // namespace preview
