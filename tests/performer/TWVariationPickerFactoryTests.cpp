/*
 * Builds picker bundles over a sample host and checks their wiring from the outside. A test takes
 * a bundle from the factory, registers its receivers with the dispatcher, stores values in the
 * host and calls setUp, after which the view models must hold what the host holds. Writes made
 * through the popover controller travel the other way and come back to the same view models.
 * Further tests fix the order and the parameter IDs of the receivers, the independence of separate
 * bundles and their release.
 */
#include "performer/TWVariationPickerFactory.hpp"

#include <set>
#include <typeindex>

#include <gtest/gtest.h>

#include "PerformerTestSupport.hpp"
#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWGenericValueUpdateInteractor.hpp"
#include "core/TWCharacterIDs.hpp"
#include "core/TWParameterIDs.hpp"
#include "manual_pattern/TWManualModeEditorInteractor.hpp"
#include "performer/TWVariationFollowPresenters.hpp"

namespace {

using namespace ZRTonewrightUI;
using binding_test::Calls;
using performer_test::numberedPatterns;
using performer_test::patternListValue;
namespace Common = ZRTonewrightCore::TWParameterIDs::Common;

constexpr const char* variationParameter = "Test.variation";
constexpr const char* patternsKey = "Test.variationPatterns";
constexpr const char* followChordsKey = "Test.followChords";

// The string constructor that takes a string_view is explicit, so the ID constants need this
// conversion wherever a std::string is expected.
std::string id(std::string_view parameterID) { return std::string(parameterID); }

// One lane whose enabled state is read from a single boolean parameter, so the expected lane list
// in these tests has one entry.
TWVariation::PickerPatternLaneEnabledConfiguration oneLane(const std::shared_ptr<TonewrightUIDatasource>& host) {
    return TWVariation::PickerPatternLaneEnabledConfiguration::perLane({"Test.laneOn"}, host);
}

struct Factory : binding_test::HostedBinding {
    Factory() {
        // The minimum of 1 is what turns host values into list indexes: value 2 selects index 1.
        host->setRange(variationParameter, TWValueRange{1.0, std::nullopt, std::nullopt, std::nullopt});
        host->setCharacterValues(base::AnyValue::Dictionary{{patternsKey, patternListValue(numberedPatterns(5))}});
        host->store(id(Common::manualModeNominator), std::int64_t{4});
        host->store(id(Common::manualModeDenominator), std::int64_t{4});
    }
    void registerAll(const std::vector<std::shared_ptr<TWMessageReceiver>>& receivers) {
        // Registration alone delivers no stored values in these tests. They store first and then
        // call setUp, which brings the receivers up to date.
        for (const auto& receiver : receivers) dispatcher->register_(receiver);
    }
    // Initialized after the base class, which supplies the host, but before the constructor body
    // runs. The factory therefore exists before the range and the patterns are set, while the
    // bundles are made afterwards.
    TWVariation::PickerFactory factory{host};
    const TWVariation::FollowPickerParameterKeys keys{variationParameter, patternsKey, followChordsKey};
};

// Collects bare addresses in a set, so an object used in two places counts once. For a plain
// bundle that is three view models, the popover interactor and two receivers, six in total.
std::set<const void*> objectsOf(const TWVariation::Picker& picker) {
    std::set<const void*> objects{picker.labelViewModel.get(), picker.patternViewModel.get(),
                                  picker.popoverVariationsViewModel.get(), picker.popoverInteractor.get()};
    for (const auto& receiver : picker.interactors) objects.insert(receiver.get());
    return objects;
}

TEST(VariationPickerFactory, EveryCallBuildsItsOwnObjects) {
    Factory f;
    // Both bundles stay alive, so no address can be reused.
    const auto one = f.factory.makePicker(variationParameter, patternsKey, oneLane(f.host));
    const auto other = f.factory.makePicker(variationParameter, patternsKey, oneLane(f.host));
    const auto first = objectsOf(one);
    const auto second = objectsOf(other);
    ASSERT_EQ(first.size(), 6u) << "a plain bundle holds six distinct objects";
    std::set<const void*> both = first;
    both.insert(second.begin(), second.end());
    // Six and six with no overlap. A view model or receiver shared between the bundles would bring
    // the union below twelve.
    EXPECT_EQ(both.size(), 12u);

    const auto a = f.factory.makeFollowPicker(f.keys, oneLane(f.host));
    const auto b = f.factory.makeFollowPicker(f.keys, oneLane(f.host));
    // Indexing the second list by the first one's size relies on both calls having had the same
    // arguments and so giving lists of equal length.
    for (std::size_t i = 0; i < a.interactors.size(); ++i) EXPECT_NE(a.interactors[i], b.interactors[i]) << i;
    EXPECT_NE(a.popoverController, b.popoverController);
    EXPECT_NE(a.popoverFollowTrackViewModel, b.popoverFollowTrackViewModel);
}

TEST(VariationPickerFactory, AReleasedFollowBundleLeavesNothingAliveAndDeaf) {
    Factory f;
    // Weak pointers watch the receivers without keeping them alive, so whatever still owns one
    // after the inner scope would show up as not expired.
    std::vector<std::weak_ptr<TWMessageReceiver>> receivers;
    std::weak_ptr<TWVariation::LabelGlyphViewModel> label;
    {
        auto picker = f.factory.makeFollowPicker(f.keys, oneLane(f.host));
        // The receivers are registered before the bundle goes away, and the dispatcher lives on in
        // the fixture. Their expiry thus also shows that registration does not own them.
        f.registerAll(picker.interactors);
        receivers.assign(picker.interactors.begin(), picker.interactors.end());
        label = picker.labelViewModel;
    }
    for (std::size_t i = 0; i < receivers.size(); ++i) EXPECT_TRUE(receivers[i].expired()) << "receiver " << i;
    EXPECT_TRUE(label.expired());
    // The host's publishers outlive the bundle; their events now reach nothing.
    f.host->sendFollowTracksDidChange();
    f.host->sendRegionSelectionDidChange();
    f.setUp();
}

TEST(VariationPickerFactory, PlainBundleHasTwoReceiversAndASeparatePopoverInteractor) {
    Factory f;
    const auto picker = f.factory.makePicker(variationParameter, patternsKey, oneLane(f.host));
    ASSERT_EQ(picker.interactors.size(), 2u);
    EXPECT_TRUE(std::dynamic_pointer_cast<TWVariation::PickerButtonInteractor>(picker.interactors[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<TWVariation::PickerPatternLaneEnabledInteractor>(picker.interactors[1]));
    EXPECT_EQ(picker.interactors[1]->supportedValueDidChangeParameterIDs(), (TWParameterIDSet{"Test.laneOn"}));
    ASSERT_TRUE(picker.popoverInteractor);
    EXPECT_EQ(picker.popoverInteractor->supportedValueDidChangeParameterIDs(), (TWParameterIDSet{variationParameter}));

    f.registerAll(picker.interactors);
    // The popover interactor is not in the receiver list, so it has to be registered by itself.
    // Without this line the popover's list and selection would stay unfilled.
    f.dispatcher->register_(picker.popoverInteractor);
    // Value 2 with a minimum of 1 is index 1. The label shows the value, the button takes the
    // second pattern and the popover selects index 1.
    f.host->store(variationParameter, std::int64_t{2});
    f.host->store("Test.laneOn", true);
    f.setUp();
    EXPECT_EQ(picker.labelViewModel->label.get(), "2");
    EXPECT_EQ(picker.patternViewModel->variationPattern.get(), (std::vector<std::string>{".x"}));
    EXPECT_EQ(picker.patternViewModel->laneEnabledState.get(), (std::vector<bool>{true}));
    EXPECT_EQ(picker.popoverVariationsViewModel->variations.get().size(), 5u);
    EXPECT_EQ(picker.popoverVariationsViewModel->selectedIndex.get(), std::optional<std::int64_t>(1));
}

TEST(VariationPickerFactory, FollowBundleListsItsElevenReceiversInOrder) {
    Factory f;
    const auto picker = f.factory.makeFollowPicker(f.keys, oneLane(f.host));
    using ButtonPresenter = TWVariation::FollowPickerButtonPresenter;
    using PopoverPresenter = TWVariation::FollowPickerPopoverPresenter;
    // The first five entries serve the button and the other six the popover. Where the presenter
    // is a template argument, the type shows which side a receiver belongs to. The follow menu
    // interactor appears at positions 4 and 9 with the same type and IDs, so this table cannot
    // tell those two apart.
    const std::vector<std::pair<std::type_index, TWParameterIDSet>> expected = {
        {typeid(TWVariation::PickerButtonInteractor), {variationParameter}},
        {typeid(TWVariation::PickerPatternLaneEnabledInteractor), {"Test.laneOn"}},
        {typeid(TWManualModeEnabledToggleInteractor<ButtonPresenter>), {id(Common::manualModeEnabled)}},
        {typeid(TWGenericValueUpdateInteractor<ButtonPresenter, bool>), {followChordsKey}},
        {typeid(TWFollowMenuInteractor), {id(Common::follow), id(Common::followUUID)}},
        {typeid(TWGenericVariationSliderInteractor), {variationParameter}},
        {typeid(TWManualModeEnabledToggleInteractor<PopoverPresenter>), {id(Common::manualModeEnabled)}},
        {typeid(TWManualModeIsFirstUsageInteractor<TWGenericBooleanViewModel>), {id(Common::manualModeEnabled)}},
        {typeid(TWGenericToggleInteractor<PopoverPresenter>), {followChordsKey}},
        {typeid(TWFollowMenuInteractor), {id(Common::follow), id(Common::followUUID)}},
        {typeid(TWFollowElementsVisibilityInteractor), {}},
    };
    ASSERT_EQ(picker.interactors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Bound to a reference so that typeid looks at the object and yields its dynamic type.
        // Applied to the shared pointer it would name the pointer's type for each entry.
        const auto& receiver = *picker.interactors[i];
        EXPECT_EQ(std::type_index(typeid(receiver)), expected[i].first) << "receiver " << i;
        EXPECT_EQ(receiver.supportedValueDidChangeParameterIDs(), expected[i].second) << "receiver " << i;
    }
}

TEST(VariationPickerFactory, FollowBundleFeedsButtonAndPopoverFromTheHost) {
    Factory f;
    f.host->setFollowTracks({{"Lead Vocal", "uuid-vocal"}, {"Keys", "uuid-keys"}});
    const auto picker = f.factory.makeFollowPicker(f.keys, oneLane(f.host));
    f.registerAll(picker.interactors);
    f.host->store(variationParameter, std::int64_t{3});
    f.host->store(followChordsKey, true);
    // Manual mode outranks the stored variation: the button shows the pencil glyph and the popover
    // selects no row, although the host holds variation 3.
    f.host->store(id(Common::manualModeEnabled), true);
    f.host->setHidesFollowElements(true);
    f.setUp();

    EXPECT_EQ(picker.labelViewModel->glyph.get(), "pencil");
    // No track is followed yet, so the text names the chord rhythm alone. The track name is
    // appended after followTrack below.
    EXPECT_EQ(picker.followLabelViewModel->followString.get(), std::optional<std::string>("Follow: Chord Rhythm"));
    EXPECT_TRUE(picker.popoverManualModeViewModel->isOn.get());
    EXPECT_FALSE(picker.popoverManualModeIsFirstUsageViewModel->isOn.get());
    EXPECT_TRUE(picker.popoverFollowChordsViewModel->isOn.get());
    EXPECT_FALSE(picker.popoverFollowTrackAllowedViewModel->shouldDisplayFollowElements.get());
    EXPECT_EQ(picker.popoverVariationsViewModel->selectedIndex.get(), std::nullopt);
    EXPECT_EQ(picker.popoverFollowTrackViewModel->followTracksProvider(),
              (std::vector<TWFollowTrackData>{{"Lead Vocal", "uuid-vocal"}, {"Keys", "uuid-keys"}}));

    picker.popoverController->followTrack("uuid-keys");
    picker.popoverController->selectVariation(5);
    // The order of the calls is part of the check. Following a track is wrapped in an edit
    // bracket, while choosing a variation writes the number first, then switches manual mode off,
    // and has no bracket.
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "followTrack(uuid-keys)", "setValue(Common.follow, true)",
                                      "endEditing", "setValue(Test.variation, 5)",
                                      "setValue(Common.manualModeEnabled, false)"}));
    // There is no second setUp, so these values arrived because the controller's writes were sent
    // back through the registered receivers. Variation 5 becomes index 4.
    EXPECT_EQ(picker.labelViewModel->label.get(), "5");
    EXPECT_EQ(picker.followLabelViewModel->followString.get(),
              std::optional<std::string>("Follow: Chord Rhythm / Keys"));
    EXPECT_EQ(picker.popoverVariationsViewModel->selectedIndex.get(), std::optional<std::int64_t>(4));
    EXPECT_EQ(picker.popoverFollowTrackViewModel->label.get(), "Keys");
}

