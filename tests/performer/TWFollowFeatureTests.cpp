/*
 * Exercises the follow feature against the sample host, from the single interactor up to the wired
 * picker button and popover. Choices go from an interactor or the popover's controller to the host
 * as recorded calls. The host then announces the change, and the interactors pass it through a
 * presenter into the view models that the tests read. Starting values are stored before setUp(),
 * which delivers them all at once. Receivers are held weakly by the dispatcher, so each fixture
 * must keep its own alive.
 */
#include <gtest/gtest.h>

#include "PerformerTestSupport.hpp"
#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWGenericValueUpdateInteractor.hpp"
#include "core/TWParameterIDs.hpp"
#include "manual_pattern/TWManualModeDatasource.hpp"
#include "manual_pattern/TWManualModeEditorInteractor.hpp"
#include "manual_pattern/TWManualModeSignatureConfiguration.hpp"
#include "performer/TWFollowMenu.hpp"
#include "performer/TWVariationFollowPopoverController.hpp"
#include "performer/TWVariationFollowPresenters.hpp"
#include "performer/TWVariationSelection.hpp"

namespace {

using namespace ZRTonewrightUI;
using binding_test::Calls;
using performer_test::numberedPatterns;
using performer_test::patternListValue;
namespace Common = ZRTonewrightCore::TWParameterIDs::Common;

constexpr const char* variationParameter = "Test.variation";
constexpr const char* patternsKey = "Test.variationPatterns";
constexpr const char* followChordsKey = "Test.followChords";

std::string id(std::string_view parameterID) { return std::string(parameterID); }

// A region that used manual mode before, so switching it on writes only the flag.
void usedManualModeBefore(sample_host::SampleDatasource& host) {
    host.store(id(Common::manualModeNominator), std::int64_t{4});
    host.store(id(Common::manualModeDenominator), std::int64_t{4});
}

// The second track has an identifier but an empty name, which the button and the menu treat
// differently.
const std::vector<TWFollowableTrack> tracks = {{"Lead Vocal", "uuid-vocal"}, {"", "uuid-unnamed"}};

// Stands in for a presenter and writes each callback down as text, with "nil" for a missing value,
// so a test can compare content and order in one go.
struct RecordingFollowPresenter : TWFollowMenuInteractorCallback {
    void followedTrackDidChange(const std::optional<std::string>& uuid, const std::optional<std::string>& label) override {
        events.push_back("track(" + uuid.value_or("nil") + ", " + label.value_or("nil") + ")");
    }
    void followingStateDidChange(bool isFollowing) override {
        events.push_back(std::string("following(") + (isFollowing ? "true" : "false") + ")");
    }
    std::vector<std::string> events;
};

struct FollowMenu : binding_test::HostedBinding {
    FollowMenu() {
        host->setFollowTracks(tracks);
        // The fixture's pointer is what keeps the interactor alive, and a test below resets it for
        // that reason. The presenter already exists here because member initialisers run before
        // the constructor body.
        interactor = registered(TWFollowMenuInteractor::make(host, presenter));
    }
    std::shared_ptr<RecordingFollowPresenter> presenter = std::make_shared<RecordingFollowPresenter>();
    std::shared_ptr<TWFollowMenuInteractor> interactor;
};

TEST(FollowMenuInteractor, FollowingATrackIsOneEditOfTrackThenFlag) {
    FollowMenu f;
    f.interactor->followTrack("uuid-vocal");
    // The two writes are enclosed in one edit. The track goes first, so the flag is never on while
    // the host still holds the previous track. No setUp() is needed before this interactor writes.
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "followTrack(uuid-vocal)", "setValue(Common.follow, true)", "endEditing"}));
    // The host's announcements of the identifier and the flag come back as the track, then the state.
    EXPECT_EQ(f.presenter->events, (Calls{"track(uuid-vocal, Lead Vocal)", "following(true)"}));
}

TEST(FollowMenuInteractor, StoppingWritesOnlyTheFlagAndKeepsTheTrack) {
    FollowMenu f;
    f.interactor->followTrack("uuid-vocal");
    // Both records are emptied so that only the effects of stopping are compared.
    f.host->clearCalls();
    f.presenter->events.clear();
    f.interactor->stopFollowing();
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(Common.follow, false)"}));
    EXPECT_EQ(f.presenter->events, (Calls{"following(false)"}));
    f.presenter->events.clear();
    // A full refresh reports the track before the state. The track is still there although
    // following is off, so switching it on again could resume with the same one.
    f.interactor->allValuesDidChange();
    EXPECT_EQ(f.presenter->events, (Calls{"track(uuid-vocal, Lead Vocal)", "following(false)"}));
}

