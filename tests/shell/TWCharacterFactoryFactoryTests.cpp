/*
 * Exercises the factory factory's requests for drummers, basses, piano, pad player and synths, and
 * the common step for synths called on its own. The tests look at which pieces come back, the
 * order in which they register with the dispatcher, when stored values reach the controls, and
 * what stays alive afterwards. Each test works on a SwitchFixture of its own, whose host,
 * dispatcher and factory factory act together, so logs and stored values do not carry over. The
 * helpers flatten factories and parameter tables into id lists, which lets a failed comparison
 * print the ids themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "editors/bass_keys_pads/pad_player/TWPadPlayerEditorFactoryMain.hpp"
#include "editors/drummers/acoustic/TWAcousticDrummerEditorFactoryV2.hpp"
#include "editors/synths/lfo/TWSynthEditorFactoryLFO.hpp"
#include "manual_pattern/TWManualModeFactory.hpp"
#include "performer/TWDemoStringParameter.hpp"
#include "performer/TWSynthChordStabsParameterIDs.hpp"
#include "shell/CharacterFactoriesTestSupport.hpp"

namespace {

using namespace shell_test;
using Strings = std::vector<std::string>;
using Property = ZRTonewrightCore::TWParameterProperty;

// Ids stay in row order, so comparing with listedIDs checks the order of the rows as well as their
// presence.
Strings demoIDs(const TWCharacterDemoEditorFactory& factory) {
    Strings ids;
    for (const auto& control : factory.parameterControls()) ids.push_back(control.id);
    return ids;
}

// The expected side of that comparison, read straight from the parameter table. The first half of
// each entry is the id.
Strings listedIDs(TWCharacterDemoParameters demo) {
    Strings ids;
    for (const auto& entry : demoParameterList(demo)) ids.push_back(entry.first);
    return ids;
}

// The lane parameters of the manual page's first page, in lane order.
Strings laneIDs(TWManualModeFactory& factory) {
    // A manual page without objects or without pages gives an empty list. The callers expect
    // exactly one id, so that case fails as a readable mismatch instead of calling front() on an
    // empty vector.
    Strings ids;
    const auto& objects = factory.manualModeCoordinator()->objects();
    if (!objects || objects->pageObjects.empty()) return ids;
    for (const auto& lane : objects->pageObjects.front().lanes) {
        // A lane may answer for several ids. They are appended one after another, so the result
        // can be longer than the number of lanes.
        for (const auto& id : lane.first.laneInteractor->supportedValueDidChangeParameterIDs()) ids.push_back(id);
    }
    return ids;
}

// Calls the common step directly, not through a request for one kind, so the dispatcher's log
// holds what this step did and nothing an editor's own controls would add.
TEST(TWCharacterFactoryFactory, TheSynthCommonStepBuildsItsPiecesInOrderAndLeavesTheRefreshToTheCaller) {
    struct CommonCase {
        const char* name;
        TWCharacterCommonParameterIDs preset;
        TWCharacterDemoParameters demo;
    };
    namespace ChordStabs = TWParameterIDs::SynthChordStabs;
    // The two cases differ in both preset and demo page, which shows that the step uses its
    // arguments and not fixed choices.
    const std::vector<CommonCase> cases{
        {"chord stabs preset", ChordStabs::commonParameterIDs(), TWCharacterDemoParameters::synthChordStabs},
        {"another preset and page", TWCharacterCommonParameterIDs::electricBass(), TWCharacterDemoParameters::synthStepBass},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchFixture f;
        const auto common = f.factoryFactory->makeSynthCommonFactories(c.preset, c.demo, {"manualPattern"});

        ASSERT_NE(common.commonFactory, nullptr);
        EXPECT_EQ(common.commonFactory->parameterIDs(), c.preset);
        // Compares pointers: the view factory must wrap the very common factory that is returned
        // beside it, not a second one with equal ids.
        EXPECT_EQ(common.commonViewFactory.factory, common.commonFactory);
        ASSERT_NE(common.demoViewFactory.factory, nullptr);
        EXPECT_EQ(demoIDs(*common.demoViewFactory.factory), listedIDs(c.demo));
        ASSERT_NE(common.manualModeFactory, nullptr);
        EXPECT_EQ(laneIDs(*common.manualModeFactory), Strings{"manualPattern"});
        ASSERT_NE(common.lfoViewFactory.factory, nullptr);
        EXPECT_EQ(common.lfoViewFactory.factory->datasource(), f.host);

        // Common controls, then the generic page's rows, then the LFO page; no refresh yet.
        const auto& log = f.dispatcher->log;
        // The common controls fill log entries 0 to 11 and the generic page's rows the next
        // demoCount, so the LFO page starts at index 12 + demoCount. With 5 rows, that would be
        // index 17.
        const auto demoCount = demoParameterList(c.demo).size();
        EXPECT_EQ(std::count(log.begin(), log.end(), "allValues"), 0);
        // Strictly greater, because the entry at index 12 + demoCount is read below and has to
        // exist.
        ASSERT_GT(log.size(), 12 + demoCount);
        EXPECT_EQ(log.front(), "register " + c.preset.complexity);
        EXPECT_EQ(log[11], "register " + c.preset.humanize) << "the common controls' last";
        const auto& phaseIDs = common.lfoViewFactory.factory->phaseScrubberInteractor()->supportedValueDidChangeParameterIDs();
        // Guards the dereference of begin() on the next line.
        ASSERT_FALSE(phaseIDs.empty());
        EXPECT_EQ(log[12 + demoCount], "register " + *phaseIDs.begin());
    }
}

// A request ends in a refresh that is not limited to its own controls. The second request is for
// another kind, yet it updates a slider made by the first.
TEST(TWCharacterFactoryFactory, TheRefreshReachesTheNewControlsAndEveryLiveEarlierOne) {
    SwitchFixture f;
    const auto& intensity = TWCharacterCommonParameterIDs::electronicDrummerV2().intensity;
    // Stored before anything is built, so the first request's own refresh has to bring 0.25 into
    // the slider.
    f.host->store(intensity, 0.25);
    // Held to the end of the test, so the earlier controls are still alive when the second request
    // refreshes.
    auto first = f.factoryFactory->makeElectronicDrummerFactories();
    const auto firstIntensity = first.second.commonFactory->intensitySliderViewModel();
    EXPECT_EQ(firstIntensity->value.get(), 0.25);

    // Stored without an announcement: only the next request's refresh carries it.
    f.host->store(intensity, 0.75);
    const auto second = f.factoryFactory->makeElectricBassFactories();
    EXPECT_EQ(firstIntensity->value.get(), 0.75);
}

// Both results stay alive through the comparisons. Otherwise a freed address could be used again,
// and a new object could look like the old one.
TEST(TWCharacterFactoryFactory, RequestsForOneKindMakeNewObjectsEveryTime) {
    SwitchFixture f;
    const auto first = f.factoryFactory->makeAcousticPianoFactories();
    const auto second = f.factoryFactory->makeAcousticPianoFactories();
    EXPECT_NE(first.first, second.first);
    EXPECT_NE(first.second.commonViewFactory.factory, second.second.commonViewFactory.factory);
    EXPECT_NE(first.second.demoViewFactory.factory, second.second.demoViewFactory.factory);
    EXPECT_NE(first.second.manualModeFactory, second.second.manualModeFactory);
}

// Weak pointers watch the pieces without owning them, so they can tell whether anyone else still
// does.
TEST(TWCharacterFactoryFactory, KeepsNothingOfWhatItBuilt) {
    SwitchFixture f;
    std::weak_ptr<TWElectronicDrummerEditorFactoryV2> editor;
    std::weak_ptr<TWCharacterCommonEditorFactory> common;
    std::weak_ptr<TWManualModeFactory> manual;
    {
        // The inner scope ends the caller's ownership while the fixture lives on. A strong
        // reference kept by the factory factory, the host or the dispatcher, or a cycle among the
        // pieces, would leave a pointer unexpired below.
        auto made = f.factoryFactory->makeElectronicDrummerFactories();
        editor = made.first;
        common = made.second.commonFactory;
        manual = made.second.manualModeFactory;
    }
    EXPECT_TRUE(editor.expired());
    EXPECT_TRUE(common.expired());
    EXPECT_TRUE(manual.expired());
}

TEST(TWCharacterFactoryFactory, TheAccessibilityFormatterIsOneWholePercentFormatterForEveryRequest) {
    SwitchFixture f;
    const auto formatter = f.factoryFactory->accessibilityFormatter();
    ASSERT_NE(formatter, nullptr);
    EXPECT_EQ(formatter->numberStyle(), base::NumberFormatterStyle::percent);
    // 0.256 is 25.6 percent, which rounds to 26 with no decimals shown.
    EXPECT_EQ(formatter->string(0.256), "26%");
    const auto drummer = f.factoryFactory->makeAcousticDrummerFactories();
    const auto pad = f.factoryFactory->makePadPlayerFactories();
    // These comparisons are of pointers, so the editors, the main page and the common views have
    // to share the one formatter and not hold equal copies.
    EXPECT_EQ(drummer.first->accessibilityFormatter(), formatter);
    EXPECT_EQ(drummer.second.commonViewFactory.factory->accessibilityFormatter(), formatter);
    EXPECT_EQ(pad.second.mainFactory.factory->accessibilityFormatter(), formatter);
    EXPECT_EQ(pad.second.commonViewFactory.factory->accessibilityFormatter(), formatter);
}

// The generic page's pattern row and the manual page are two views of one host parameter: a pattern
// set on either is the pattern the other shows.
TEST(TWCharacterFactoryFactory, EachSynthsGenericPageShowsThePatternItsManualPageEdits) {
    struct Pages {
        std::shared_ptr<TWCharacterDemoEditorFactory> generic;
        std::shared_ptr<TWManualModeFactory> manual;
    };
    struct SynthCase {
        const char* name;
        std::function<Pages(TWCharacterFactoryFactory&)> make;
    };
    // Generic, so it takes any result whose second half has both factories, whatever the type of
    // its first. The copied pointers keep the two pages alive once the rest of the result is gone.
    const auto pagesOf = [](const auto& made) { return Pages{made.second.demoViewFactory.factory, made.second.manualModeFactory}; };
    const std::vector<SynthCase> cases{
        {"step bass", [&](TWCharacterFactoryFactory& ff) { return pagesOf(ff.makeSynthStepBassFactories()); }},
        {"sub bass", [&](TWCharacterFactoryFactory& ff) { return pagesOf(ff.makeSynthSubBassFactories()); }},
        {"chord stabs", [&](TWCharacterFactoryFactory& ff) { return pagesOf(ff.makeSynthChordStabsFactories()); }},
        {"modulated pad", [&](TWCharacterFactoryFactory& ff) { return pagesOf(ff.makeSynthModulatedPadFactories()); }},
    };
    // One lane id serves all four synths, so each generic page and each manual page must resolve
    // to this same parameter.
    const std::string lane(TWParameterIDs::SynthBassCommon::manualModeIDs[0]);
    const std::string pattern = "x...x...x...x...";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwitchFixture f;
        // Declared and stored before the factories are made, so the pattern is already there for
        // the request to pick up.
        f.host->declareParameter(lane, Property{Property::String{""}});
        f.host->store(lane, pattern);
        const auto pages = c.make(*f.factoryFactory);
        ASSERT_NE(pages.manual, nullptr);
        ASSERT_EQ(laneIDs(*pages.manual), Strings{lane});

        const auto& rows = pages.generic->parameterControls();
        // Searched by label and not by id, so that the id can be checked separately afterwards.
        const auto row = std::find_if(rows.begin(), rows.end(), [](const auto& control) { return control.label == "manualPattern"; });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->id, lane);
        // get_if gives null when the row holds another kind of control, so a wrong type fails the
        // assertion below instead of throwing.
        const auto* text = std::get_if<std::shared_ptr<TWDemoStringParameterViewModel>>(&row->control);
        ASSERT_NE(text, nullptr) << "a row the page cannot show";
        EXPECT_EQ((*text)->value.get(), pattern);
    }
}

} // namespace