TEST(VariationPickerFactory, AcousticDrummerSystemsPickerFollowsTheKitPieceInFocus) {
    Factory f;
    const auto picker = f.factory.makeAcousticDrummerSystemsPicker();
    ASSERT_EQ(picker.interactors.size(), 2u);
    // The variation shown depends on the focused kit piece as well as on three variation
    // parameters, so a change to one of the four must wake both the button and the popover.
    const TWParameterIDSet triggers{"kitpieceFocus", "systemVariation1", "systemVariation2", "systemVariation3"};
    EXPECT_EQ(picker.interactors[0]->supportedValueDidChangeParameterIDs(), triggers);
    EXPECT_EQ(picker.popoverInteractor->supportedValueDidChangeParameterIDs(), triggers);
    EXPECT_EQ(picker.interactors[1]->supportedValueDidChangeParameterIDs(), (TWParameterIDSet{"systemsEnabled"}));

    f.registerAll(picker.interactors);
    f.host->store("systemsEnabled", true);
    f.setUp();
    EXPECT_EQ(picker.patternViewModel->laneEnabledState.get(), (std::vector<bool>{true}));
}

TEST(VariationPickerFactory, FollowKeySetsNameEachPlayersParameters) {
    namespace Characters = ZRTonewrightCore::TWCharacterIDs;
    using Keys = TWVariation::FollowPickerParameterKeys;
    // Each pair sets a ready-made key set against its three names in the order variation,
    // patterns, follow chords. The fields are plain strings, so two swapped names would still
    // compile, and this table catches that.
    const std::vector<std::pair<Keys, Keys>> cases = {
        {Keys::acousticDrummerV2(),
         {"accentVariation", id(Characters::AcousticDrummerV2::accentVariationPatterns), "accentsFromChords"}},
        {Keys::electronicDrummerV2(),
         {"accentVariation", id(Characters::ElectronicDrummerV2::accentVariationPatterns), "accentsFromChords"}},
        {Keys::electricBass(), {"variation", id(Characters::ElectricBassV2::variationPatterns), "accentsFromChords"}},
        {Keys::acousticPiano(), {"variation", id(Characters::AcousticPianoV2::variationPatterns), "accentsFromChords"}},
        {Keys::synth(),
         {id(ZRTonewrightCore::TWParameterIDs::SynthCommon::variation), id(Characters::SynthCommon::variationPatterns),
          id(ZRTonewrightCore::TWParameterIDs::SynthCommon::accentsFromChords)}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual.parameterID, expected.parameterID);
        EXPECT_EQ(actual.patternsKey, expected.patternsKey);
        EXPECT_EQ(actual.followChordsKey, expected.followChordsKey);
    }
    // Comparing addresses proves that both calls return the same object, which equal contents
    // would not.
    EXPECT_EQ(&Keys::synth(), &Keys::synth()) << "built once and kept";
}

} // namespace