TEST(FollowMenuInteractor, RoutesOnlyItsTwoParametersAndReportsNoTrackAsNil) {
    FollowMenu f;
    // A parameter outside the two supported ones is ignored even when the interactor is called
    // directly, so it does not depend on the dispatcher's filtering alone.
    f.interactor->valueDidChange(variationParameter);
    EXPECT_TRUE(f.presenter->events.empty());
    f.interactor->valueDidChange(id(Common::followUUID));
    f.interactor->valueDidChange(id(Common::follow));
    EXPECT_EQ(f.presenter->events, (Calls{"track(nil, nil)", "following(false)"}));
    EXPECT_EQ(f.interactor->supportedValueDidChangeParameterIDs(),
              (TWParameterIDSet{id(Common::follow), id(Common::followUUID)}));
}

TEST(FollowMenuInteractor, TrackListChangesRefreshUntilTheInteractorIsGone) {
    FollowMenu f;
    // A change in the list of tracks can alter the label of the followed one, so it triggers the
    // same two reports as a full refresh.
    f.host->sendFollowTracksDidChange();
    EXPECT_EQ(f.presenter->events, (Calls{"track(nil, nil)", "following(false)"}));
    f.presenter->events.clear();
    std::weak_ptr<TWFollowMenuInteractor> weak = f.interactor;
    // Drops the only strong reference. If the subscription to track changes captured the
    // interactor strongly, the weak pointer would stay valid.
    f.interactor.reset();
    EXPECT_TRUE(weak.expired()) << "the subscription must not keep the interactor alive";
    f.host->sendFollowTracksDidChange();
    EXPECT_TRUE(f.presenter->events.empty());
}

// Interactor and view model without a dispatcher; the tests call the interactor by hand. The
// subscription counts changes of the view model, which reveals a redundant write that leaves the
// value the same.
struct Visibility {
    std::shared_ptr<sample_host::SampleDatasource> host = std::make_shared<sample_host::SampleDatasource>();
    std::shared_ptr<TWFollowElementsVisibilityViewModel> viewModel = TWFollowElementsVisibilityViewModel::make();
    std::shared_ptr<TWFollowElementsVisibilityInteractor> interactor =
        TWFollowElementsVisibilityInteractor::make(host, viewModel);
    int writes = 0;
    // Captures this fixture's address, so the fixture must not be copied or moved. Being the last
    // member it is destroyed first, before the counter and the view model it uses.
    rx::AnyCancellable counting = viewModel->objectDidChange().sink([this] { ++writes; });
};

// Each entry point asks the host again and compares the answer with what is shown. The view model
// starts as shown, so the first refresh writes nothing; hiding gives write 1, three repeats add
// none, and showing again gives write 2.
TEST(FollowElementsVisibility, RegionChangesWriteOnlyWhenTheHostsAnswerDiffers) {
    Visibility f;
    EXPECT_TRUE(f.interactor->supportedValueDidChangeParameterIDs().empty());
    f.interactor->allValuesDidChange();
    EXPECT_EQ(f.writes, 0) << "shown already";
    f.host->setHidesFollowElements(true);
    f.host->sendRegionSelectionDidChange();
    EXPECT_FALSE(f.viewModel->shouldDisplayFollowElements.get());
    EXPECT_EQ(f.writes, 1);
    f.host->sendRegionSelectionDidChange();
    f.interactor->refresh();
    // No parameter is subscribed to, so the dispatcher has no reason to route this one; the direct
    // call shows that it would do no harm either.
    f.interactor->valueDidChange(id(Common::follow));
    EXPECT_EQ(f.writes, 1);
    f.host->setHidesFollowElements(false);
    f.interactor->allValuesDidChange();
    EXPECT_TRUE(f.viewModel->shouldDisplayFollowElements.get());
    EXPECT_EQ(f.writes, 2);
}

