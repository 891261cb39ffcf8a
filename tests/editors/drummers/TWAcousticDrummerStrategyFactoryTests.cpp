/*
 * Checks the strategy that reads a brush type from the host's character values and turns it into a
 * toggle label, a hint card and the snare menu's fourth item. Each test builds the strategy on a
 * HostedBinding's host, sets character values there and reads the results back through labels().
 * The strategy is queried live, so values set after its construction must show at the next read.
 * The last test covers the right-hand articulation menu, whose model takes its index and title
 * from the host's kit-piece focus.
 */
#include "editors/drummers/acoustic/TWAcousticDrummerStrategyFactory.hpp"

#include <gtest/gtest.h>

#include "binding/BindingTestSupport.hpp"

namespace {

using namespace binding_test;
using Labels = std::vector<std::string>;

const std::string kBrushType = "AcousticDrummerV2.brushType";

// Reduces a menu to its labels so that it compares with a plain list. On the way it checks that no
// item carries a short label or a hint card; those checks do not stop the loop, so the list is
// still complete when one fails.
Labels labels(const std::vector<TWMenuPickerItem>& items) {
    Labels made;
    for (const auto& item : items) {
        EXPECT_FALSE(item.shortLabel);
        EXPECT_EQ(item.hintcardIdentifier, "");
        made.push_back(item.label);
    }
    return made;
}

TEST(TWAcousticDrummerStrategyFactory, TheBrushTypeChoosesTheToggleAndTheSnaresFourthArticulation) {
    struct Case {
        const char* name;
        std::optional<base::AnyValue> brushType;
        std::string label, hintcardID;
        bool known;
        std::string fourthSnareItem;
    };
    // The match is exact: "brushes" in lower case, the integer 1 and a missing value all count as
    // unknown. An unknown type gives empty toggle texts but keeps the snare menu at five items,
    // with "Side Stick" as the fourth, just as for Rods.
    const Case cases[] = {
        {"rods", std::string("Rods"), "Brush Taps", "BDE_093_BrushTapsSwitch", true, "Side Stick"},
        {"brushes", std::string("Brushes"), "Brush Sweep", "BDE_094_BrushSweepsSwitch", true, "Sweep Accent"},
        {"another case", std::string("brushes"), "", "", false, "Side Stick"},
        {"not text", 1, "", "", false, "Side Stick"},
        {"no value", std::nullopt, "", "", false, "Side Stick"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostedBinding f;
        base::AnyValue::Dictionary values;
        // An absent optional leaves the key out of the dictionary altogether, which is a different
        // case from a key holding a value of the wrong type.
        if (c.brushType) values.emplace(kBrushType, *c.brushType);
        f.host->setCharacterValues(values);
        const TWAcousticDrummerStrategyFactory strategy{f.host};
        EXPECT_EQ(strategy.brushArticulationLabel(), c.label);
        EXPECT_EQ(strategy.brushArticulationHintcardID(), c.hintcardID);
        EXPECT_EQ(strategy.isBrushTypeKnown(), c.known);
        EXPECT_EQ(labels(strategy.snareArticulationItems()), (Labels{"Automatic", "Center", "Rim Shot", c.fourthSnareItem, "Tom"}));
    }
}

TEST(TWAcousticDrummerStrategyFactory, FollowsTheCurrentCharacterAtEveryRead) {
    HostedBinding f;
    const TWAcousticDrummerStrategyFactory strategy{f.host};
    EXPECT_FALSE(strategy.isBrushTypeKnown()) << "no character values at all";
    f.host->setCharacterValues(base::AnyValue::Dictionary{{kBrushType, std::string("Brushes")}});
    // Index 3 is the fourth item, the one place where the snare menu depends on the brush type.
    EXPECT_EQ(labels(strategy.snareArticulationItems()).at(3), "Sweep Accent");
    f.host->setCharacterValues(base::AnyValue::Dictionary{{kBrushType, std::string("Rods")}});
    EXPECT_EQ(labels(strategy.snareArticulationItems()).at(3), "Side Stick");
}

TEST(TWAcousticDrummerStrategyFactory, TheOtherMenusListTheirItemsWhateverTheCharacter) {
    HostedBinding f;
    f.host->setCharacterValues(base::AnyValue::Dictionary{{kBrushType, std::string("Brushes")}});
    const TWAcousticDrummerStrategyFactory strategy{f.host};
    EXPECT_EQ(labels(strategy.percInstrumentItems()),
              (Labels{"Off", "Tambourine 1", "Tambourine 2", "Tambourine 3", "Shaker 1", "Shaker 2", "Shaker 3", "Claps 1", "Claps 2", "Claps 3"}));
    EXPECT_EQ(labels(strategy.hiHatArticulationItems()), (Labels{"Automatic", "Closed", "Half-Closed", "Half-Open", "Open", "Wide Open"}));
    EXPECT_EQ(labels(strategy.tomsArticulationItems()), (Labels{"Automatic", "Tom Low", "Tom Mid", "Tom High"}));
    EXPECT_EQ(labels(strategy.cymbalsArticulationItems()),
              (Labels{"Automatic", "Ride", "Ride Bell", "Ride Crashed", "Crash 1", "Crash 2"}));
}

TEST(TWAcousticDrummerRightHandArticulationMenu, IsTitledByTheFocusedKitPieceAndKeepsItsTitleOutsideThem) {
    HostedBinding f;
    f.host->declareParameter("kitpieceFocus", {TWParameterProperty::Integer{1, 3, 1}});
    f.host->store("kitpieceFocus", 1);
    const auto model = TWDynamicMenuViewModel::make();
    const auto interactor = f.registered(makeAcousticDrummerRightHandArticulationInteractor(f.host, model));
    // The interactor is registered by now, but setUp() has not run, so the model must still be
    // blank.
    EXPECT_EQ(model->label.get(), "") << "untitled before the first refresh";
    f.setUp();
    struct Step {
        std::int64_t focus, index;
        std::string label, hintcardID;
    };
    // The index is the focus less one, so focus 4 gives index 3. That is past the three titled
    // pieces, and the title stays "Cymbals" from the step before. Going back to 1 shows that the
    // title still follows afterwards.
    const Step steps[] = {
        {1, 0, "Hi-Hat", "BDE_098_HiHatPopupMenu"},   {2, 1, "Toms", "BDE_099_TomsPopupMenu"},
        {3, 2, "Cymbals", "BDE_104_CymbalsPopupMenu"}, {4, 3, "Cymbals", "BDE_104_CymbalsPopupMenu"},
        {1, 0, "Hi-Hat", "BDE_098_HiHatPopupMenu"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.focus);
        f.host->change("kitpieceFocus", step.focus);
        EXPECT_EQ(model->selectedIndex.get(), step.index);
        EXPECT_EQ(model->label.get(), step.label);
        EXPECT_EQ(model->hintcardID.get(), step.hintcardID);
    }
}

} // namespace
