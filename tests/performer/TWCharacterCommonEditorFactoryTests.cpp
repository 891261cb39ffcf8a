/*
 * Checks that one factory builds the common character controls and binds each to its own
 * parameter. Creating the factory only registers the receivers; ranges and values arrive when
 * setUp() sends the first message for all values, so a test stores what the host should hold
 * before that call. From then on, host changes flow into the view models, and user actions flow
 * through the interactors or slider actions to the host, which logs them. Most tests use
 * CommonFixture for this wiring.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "binding/BindingTestSupport.hpp"
#include "core/TWParameterIDs.hpp"
#include "performer/TWCharacterCommonEditorFactory.hpp"

namespace {

using namespace binding_test;
using Factory = TWCharacterCommonEditorFactory;

// Distinct names, so that a control bound to the wrong field shows.
TWCharacterCommonParameterIDs testIDs() {
    // The values fill the fields by position, so their order has to match the struct. It is also
    // the order in which the receivers are expected to register.
    return {"P.complexity", "P.intensity", "P.swing", "P.swingLock", "P.swingType", "P.fillAmount",
            "P.fillLock",   "P.fillComplexity", "P.feel", "P.speed", "P.dynamics", "P.humanize"};
}

std::shared_ptr<const base::NumberFormatter> percentFormatter() {
    using namespace base;
    // The locale is fixed, so the expected texts do not depend on the machine. Without fraction
    // digits, values such as 50.5 are rounded.
    return NumberFormatter::make(NumberFormatterOptions(NumberFormatterStyle::percent, "en_US").withMaximumFractionDigits(0));
}

// Records which receivers register, in order, by their parameters.
class RecordingDispatcher final : public TWProductionMessageDispatcher {
public:
    // Each receiver is passed on to the real dispatcher after it is noted, so registration still
    // takes effect.
    void register_(const std::shared_ptr<TWMessageReceiver>& receiver) override {
        for (const auto& id : receiver->supportedValueDidChangeParameterIDs()) registered.push_back(id);
        TWProductionMessageDispatcher::register_(receiver);
    }
    std::vector<std::string> registered;
};

// setUp() is left to the tests, because several of them check the state before it or have to fill
// the host first.
struct CommonFixture : HostedBinding {
    CommonFixture() { factory = Factory::make(host, testIDs(), dispatcher, percentFormatter()); }
    std::shared_ptr<Factory> factory;
};

// The first list proves the order and, since each receiver adds its parameters, that none is
// registered twice. The host must see neither a logged call nor a read, so the factory can be made
// before the host has any values.
TEST(TWCharacterCommonEditorFactory, RegistersTwelveReceiversInOrderWithoutCallingTheHost) {
    auto host = std::make_shared<SampleDatasource>();
    auto dispatcher = std::make_shared<RecordingDispatcher>();
    auto factory = Factory::make(host, testIDs(), dispatcher, percentFormatter());
    EXPECT_EQ(dispatcher->registered,
              (std::vector<std::string>{"P.complexity", "P.intensity", "P.swing", "P.swingLock", "P.swingType",
                                        "P.fillAmount", "P.fillLock", "P.fillComplexity", "P.feel", "P.speed",
                                        "P.dynamics", "P.humanize"}));
    EXPECT_EQ(host->calls(), Calls{});
    EXPECT_EQ(host->valueReads(), 0u);
    // Each member exists once.
    EXPECT_EQ(factory->swingSliderInteractor()->viewModel(), factory->swingSliderViewModel());
    EXPECT_EQ(factory->speedMenuInteractor()->viewModel(), factory->speedMenuViewModel());
}

// viewModel picks one slider out of a factory. Being a function, it lets the table be written
// before the factory exists.
struct SliderCase {
    const char* name;
    std::string parameterID;
    std::function<std::shared_ptr<Factory::SliderViewModel>(const Factory&)> viewModel;
};

TEST(TWCharacterCommonEditorFactory, SlidersTakeTheHostRangeAndValueOnlyAtTheFirstAllValuesMessage) {
    const SliderCase cases[] = {
        {"complexity", "P.complexity", [](const Factory& f) { return f.complexitySliderViewModel(); }},
        {"intensity", "P.intensity", [](const Factory& f) { return f.intensitySliderViewModel(); }},
        {"swing", "P.swing", [](const Factory& f) { return f.swingSliderViewModel(); }},
        {"fillAmount", "P.fillAmount", [](const Factory& f) { return f.fillAmountSliderViewModel(); }},
        {"fillComplexity", "P.fillComplexity", [](const Factory& f) { return f.fillComplexitySliderViewModel(); }},
        {"feel", "P.feel", [](const Factory& f) { return f.feelSliderViewModel(); }},
        {"dynamics", "P.dynamics", [](const Factory& f) { return f.dynamicsViewModel(); }},
        {"humanize", "P.humanize", [](const Factory& f) { return f.humanizeSliderViewModel(); }},
    };
    CommonFixture f;
    // Each slider gets its own numbers so that a mix-up shows. Swing is third: its range is -3 to
    // 13 and its value 3. The neutral value 2 and the default value 3 are the same for all.
    double offset = 0;
    for (const auto& c : cases) {
        offset += 1;
        f.host->setRange(c.parameterID, {-offset, 10 + offset, 2.0, 3.0});
        f.host->store(c.parameterID, offset);
    }
    for (const auto& c : cases) {
        const auto vm = c.viewModel(*f.factory);
        // The host already holds other numbers, but before the first message each slider still
        // shows its initial 0 in a range of 0 to 100.
        EXPECT_EQ(vm->value.get(), 0) << c.name;
        EXPECT_EQ(vm->minValue, 0) << c.name;
        EXPECT_EQ(vm->maxValue, 100) << c.name;
        // A drag before set-up reaches nothing.
        vm->sliderAction(Factory::SliderViewModel::SliderAction::setValue(5));
    }
    EXPECT_EQ(f.host->calls(), Calls{});

    // The offsets are counted again in the same order, so each slider is compared with what was
    // stored for it above. Swing also holds the plain host value 3; its value transformer does not
    // change the model's value.
    f.setUp();
    offset = 0;
    for (const auto& c : cases) {
        offset += 1;
        const auto vm = c.viewModel(*f.factory);
        EXPECT_EQ(vm->value.get(), offset) << c.name;
        EXPECT_EQ(vm->minValue, -offset) << c.name;
        EXPECT_EQ(vm->maxValue, 10 + offset) << c.name;
        EXPECT_EQ(vm->neutralValue, 2.0) << c.name;
        EXPECT_EQ(vm->defaultValue, 3.0) << c.name;
    }
    const auto& dynamics = f.factory->dynamicsViewModel();
    // A whole drag has to reach the host as one bracketed edit, in this order, and the model takes
    // the new value as well.
    dynamics->sliderAction(Factory::SliderViewModel::SliderAction::startEditing());
    dynamics->sliderAction(Factory::SliderViewModel::SliderAction::setValue(4.5));
    dynamics->sliderAction(Factory::SliderViewModel::SliderAction::endEditing());
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(P.dynamics, 4.5)", "endEditing"}));
    EXPECT_EQ(dynamics->value.get(), 4.5);
}

TEST(TWCharacterCommonEditorFactory, SwingShowsAsARatioOfFiftyToSeventyEightPercent) {
    CommonFixture f;
    const auto& transformer = f.factory->swingSliderValueTransformer();
    EXPECT_DOUBLE_EQ(transformer->forward(1), 50);
    EXPECT_DOUBLE_EQ(transformer->forward(100), 78);
    EXPECT_DOUBLE_EQ(transformer->inverse(78), 100);
    f.host->setRange("P.swing", {1.0, 100.0, std::nullopt, std::nullopt});
    f.host->store("P.swing", 50.5);
    f.host->store("P.humanize", 50.5);
    f.setUp();
    EXPECT_EQ(f.factory->swingSliderViewModel()->accessibilityValue, "64%");
    // Other sliders read their value unchanged.
    EXPECT_EQ(f.factory->humanizeSliderViewModel()->accessibilityValue, "50%");
}

struct SpeedCase {
    std::int64_t hostValue;
    const char* shown;
};

// The menu order is not the order of the host values: Half Time comes first and has the value 1,
// Standard is second with 0. Both directions are tested, because using the index as the value
// would go unnoticed for the last two items, where they are equal.
TEST(TWCharacterCommonEditorFactory, SpeedMenuMapsHostValuesToItems) {
    const SpeedCase shownCases[] = {{0, "Standard"}, {1, "Half Time"}, {2, "Double Time"}, {3, "Automatic"}};
    CommonFixture f;
    f.setUp();
    const auto& vm = f.factory->speedMenuViewModel();
    ASSERT_EQ(vm->items.get().size(), 4u);
    EXPECT_EQ(vm->items.get()[0].hintcardIdentifier, "BDE_044_SpeedHalfTime");
    EXPECT_EQ(vm->items.get()[3].hintcardIdentifier, "");
    for (const auto& c : shownCases) {
        f.host->change("P.speed", c.hostValue);
        EXPECT_EQ(vm->selectedItemLabel.get(), c.shown) << c.hostValue;
    }
    const std::int64_t written[] = {1, 0, 2, 3};
    for (std::int64_t index = 0; index < 4; ++index) {
        // Cleared for each item, so that the comparison sees exactly one write.
        f.host->clearCalls();
        f.factory->speedMenuInteractor()->select(index);
        EXPECT_EQ(f.host->calls(), Calls{"setValue(P.speed, " + std::to_string(written[index]) + ")"}) << index;
        EXPECT_EQ(vm->selectedIndex.get(), index);
    }
}

TEST(TWCharacterCommonEditorFactory, SpeedOutsideTheMenuShowsNoItem) {
    CommonFixture f;
    // The change is announced before the menu has items, so there is nothing to select and the
    // index stays empty.
    f.host->change("P.speed", 2);
    EXPECT_EQ(f.factory->speedMenuViewModel()->selectedIndex.get(), std::nullopt) << "no items before set-up";
    // No item has the value 7. The menu then shows no selection instead of falling back to some
    // item, and the next value it knows brings the selection back.
    f.host->store("P.speed", 7);
    f.setUp();
    EXPECT_EQ(f.factory->speedMenuViewModel()->selectedIndex.get(), std::nullopt);
    EXPECT_EQ(f.factory->speedMenuViewModel()->selectedItemLabel.get(), "");
    f.host->change("P.speed", 2);
    EXPECT_EQ(f.factory->speedMenuViewModel()->selectedItemLabel.get(), "Double Time");
}

// A toggle only writes the opposite value to the host; the view model changes when the host
// announces it. With announcements deferred, the gap becomes visible: the write is logged while
// isOn is still false, and the flush turns it on.
TEST(TWCharacterCommonEditorFactory, LocksAndSwingTypeFollowTheHostNotTheTap) {
    CommonFixture f;
    f.host->store("P.swingLock", false);
    f.host->store("P.swingType", true);
    f.setUp();
    EXPECT_TRUE(f.factory->swingTypeValueViewModel()->isOn.get());
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    f.factory->swingLockInteractor()->toggle();
    EXPECT_EQ(f.host->calls(), Calls{"setValue(P.swingLock, true)"});
    EXPECT_FALSE(f.factory->swingLockViewModel()->isOn.get());
    f.host->flushAnnouncements();
    EXPECT_TRUE(f.factory->swingLockViewModel()->isOn.get());
    // A value that is no Bool keeps the lock as it is.
    f.host->setAnnouncementMode(AnnouncementMode::immediate);
    // The lock is turned on first, so that a text wrongly read as false would show.
    f.host->change("P.fillLock", true);
    f.host->change("P.fillLock", std::string("on"));
    EXPECT_TRUE(f.factory->fillAmountLockViewModel()->isOn.get());
}

// Players differ in the names they use for the same control. The acoustic drummer is compared
// field by field; it and the electric bass use the short "swingType", while the four players in
// the loop use the shared core name.
TEST(TWCharacterCommonParameterIDs, PresetsNameEachPlayersParameters) {
    namespace Core = TWParameterIDs::Common;
    const std::string coreSwingType(Core::swingType);
    EXPECT_EQ(TWCharacterCommonParameterIDs::acousticDrummerV2(),
              (TWCharacterCommonParameterIDs{"rComp", "intensity", "swing", std::string(Core::swingLock), "swingType",
                                             "fillsAmount", std::string(Core::fillLock), "fillsComp", "pushPull",
                                             std::string(Core::halfTimeDoubleTime), "dynamics", "humanize"}));
    EXPECT_EQ(TWCharacterCommonParameterIDs::electricBass().swingType, "swingType");
    for (const auto* preset : {&TWCharacterCommonParameterIDs::electronicDrummerV2(),
                               &TWCharacterCommonParameterIDs::percussionDrummerV2(),
                               &TWCharacterCommonParameterIDs::acousticPiano(),
                               &TWCharacterCommonParameterIDs::padPlayer()}) {
        EXPECT_EQ(preset->swingType, coreSwingType);
    }
    // These are copies, so the assignment below does not touch the presets. Once pad has the
    // piano's swing, the two are equal, so no other field may differ.
    auto pad = TWCharacterCommonParameterIDs::padPlayer();
    auto piano = TWCharacterCommonParameterIDs::acousticPiano();
    pad.swing = piano.swing;
    EXPECT_EQ(pad, piano);
    // The same object is returned on each call, which is what allows the loop above to keep
    // pointers to the presets.
    EXPECT_EQ(&TWCharacterCommonParameterIDs::padPlayer(), &TWCharacterCommonParameterIDs::padPlayer());
}

} // namespace