// Without the interactor nobody asks the host, so the elements stay shown although the host would
// now hide them.
TEST(FollowElementsVisibility, ARegionChangeAfterTheInteractorIsGoneDoesNothing) {
    Visibility f;
    f.interactor.reset();
    f.host->setHidesFollowElements(true);
    f.host->sendRegionSelectionDidChange();
    EXPECT_TRUE(f.viewModel->shouldDisplayFollowElements.get());
}

// The follow picker's button as the editor wires it: variation, manual mode, follow chords and the
// followed track all from the sample host.
struct FollowButton : binding_test::HostedBinding {
    FollowButton() {
        // Variations start at 1 and have no upper limit, so the presenter can clamp from below
        // only.
        host->setRange(variationParameter, TWValueRange{1.0, std::nullopt, std::nullopt, std::nullopt});
        host->setCharacterValues(base::AnyValue::Dictionary{{patternsKey, patternListValue(numberedPatterns(6))}});
        host->setFollowTracks(tracks);
        auto provider = std::make_shared<TWGenericVariationPatternProvider>(host, patternsKey);
        // One presenter receives from all four interactors below. It must combine their states,
        // since the follow line and the label depend on more than one of them.
        presenter = TWVariation::FollowPickerButtonPresenter::make(label, pattern, followLabel, provider);
        auto configuration = TWVariation::InteractorConfiguration::generic(host, variationParameter, patternsKey);
        // The dispatcher holds its receivers weakly.
        receivers = {registered(TWVariation::PickerButtonInteractor::make(host, presenter, configuration)),
                     registered(TWManualModeEnabledToggleInteractor<TWVariation::FollowPickerButtonPresenter>::make(
                         manual, presenter, &TWVariation::FollowPickerButtonPresenter::isManualModeEnabled)),
                     registered(TWGenericValueUpdateInteractor<TWVariation::FollowPickerButtonPresenter, bool>::make(
                         host, presenter, &TWVariation::FollowPickerButtonPresenter::isFollowChordsEnabled,
                         followChordsKey, false)),
                     registered(TWFollowMenuInteractor::make(host, presenter))};
        // Done last but still before any setUp(), so the manual mode source finds a stored
        // signature when it is first asked.
        usedManualModeBefore(*host);
    }

    // Declared before the data source below, whose initialiser takes it; members are initialised
    // in the order of their declaration.
    std::shared_ptr<TWManualModeProductionCurrentSignatureConfigurationProvider> signatures =
        std::make_shared<TWManualModeProductionCurrentSignatureConfigurationProvider>(
            host, std::make_shared<TWProductionManualModeSignatureConfigurationProvider>());
    std::shared_ptr<TWProductionManualModeDatasource> manual = TWProductionManualModeDatasource::make(host, signatures);
    std::shared_ptr<TWVariation::LabelGlyphViewModel> label = TWVariation::LabelGlyphViewModel::make();
    std::shared_ptr<TWVariation::PatternViewModel> pattern = TWVariation::PatternViewModel::make();
    std::shared_ptr<TWVariation::FollowLabelViewModel> followLabel = TWVariation::FollowLabelViewModel::make();
    std::shared_ptr<TWVariation::FollowPickerButtonPresenter> presenter;
    std::vector<std::shared_ptr<TWMessageReceiver>> receivers;
};

struct ButtonCase {
    const char* name;
    bool followChords;
    const char* followedTrack; // nullptr: not following
    bool manualMode;
    // Empty when the button shows no follow line at all, which differs from a line that says
    // "Off".
    std::optional<std::string> followString;
    std::string glyph;
    std::string label;
    std::optional<std::string> patternText;
};

class FollowButtonState : public ::testing::TestWithParam<ButtonCase> {};

