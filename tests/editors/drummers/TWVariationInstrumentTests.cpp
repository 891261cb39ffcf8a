// The two players' kit-piece tables and the objects that bind each kit piece to the host.
#include "editors/drummers/kit_pieces/TWVariationInstrumentObjectsFactory.hpp"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "editors/drummers/KitPiecesTestSupport.hpp"
#include "editors/drummers/kit_pieces/TWGlyph.hpp"

namespace {

using namespace kit_test;
using I = TWVariationInstrument;

// Each row pairs the accessors of the two tables with one set of expected strings, so the tables
// have to agree with each other as well as with the literals.
TEST(TWVariationInstrument, BothTablesHoldTheNineKitPiecesInGroupsOfThree) {
    struct Row {
        const I& (*electronic)();
        const I& (*percussion)();
        // The four strings are the key into the setup dictionary, the enabled parameter, and the
        // parameters for the lower and upper ends of the range.
        I expected;
    };
    const Row rows[] = {
        {&I::electronicDrummerA1, &I::percussionA1, {"0", "a1Enabled", "a1CompEditorMin", "a1CompEditorMax"}},
        {&I::electronicDrummerA2, &I::percussionA2, {"1", "a2Enabled", "a2CompEditorMin", "a2CompEditorMax"}},
        {&I::electronicDrummerA3, &I::percussionA3, {"2", "a3Enabled", "a3CompEditorMin", "a3CompEditorMax"}},
        {&I::electronicDrummerB1, &I::percussionB1, {"3", "b1Enabled", "b1CompEditorMin", "b1CompEditorMax"}},
        {&I::electronicDrummerB2, &I::percussionB2, {"4", "b2Enabled", "b2CompEditorMin", "b2CompEditorMax"}},
        {&I::electronicDrummerB3, &I::percussionB3, {"5", "b3Enabled", "b3CompEditorMin", "b3CompEditorMax"}},
        {&I::electronicDrummerC1, &I::percussionC1, {"6", "c1Enabled", "c1CompEditorMin", "c1CompEditorMax"}},
        {&I::electronicDrummerC2, &I::percussionC2, {"7", "c2Enabled", "c2CompEditorMin", "c2CompEditorMax"}},
        {&I::electronicDrummerC3, &I::percussionC3, {"8", "c3Enabled", "c3CompEditorMin", "c3CompEditorMax"}},
    };
    // Filled in row order, these lists later check the order of the complete tables and not just
    // their contents.
    std::vector<I> electronic, percussion;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected.muteButtonSetupID);
        EXPECT_EQ(row.electronic(), row.expected);
        EXPECT_EQ(row.percussion(), row.expected);
        EXPECT_EQ(row.electronic().id(), row.percussion().id()) << "equal strings, equal identity";
        electronic.push_back(row.electronic());
        percussion.push_back(row.percussion());
    }
    EXPECT_EQ(I::electronicDrummerAll(), electronic);
    EXPECT_EQ(I::percussionAll(), percussion);
    // The number is the index of the group's first piece in the full list: group B starts at 3 and
    // so covers indices 3, 4 and 5.
    const std::pair<const std::vector<I>& (*)(), std::size_t> groups[] = {
        {&I::electronicDrummerGroupA, 0}, {&I::electronicDrummerGroupB, 3}, {&I::electronicDrummerGroupC, 6},
        {&I::percussionGroupA, 0},        {&I::percussionGroupB, 3},        {&I::percussionGroupC, 6}};
    // Percussion groups can be compared with slices of the electronic list because the loop above
    // has already required equal values in both.
    for (const auto& [group, first] : groups)
        EXPECT_EQ(group(), std::vector<I>(electronic.begin() + first, electronic.begin() + first + 3));
    // A set drops duplicates, so a size of 9 means no two pieces share an id.
    std::set<std::size_t> ids;
    for (const auto& piece : electronic) ids.insert(piece.id());
    EXPECT_EQ(ids.size(), 9u) << "each kit piece keys its own view";
}

TEST(TWVariationInstrument, ADifferenceInAnyOneStringMakesAnotherInstrument) {
    const I& a1 = I::electronicDrummerA1();
    // Pointers to members let one loop alter each string in turn, for example a1Enabled to
    // a1Enabledx.
    for (auto field : {&I::muteButtonSetupID, &I::isEnabledParameterID, &I::complexityRangeMinParameterID,
                       &I::complexityRangeMaxParameterID}) {
        // A copy is altered because the accessor returns a reference to the shared instrument.
        I other = a1;
        other.*field += "x";
        EXPECT_NE(other, a1);
        EXPECT_NE(other.id(), a1.id());
    }
}

