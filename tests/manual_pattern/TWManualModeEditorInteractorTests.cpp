/*
 * Checks the receivers that carry the manual mode state to the editor and to a row with a switch,
 * and the actions that go the other way. An action writes through the data source to the host; the
 * host's announcement passes through the observer to the dispatcher, which tells the registered
 * receivers to read the state again. View models therefore change on an announcement and not on
 * the action itself. Values placed with store are not announced, so tests that need them shown
 * dispatch once by hand.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ManualPatternTestSupport.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "manual_pattern/TWManualModeEditorInteractor.hpp"
#include "rx/Published.hpp"

namespace manual_pattern_test {
namespace {

// Any object with Bool properties, as the follow popover's row is.
class RowModel : public rx::ObservableObject {
public:
    // Changes of this property are published through the row, while isOn below is a plain bool.
    // The two interactors are handed these as member pointers, so neither depends on the row's
    // type beyond its template argument.
    rx::Published<bool> isFirstUsage{this, false};
    bool isOn = false;
};

// The complete loop from action to view model over one sample host. The ManualHost base is built
// first, so host and manual are ready when the initializers use them.
struct ModeFixture : ManualHost {
    ModeFixture()
        : dispatcher(std::make_shared<TWProductionMessageDispatcher>()),
          observer(TWDatasourceValueDidChangeObserver::make(host, dispatcher)),
          editorViewModel(TWManualModeEditorViewModel::make()),
          editor(TWManualModeEditorInteractor::make(manual, editorViewModel)),
          row(std::make_shared<RowModel>()),
          firstUsage(TWManualModeIsFirstUsageInteractor<RowModel>::make(manual, row, &RowModel::isFirstUsage)),
          enabled(TWManualModeEnabledToggleInteractor<RowModel>::make(manual, row, &RowModel::isOn)) {
        // Being constructed is not enough: the dispatcher reaches just the receivers registered
        // with it.
        dispatcher->register_(editor);
        dispatcher->register_(firstUsage);
        dispatcher->register_(enabled);
    }
    // Members are built in the order they are declared here. The dispatcher has to precede the
    // observer, and the row its two interactors, or they would be given pointers that are not yet
    // constructed.
    std::shared_ptr<TWProductionMessageDispatcher> dispatcher;
    // No test touches it directly, but it is the link that carries host announcements to the
    // dispatcher.
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer;
    std::shared_ptr<TWManualModeEditorViewModel> editorViewModel;
    std::shared_ptr<TWManualModeEditorInteractor> editor;
    std::shared_ptr<RowModel> row;
    std::shared_ptr<TWManualModeIsFirstUsageInteractor<RowModel>> firstUsage;
    std::shared_ptr<TWManualModeEnabledToggleInteractor<RowModel>> enabled;
};

struct ModeCase {
    const char* name;
    bool used;
    bool enabledFlag;
    TWManualModeState expected;
    const char* prompt;
    bool isFirstUsage;
    bool isOn;
};

// A missing signature outweighs the flag: with the flag on and nothing else stored, the state is
// still first use and the row's switch shows off.
const ModeCase modeCases[] = {
    {"never used", false, false, TWManualModeState::disabledAndFirstUsage, "Click a step to create a manual pattern.", true, false},
    {"never used, flag on", false, true, TWManualModeState::disabledAndFirstUsage, "Click a step to create a manual pattern.", true, false},
    {"switched off", true, false, TWManualModeState::disabled, "Click below to use the manual pattern.", false, false},
    {"on", true, true, TWManualModeState::enabled, "", false, true},
};

TEST(TWManualModeEditorInteractor, mirrorsTheStateAndPrompt) {
    for (const auto& c : modeCases) {
        ModeFixture fixture;
        if (c.used) fixture.storeUsed(c.enabledFlag, true, 16, 1);
        else fixture.host->store(id(Common::manualModeEnabled), c.enabledFlag);
        // Stands in for the announcement that store does not make.
        fixture.dispatcher->dispatchAllValuesDidChange();
        EXPECT_EQ(fixture.editorViewModel->manualModeState(), c.expected) << c.name;
        EXPECT_EQ(fixture.editorViewModel->promptText(), c.prompt) << c.name;
        EXPECT_EQ(fixture.row->isFirstUsage(), c.isFirstUsage) << c.name;
        EXPECT_EQ(fixture.row->isOn, c.isOn) << c.name;
        EXPECT_EQ(fixture.host->calls(), Calls{}) << c.name;
    }
}

TEST(TWManualModeEditorInteractor, followsOnlyTheAnnouncedEnabledFlag) {
    ModeFixture fixture;
    fixture.storeUsed(false, true, 16, 1);
    fixture.dispatcher->dispatchAllValuesDidChange();
    fixture.editor->enableManualMode();
    EXPECT_EQ(fixture.host->calls(), Calls{"setValues({Common.manualModeEnabled: true})"});
    // The action did not set this itself. The host announced the enabled flag, and the receivers
    // read the state anew.
    EXPECT_EQ(fixture.editorViewModel->manualModeState(), TWManualModeState::enabled);
    EXPECT_TRUE(fixture.row->isOn);

    // A length change alone does not reach these receivers.
    fixture.host->store(id(Common::manualModeEnabled), false);
    fixture.host->change(id(Common::manualModeStepsCount), 20);
    // By now the host holds a flag that is off, so a receiver that had read the state again on the
    // step count would show disabled.
    EXPECT_EQ(fixture.editorViewModel->manualModeState(), TWManualModeState::enabled);
}

TEST(TWManualModeEditorInteractor, actionsDoNotSetTheViewModel) {
    ModeFixture fixture;
    fixture.storeUsed(false, true, 16, 1);
    fixture.dispatcher->dispatchAllValuesDidChange();
    // With announcements dropped, the way back from the host is cut. If either action set its view
    // model directly, the checks below would show it as on.
    fixture.host->setAnnouncementMode(sample_host::AnnouncementMode::dropped);
    fixture.editor->enableManualMode();
    fixture.enabled->switchOn();
    EXPECT_EQ(fixture.editorViewModel->manualModeState(), TWManualModeState::disabled);
    EXPECT_FALSE(fixture.row->isOn);
}

struct ToggleCase {
    const char* name;
    bool used;
    bool enabledFlag;
    // A member pointer lets one table cover toggle, switchOn and switchOff.
    void (TWManualModeEnabledToggleInteractor<RowModel>::*action)();
    Calls expected;
};

const ToggleCase toggleCases[] = {
    {"toggle in first use enables with the first-use batch", false, false,
     &TWManualModeEnabledToggleInteractor<RowModel>::toggle,
     {"setValues({Common.manualModeBarsCount: 1, Common.manualModeDenominator: 4, Common.manualModeEnabled: true, "
      "Common.manualModeIsBars: true, Common.manualModeNominator: 4, Common.manualModeStepsCount: 16})"}},
    {"toggle while off enables", true, false, &TWManualModeEnabledToggleInteractor<RowModel>::toggle,
     {"setValues({Common.manualModeEnabled: true})"}},
    {"toggle while on disables", true, true, &TWManualModeEnabledToggleInteractor<RowModel>::toggle,
     {"setValue(Common.manualModeEnabled, false)"}},
    {"switch on while on writes nothing", true, true, &TWManualModeEnabledToggleInteractor<RowModel>::switchOn, {}},
    {"switch off in first use", false, true, &TWManualModeEnabledToggleInteractor<RowModel>::switchOff,
     {"setValue(Common.manualModeEnabled, false)"}},
};

// Nothing is dispatched before the action, so the row's isOn is still false in every case.
// Toggling while on has to disable all the same, which means the choice is made from the data
// source's state and not from what the row shows.
TEST(TWManualModeEnabledToggleInteractor, switchesThroughTheDatasource) {
    for (const auto& c : toggleCases) {
        ModeFixture fixture;
        if (c.used) fixture.storeUsed(c.enabledFlag, true, 16, 1);
        else fixture.host->store(id(Common::manualModeEnabled), c.enabledFlag);
        ((*fixture.enabled).*c.action)();
        EXPECT_EQ(fixture.host->calls(), c.expected) << c.name;
    }
}

TEST(TWManualModeEnabledToggleInteractor, switchOffInFirstUseStaysFirstUse) {
    ModeFixture fixture;
    fixture.host->store(id(Common::manualModeEnabled), true);
    // This write is also the first announcement the receivers get. The row's first-use property
    // started as false, so finding it true proves that they followed it.
    fixture.enabled->switchOff();
    EXPECT_EQ(fixture.editorViewModel->manualModeState(), TWManualModeState::disabledAndFirstUsage);
    EXPECT_TRUE(fixture.row->isFirstUsage());
}

} // namespace
} // namespace manual_pattern_test