// Stores the whole state before setUp(), so the presenter receives the parts one after another
// from a single message. The result must not depend on a part that arrives later still being at
// its default.
TEST_P(FollowButtonState, ShowsTheVariationOrManualPatternAndTheFollowLine) {
    const auto& c = GetParam();
    FollowButton f;
    f.host->store(variationParameter, std::int64_t{3});
    f.host->store(followChordsKey, c.followChords);
    f.host->store(id(Common::manualModeEnabled), c.manualMode);
    // A null track leaves both the identifier and the flag unset. Otherwise the track is written
    // straight to the host, without going through the interactor.
    if (c.followedTrack) {
        f.host->followTrack(c.followedTrack);
        f.host->store(id(Common::follow), true);
    }
    f.setUp();
    EXPECT_EQ(f.followLabel->followString.get(), c.followString);
    EXPECT_EQ(f.label->glyph.get(), c.glyph);
    EXPECT_EQ(f.label->label.get(), c.label);
    EXPECT_EQ(f.followLabel->patternText.get(), c.patternText);
    // The dot grid shows variation 3 whether or not the manual pattern plays.
    EXPECT_EQ(f.pattern->variationPattern.get(), (std::vector<std::string>{"..x"}));
}

// Manual mode takes the track out of the follow line but keeps the chord part. That is why the
// last case has a followed track and yet no line: the track is hidden and chords are off. A track
// with an empty name counts as followed but reads "Off". Case names become part of the test names,
// so they must consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FollowButtonState,
    ::testing::Values(
        ButtonCase{"chordsAndTrack", true, "uuid-vocal", false, "Follow: Chord Rhythm / Lead Vocal", "3", "3", std::nullopt},
        ButtonCase{"manualHidesTheTrack", true, "uuid-vocal", true, "Follow: Chord Rhythm", "pencil", "Manual Pattern",
                   "Manual Pattern"},
        ButtonCase{"nothingFollowed", false, nullptr, false, std::nullopt, "3", "3", std::nullopt},
        ButtonCase{"emptyTrackNameIsOff", false, "uuid-unnamed", false, "Follow: Off", "3", "3", std::nullopt},
        ButtonCase{"trackOnly", false, "uuid-vocal", false, "Follow: Lead Vocal", "3", "3", std::nullopt},
        ButtonCase{"manualWithNothingFollowed", false, "uuid-vocal", true, std::nullopt, "pencil", "Manual Pattern",
                   "Manual Pattern"}),
    [](const auto& info) { return std::string(info.param.name); });

// The flag is on but there is no identifier. The line is still shown, because the flag decides on
// its presence and the track only on its wording.
TEST(FollowButtonPresenter, FollowingWithNoTrackFromTheHostNamesOff) {
    FollowButton f;
    f.host->store(id(Common::follow), true);
    f.setUp();
    EXPECT_EQ(f.followLabel->followString.get(), std::optional<std::string>("Follow: Off"));
}

TEST(FollowButtonPresenter, AMissingOrNonBoolChordValueReadsAsOff) {
    FollowButton f;
    f.host->store(followChordsKey, true);
    f.setUp();
    EXPECT_EQ(f.followLabel->followString.get(), std::optional<std::string>("Follow: Chord Rhythm"));
    // A string is no Bool, so the interactor falls back to the false it was given. With no track
    // followed either, the whole line disappears.
    f.host->setValue(base::AnyValue(std::string("yes")), followChordsKey);
    EXPECT_EQ(f.followLabel->followString.get(), std::nullopt);
}

TEST(FollowButtonPresenter, NoVariationYetChangesNothingButManualMode) {
    FollowButton f;
    // A marker that the presenter would never produce, so any write to the glyph is noticed.
    f.label->glyph.set("keep");
    f.setUp();
    EXPECT_EQ(f.label->glyph.get(), "keep") << "the host has no variation value";
    // Manual mode needs no variation to show its own glyph, so it replaces the marker at once.
    f.host->setValue(base::AnyValue(true), id(Common::manualModeEnabled));
    EXPECT_EQ(f.label->glyph.get(), "pencil");
    // Leaving manual mode would bring the variation back, but none has arrived. The presenter
    // leaves the glyph alone instead of inventing a number.
    f.host->setValue(base::AnyValue(false), id(Common::manualModeEnabled));
    EXPECT_EQ(f.label->glyph.get(), "pencil") << "still no variation to show";
    f.host->setValue(base::AnyValue(std::int64_t{2}), variationParameter);
    EXPECT_EQ(f.label->glyph.get(), "2");
    EXPECT_EQ(f.followLabel->patternText.get(), std::nullopt);
}