// Joins the host and dispatcher of the base region to a factory for the nine electronic pieces.
// Construction registers the interactors but doesn't load values, so tests that read view models
// call refresh first.
struct Objects : KitRegion {
    Objects() {
        objects = TWVariationInstrumentObjectsFactory::make(host, dispatcher, I::electronicDrummerAll(),
                                                            factoryFactory->accessibilityFormatter());
    }
    void refresh() {
        // The appearance interactor isn't among the receivers registered with the dispatcher, so
        // dispatching values alone would leave glyphs and visibility as they were.
        objects->muteButtonAppearanceInteractor()->update();
        dispatcher->dispatchAllValuesDidChange();
    }
    // The lane is an unchecked index into the electronic list and must be below 9; lane 0 is a1
    // and lane 4 is b2.
    TWVariationInstrumentObjectsFactory::Element element(std::size_t lane) const {
        return objects->element(I::electronicDrummerAll()[lane]);
    }
    std::shared_ptr<TWVariationInstrumentObjectsFactory> objects;
};

TEST(TWVariationInstrumentObjectsFactory, RegistersTheMuteInteractorsThenTheRangeInteractorsInListOrder) {
    Objects o;
    // Raw pointers compare identity, so the dispatcher must hold these very objects, the nine mute
    // interactors ahead of the nine range interactors.
    std::vector<const TWMessageReceiver*> expected;
    for (const auto& interactor : o.objects->muteButtonInteractors()) expected.push_back(interactor.get());
    for (const auto& interactor : o.objects->rangeSliderInteractors()) expected.push_back(interactor.get());
    EXPECT_EQ(o.dispatcher->order, expected);
    EXPECT_EQ(expected.size(), 18u);
}

TEST(TWVariationInstrumentObjectsFactory, EachElementBindsItsKitPieceToTheHost) {
    Objects o;
    o.refresh();
    for (std::size_t lane = 0; lane < 9; ++lane) {
        const std::string name = kLanes[lane];
        SCOPED_TRACE(name);
        const auto element = o.element(lane);
        EXPECT_EQ(element.isEnabledParameterID, name + "Enabled");
        // The button's state is true when the piece is enabled; b2 is the one piece the host
        // starts with switched off.
        EXPECT_EQ(element.muteButtonViewModel->state.get(), name != "b2");
        EXPECT_EQ(element.rangeSliderViewModel->lowerValue.get(), name == "a1" ? 0.25 : 0.5);
        EXPECT_EQ(element.rangeSliderViewModel->upperValue.get(), 0.75);
        EXPECT_EQ(element.rangeSliderViewModel->minimumValueDistance, 0.0) << "the handles may meet";
        EXPECT_TRUE(element.visibilityStateViewModel->isOn.get());
    }
    EXPECT_EQ(o.element(0).rangeSliderViewModel->accessibilityLowerValue, "25%");
    EXPECT_EQ(o.element(0).rangeSliderViewModel->accessibilityUpperValue, "75%");

    // Both the mute button and the range write through the host; nothing changes before it answers.
    o.host->clearCalls();
    // Lane 4 is b2, which is off, so toggling it requests true.
    o.element(4).muteButtonController->toggle();
    const auto& range = o.element(0).rangeSliderViewModel;
    using Action = TWVariationInstrumentObjectsFactory::RangeViewModel::DualSliderAction;
    // Dragging is bracketed by start and end calls to the host, while the mute toggle above sends
    // a single write. The upper boundary selects a1CompEditorMax, and 0.5 stays above the lower
    // value of 0.25.
    range->sliderAction(Action::startEditing(TWDualSliderBoundary::upper));
    range->sliderAction(Action::setValue(0.5, TWDualSliderBoundary::upper));
    range->sliderAction(Action::endEditing(TWDualSliderBoundary::upper));
    EXPECT_EQ(o.host->calls(), (Calls{"setValue(b2Enabled, true)", "startEditing", "setValue(a1CompEditorMax, 0.5)",
                                      "endEditing"}));
}