TEST(FollowButtonPresenter, ClampsToTheFirstVariationAndShowsNoDotsPastTheList) {
    FollowButton f;
    // Variations count from 1, so -5 is raised to 1 and uses the first pattern of the list.
    f.presenter->selectedVariationDidChange(-5);
    EXPECT_EQ(f.label->label.get(), "1");
    EXPECT_EQ(f.pattern->variationPattern.get(), (std::vector<std::string>{"x"}));
    // Only six patterns exist, yet 40 is a valid variation because the range has no maximum. The
    // label names it and the dots are emptied, so that no other variation's pattern remains
    // visible.
    f.presenter->selectedVariationDidChange(40);
    EXPECT_EQ(f.label->label.get(), "40");
    EXPECT_TRUE(f.pattern->variationPattern.get().empty());
    // Lane states travel separately and must not reset the variation set just before.
    f.presenter->laneEnabledStateDidChange({true, false});
    EXPECT_EQ(f.pattern->laneEnabledState.get(), (std::vector<bool>{true, false}));
    EXPECT_EQ(f.label->label.get(), "40");
}

// The follow popover as the editor wires it, with the controller the popover view calls.
struct FollowPopover : binding_test::HostedBinding {
    FollowPopover() {
        host->setRange(variationParameter, TWValueRange{1.0, std::nullopt, std::nullopt, std::nullopt});
        host->setCharacterValues(base::AnyValue::Dictionary{{patternsKey, patternListValue(numberedPatterns(6))}});
        host->setFollowTracks(tracks);
        auto provider = std::make_shared<TWGenericVariationPatternProvider>(host, patternsKey);
        // Wraps the plain popover presenter, which handles the rows, and adds the two switches and
        // the menu. Both share one pattern provider, so rows and presenter read the same list.
        presenter = TWVariation::FollowPickerPopoverPresenter::make(
            TWVariation::PickerPopoverPresenter::make(rows, provider), manualSwitch, chordsSwitch, menu, provider);
        auto configuration = TWVariation::InteractorConfiguration::generic(host, variationParameter, patternsKey);
        auto variation = registered(TWGenericVariationSliderInteractor::make(configuration, host, presenter));
        auto manualMode = registered(TWManualModeEnabledToggleInteractor<TWVariation::FollowPickerPopoverPresenter>::make(
            manual, presenter, &TWVariation::FollowPickerPopoverPresenter::isManualModeEnabled));
        // Unlike the button's chord receiver this one is given no fallback value, so a missing
        // Bool leaves the switch unchanged instead of turning it off.
        auto chords = registered(TWGenericToggleInteractor<TWVariation::FollowPickerPopoverPresenter>::make(
            host, presenter, &TWVariation::FollowPickerPopoverPresenter::isFollowChordsEnabled, followChordsKey));
        auto follow = registered(TWFollowMenuInteractor::make(host, presenter));
        // The interactors are local variables and the dispatcher holds them only weakly, so it is
        // the controller that keeps them alive beyond this constructor.
        controller = std::make_unique<TWVariation::FollowPopoverController>(follow, variation, chords, manualMode);
        usedManualModeBefore(*host);
    }

    std::shared_ptr<TWManualModeProductionCurrentSignatureConfigurationProvider> signatures =
        std::make_shared<TWManualModeProductionCurrentSignatureConfigurationProvider>(
            host, std::make_shared<TWProductionManualModeSignatureConfigurationProvider>());
    std::shared_ptr<TWProductionManualModeDatasource> manual = TWProductionManualModeDatasource::make(host, signatures);
    std::shared_ptr<TWVariation::PickerPopoverVariationsViewModel> rows = TWVariation::PickerPopoverVariationsViewModel::make();
    std::shared_ptr<TWGenericBooleanViewModel> manualSwitch = TWGenericBooleanViewModel::make();
    std::shared_ptr<TWGenericBooleanViewModel> chordsSwitch = TWGenericBooleanViewModel::make();
    std::shared_ptr<TWFollowMenuViewModel> menu = TWFollowMenuViewModel::make();
    std::shared_ptr<TWVariation::FollowPickerPopoverPresenter> presenter;
    std::unique_ptr<TWVariationFollowPopoverControllerProtocol> controller;
};