TEST(TWVariationInstrumentObjectsFactory, ALookupOfAKitPieceNotInTheListGivesTheFirstOnesObjects) {
    Objects o;
    I stranger = I::electronicDrummerB1();
    // Only the enabled parameter differs from b1, so a lookup by setup key alone would still find
    // b1 and fail the next check.
    stranger.isEnabledParameterID = "b1On";
    EXPECT_EQ(o.objects->element(stranger).muteButtonViewModel, o.element(0).muteButtonViewModel);
    // The unmodified piece resolves to index 3, which shows that the fallback to index 0 applies
    // only when nothing matches.
    EXPECT_EQ(o.objects->element(I::electronicDrummerB1()).muteButtonViewModel, o.objects->muteButtonViewModels()[3]);
    EXPECT_THROW(TWVariationInstrumentObjectsFactory(o.host, o.dispatcher, {}, nullptr), std::invalid_argument)
        << "an empty list would leave no first kit piece to fall back to";
}

TEST(TWVariationInstrumentObjectsFactory, TheSetupDecidesWhichKitPiecesShowAndWhatTheyDraw) {
    base::AnyValue::Dictionary kickAndUnknown{{"0", std::string("kick01")}, {"1", std::string("notAGlyph")}};
    base::AnyValue::Dictionary withANumber = fullSetup();
    // Plain insert would keep an entry already stored under that key; this call replaces it with
    // the number.
    withANumber.insert_or_assign("4", base::AnyValue(std::int64_t{3}));
    struct Case {
        const char* name;
        // An empty optional means the host has no setup at all, which is separate from a setup of
        // the wrong type.
        std::optional<base::AnyValue> setup;
        std::vector<bool> visible;
        std::vector<std::string> icons; // of the visible ones, in lane order
    };
    const Case cases[] = {
        {"kick and an unknown glyph", base::AnyValue(kickAndUnknown),
         {true, true, false, false, false, false, false, false, false}, {"Icon_e_kick2", ""}},
        {"the full kit", base::AnyValue(fullSetup()), std::vector<bool>(9, true),
         {"Icon_e_kick2", "Icon_e_snare2", "Icon_e_handclap", "Icon_e_closed", "Icon_e_hihatopen", "Icon_e_shaker",
          "Icon_e_congas", "Icon_e_cowbell", "Icon_e_tambourine"}},
        {"one entry that is no text spoils the whole setup", base::AnyValue(withANumber), std::vector<bool>(9, false), {}},
        {"a setup that is a text", base::AnyValue(std::string("kick01")), std::vector<bool>(9, false), {}},
        {"no setup", std::nullopt, std::vector<bool>(9, false), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps glyphs and visibility from carrying over from the
        // previous one.
        Objects o;
        // The setup must be in place before refresh, which is when the appearance interactor reads
        // it.
        setSetup(*o.host, c.setup);
        o.refresh();
        std::vector<bool> visible;
        std::vector<std::string> icons;
        for (std::size_t lane = 0; lane < 9; ++lane) {
            const auto element = o.element(lane);
            visible.push_back(element.visibilityStateViewModel->isOn.get());
            if (visible.back()) icons.push_back(element.muteButtonViewModel->glyphDescription.iconName);
            else EXPECT_EQ(element.muteButtonViewModel->glyphDescription, TWVariationGlyphDescription::empty());
        }
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(icons, c.icons);
    }
}

TEST(TWVariationInstrumentObjectsFactory, RegionSelectionsReadTheNewSetupWhileTheFactoryLives) {
    Objects o;
    o.refresh();
    EXPECT_EQ(o.element(0).muteButtonViewModel->glyphDescription.accessibilityLabel, "Kick");
    // The new setup holds only key 0, so the first piece changes its glyph and the second, visible
    // until now, has to disappear. No refresh is called: the selection event alone must bring the
    // change.
    setSetup(*o.host, base::AnyValue(base::AnyValue::Dictionary{{"0", std::string("boom")}}));
    o.host->sendRegionSelectionDidChange();
    EXPECT_EQ(o.element(0).muteButtonViewModel->glyphDescription, TWGlyph::boom().glyphDescription());
    EXPECT_FALSE(o.element(1).visibilityStateViewModel->isOn.get());

    // Once the factory is gone, an event reaches nothing (the view model outlives it here).
    const auto kept = o.element(1).visibilityStateViewModel;
    // A weak pointer observes the interactor without prolonging its life, so expiry after the
    // reset proves that no other owner, the host included, keeps it alive.
    std::weak_ptr<TWVariationInstrumentButtonAppearanceInteractor> appearance = o.objects->muteButtonAppearanceInteractor();
    o.objects.reset();
    EXPECT_TRUE(appearance.expired());
    // The full setup would make the second piece visible again, so the kept view model staying
    // false shows that the event had no effect on it.
    setSetup(*o.host, base::AnyValue(fullSetup()));
    o.host->sendRegionSelectionDidChange();
    EXPECT_FALSE(kept->isOn.get());
}

} // namespace