TEST(FollowPopover, ChoosingAVariationWritesItThenLeavesManualMode) {
    FollowPopover f;
    f.host->store(variationParameter, std::int64_t{2});
    f.host->store(id(Common::manualModeEnabled), true);
    f.setUp();
    EXPECT_EQ(f.rows->variations.get().size(), 6u);
    // Variation 2 is stored and would mark row 1, but manual mode overrides it.
    EXPECT_EQ(f.rows->selectedIndex.get(), std::nullopt) << "no row is marked while the manual pattern plays";
    EXPECT_TRUE(f.manualSwitch->isOn.get());

    // Holds the host's announcements back until flushed, which separates the write from its echo
    // and shows which of the two moves the popover.
    f.host->setAnnouncementMode(sample_host::AnnouncementMode::deferred);
    f.controller->selectVariation(4);
    // The variation is written before manual mode is switched off, so the host does not fall back
    // to the old variation 2 in between.
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(Test.variation, 4)", "setValue(Common.manualModeEnabled, false)"}));
    EXPECT_EQ(f.rows->selectedIndex.get(), std::nullopt) << "the popover waits for the host";
    f.host->flushAnnouncements();
    // Rows count from 0 and variations from 1, so variation 4 is row 3. It is marked only after
    // both announcements: the new number and the end of manual mode.
    EXPECT_EQ(f.rows->selectedIndex.get(), std::optional<std::int64_t>(3));
    EXPECT_FALSE(f.manualSwitch->isOn.get());
}

TEST(FollowPopover, FollowChoicesLeaveManualModeAndTheVariationAlone) {
    FollowPopover f;
    f.host->store(variationParameter, std::int64_t{2});
    f.setUp();
    f.controller->enableFollowChords();
    f.controller->followTrack("uuid-vocal");
    f.controller->stopFollowing();
    f.controller->disableFollowChords();
    // The full list is compared, so a stray write to the variation or to manual mode would fail
    // here. Only following a track is bracketed as an edit, since it alone makes two writes.
    EXPECT_EQ(f.host->calls(),
              (Calls{"setValue(Test.followChords, true)", "startEditing", "followTrack(uuid-vocal)",
                     "setValue(Common.follow, true)", "endEditing", "setValue(Common.follow, false)",
                     "setValue(Test.followChords, false)"}));
    // Still variation 2, which is row 1.
    EXPECT_EQ(f.rows->selectedIndex.get(), std::optional<std::int64_t>(1));
    f.host->clearCalls();
    f.controller->enableManualMode();
    // Switching on goes through the call for several values, even though the flag is the only
    // entry: the signature is stored already. Switching off, as in the test above, writes a single
    // value.
    EXPECT_EQ(f.host->calls(), (Calls{"setValues({Common.manualModeEnabled: true})"}));
    EXPECT_TRUE(f.manualSwitch->isOn.get());
    // The row loses its mark though the variation parameter was not touched; it is the manual mode
    // flag that clears it.
    EXPECT_EQ(f.rows->selectedIndex.get(), std::nullopt);
}

TEST(FollowPopover, TheMenuShowsTheFollowedTrackOrOff) {
    FollowPopover f;
    f.setUp();
    EXPECT_EQ(f.menu->label.get(), "Off");
    EXPECT_EQ(f.menu->selectedUUID.get(), "");
    EXPECT_FALSE(f.chordsSwitch->isOn.get()) << "no Bool value: the switch stays as it was";

    f.controller->followTrack("uuid-vocal");
    EXPECT_TRUE(f.menu->isFollowingTrack.get());
    EXPECT_EQ(f.menu->label.get(), "Lead Vocal");
    EXPECT_EQ(f.menu->selectedUUID.get(), "uuid-vocal");

    f.controller->followTrack("uuid-unnamed");
    // The menu tells an empty name from no track at all, while the button shows "Off" for both.
    EXPECT_EQ(f.menu->label.get(), "") << "an empty label is shown empty in the menu";

    f.controller->stopFollowing();
    EXPECT_FALSE(f.menu->isFollowingTrack.get());
    EXPECT_EQ(f.menu->label.get(), "Off");
    // Stopping clears the flag and not the identifier, so the menu can read "Off" while it still
    // remembers the last track.
    EXPECT_EQ(f.menu->selectedUUID.get(), "uuid-unnamed");

    // A host with no followed track keeps the last identifier.
    f.presenter->followedTrackDidChange(std::nullopt, std::nullopt);
    EXPECT_EQ(f.menu->selectedUUID.get(), "uuid-unnamed");
}

} // namespace
