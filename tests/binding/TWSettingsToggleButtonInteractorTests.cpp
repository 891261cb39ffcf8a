/*
 * Checks toggle rows bound to a host's stored values: showing a value in isOn, writing its
 * negation when the row's action runs, and following change events. Events wait in the main run
 * loop, so a test sees them in isOn only after drain(), while refresh() reads at once. Writes are
 * judged by the list of calls the host records. The fixtures hold the rows and their interactors
 * separately, so a test can release an interactor and keep using its row.
 */
#include <gtest/gtest.h>

#include "binding/BindingTestSupport.hpp"
#include "binding/TWDatasourcePropertyToggleInteractor.hpp"
#include "binding/TWSettingsToggleButtonInteractor.hpp"
#include "rx/MainRunLoop.hpp"

namespace {

using namespace binding_test;

const std::string kLock = "Common.fillLock";

// The main run loop outlives a fixture, so pending work is discarded at both ends and no event
// leaks into the next test. The base constructor runs before a derived fixture makes its
// interactors, and the base destructor runs after they are gone.
struct SettingsFixture : HostedBinding {
    SettingsFixture() { rx::MainRunLoop::main().discardAll(); }
    ~SettingsFixture() { rx::MainRunLoop::main().discardAll(); }
    static void drain() { rx::MainRunLoop::main().drain(); }
};

struct ParameterRow : SettingsFixture {
    // The row's default initializer runs before this body, so make() receives a finished row.
    ParameterRow() { interactor = TWSettingsToggleButtonParameterIdInteractor::make(host, row, kLock); }
    std::shared_ptr<TWToggleButtonViewModel> row = TWToggleButtonViewModel::make();
    std::shared_ptr<TWSettingsToggleButtonParameterIdInteractor> interactor;
};

TEST(TWSettingsToggleButtonParameterIdInteractor, CreationReadsNothing) {
    ParameterRow f;
    f.host->store(kLock, true);
    // The read count catches a read at creation even if its result were never shown.
    EXPECT_EQ(f.host->valueReads(), 0u);
    EXPECT_FALSE(f.row->isOn.get());
    f.interactor->refresh();
    EXPECT_TRUE(f.row->isOn.get());
}

TEST(TWSettingsToggleButtonParameterIdInteractor, EventsArriveOnTheMainRunLoopAndOnlyForItsParameter) {
    ParameterRow f;
    f.host->change(kLock, true);
    EXPECT_FALSE(f.row->isOn.get());
    f.drain();
    EXPECT_TRUE(f.row->isOn.get());

    // A needless refresh would leave isOn true and go unnoticed, so the number of reads is
    // compared as well.
    auto reads = f.host->valueReads();
    f.host->change("Common.swingLock", false);
    f.drain();
    EXPECT_EQ(f.host->valueReads(), reads);
    EXPECT_TRUE(f.row->isOn.get());
}

TEST(TWSettingsToggleButtonParameterIdInteractor, RefreshesFromTheStoreNotFromTheEvent) {
    ParameterRow f;
    f.host->change(kLock, true);
    f.host->store(kLock, false);
    // The event carried true and the store now holds false. Setting isOn to true by hand makes the
    // final false prove that a refresh took place and read the store.
    f.row->isOn.set(true);
    f.drain();
    EXPECT_FALSE(f.row->isOn.get());
}

// An empty `stored` means nothing is put in the host. `shown` is expected both after the refresh
// and after the action.
struct FlipCase {
    const char* name;
    std::optional<base::AnyValue> stored;
    bool shown;
    Calls flip;
};

class ParameterRowFlip : public ::testing::TestWithParam<FlipCase> {};

TEST_P(ParameterRowFlip, WritesOneValue) {
    const auto& c = GetParam();
    ParameterRow f;
    if (c.stored) f.host->store(kLock, *c.stored);
    f.interactor->refresh();
    EXPECT_EQ(f.row->isOn.get(), c.shown);
    // With the announcement dropped, isOn must stay as it was after the write: the action itself
    // does not set it.
    f.host->setAnnouncementMode(AnnouncementMode::dropped);
    f.row->action();
    EXPECT_EQ(f.host->calls(), c.flip);
    EXPECT_EQ(f.row->isOn.get(), c.shown);
}

// A missing value and a string both count as off, so flipping either writes true.
INSTANTIATE_TEST_SUITE_P(Cases, ParameterRowFlip,
                         ::testing::Values(FlipCase{"Absent", std::nullopt, false, {"setValue(Common.fillLock, true)"}},
                                           FlipCase{"String", base::AnyValue("x"), false, {"setValue(Common.fillLock, true)"}},
                                           FlipCase{"On", base::AnyValue(true), true, {"setValue(Common.fillLock, false)"}},
                                           FlipCase{"Off", base::AnyValue(false), false, {"setValue(Common.fillLock, true)"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TWSettingsToggleButtonParameterIdInteractor, FlippingNegatesTheStoredValueNotTheShownOne) {
    ParameterRow f;
    f.interactor->refresh();
    f.host->store(kLock, true); // the row still shows off
    // Negating the shown false would write true. The expected false shows that the stored value is
    // read when the action runs.
    f.row->action();
    EXPECT_EQ(f.host->calls(), Calls{"setValue(Common.fillLock, false)"});
}

TEST(TWSettingsToggleButtonParameterIdInteractor, AReleasedRowIsInert) {
    ParameterRow f;
    f.host->change(kLock, true); // queued on the main run loop
    // The interactor goes away while its event is still queued, so the delivery must do nothing.
    // The row keeps its action, which must then write nothing.
    f.interactor.reset();
    f.drain();
    EXPECT_FALSE(f.row->isOn.get());
    f.row->action();
    EXPECT_TRUE(f.host->calls().empty());
}

// Both rows share one host, so each interactor has to tell its own property's events from the
// other's.
struct PropertyRows : SettingsFixture {
    PropertyRows() {
        settings = TWSettingsToggleButtonPropertyInteractor::make(host, settingsRow,
                                                                 TWDatasourceKeyPaths::keepsSettingsOnCharacterChange);
        kit = TWSettingsToggleButtonPropertyInteractor::make(host, kitRow, TWDatasourceKeyPaths::keepsKitOnCharacterChange);
    }
    std::shared_ptr<TWToggleButtonViewModel> settingsRow = TWToggleButtonViewModel::make();
    std::shared_ptr<TWToggleButtonViewModel> kitRow = TWToggleButtonViewModel::make();
    std::shared_ptr<TWSettingsToggleButtonPropertyInteractor> settings;
    std::shared_ptr<TWSettingsToggleButtonPropertyInteractor> kit;
};

TEST(TWSettingsToggleButtonPropertyInteractor, EachRowFollowsOnlyItsOwnProperty) {
    PropertyRows f;
    f.kitRow->action();
    EXPECT_EQ(f.host->calls(), Calls{"setKeepsKitOnCharacterChange(true)"});
    EXPECT_FALSE(f.kitRow->isOn.get());
    f.drain();
    EXPECT_TRUE(f.kitRow->isOn.get());
    EXPECT_FALSE(f.settingsRow->isOn.get());

    f.settingsRow->isOn.set(true); // stale on purpose: an event for the other property must not touch it
    f.host->setKeepsKitOnCharacterChange(false);
    f.drain();
    EXPECT_TRUE(f.settingsRow->isOn.get());
    // The explicit refresh turns the row off, which confirms that the true kept above was stale
    // and not the property's value.
    f.settings->refresh();
    EXPECT_FALSE(f.settingsRow->isOn.get());
}

TEST(TWSettingsToggleButtonPropertyInteractor, FlippingNegatesTheProperty) {
    PropertyRows f;
    f.host->setKeepsSettingsOnCharacterChange(true);
    // The setter used for setup is recorded like any other call, so the list is emptied before the
    // flip. Nothing is drained: the row still shows off, yet false is written, since the property
    // is what gets negated.
    f.host->clearCalls();
    f.settingsRow->action();
    EXPECT_EQ(f.host->calls(), Calls{"setKeepsSettingsOnCharacterChange(false)"});
}

// The pointer to member tells the interactor which boolean of the view model to update, so it is
// not tied to the toggle button's view model.
struct KeepPatchSwitch : SettingsFixture {
    KeepPatchSwitch() {
        interactor = TWDatasourcePropertyToggleInteractor<TWGenericBooleanViewModel>::make(
            host, viewModel, &TWGenericBooleanViewModel::isOn, TWDatasourceKeyPaths::keepsKitOnCharacterChange);
    }
    std::shared_ptr<TWGenericBooleanViewModel> viewModel = TWGenericBooleanViewModel::make();
    std::shared_ptr<TWDatasourcePropertyToggleInteractor<TWGenericBooleanViewModel>> interactor;
};

TEST(TWDatasourcePropertyToggleInteractor, WritesThePropertyAndFollowsItsChangeEvent) {
    KeepPatchSwitch f;
    f.host->setKeepsKitOnCharacterChange(true);
    f.host->clearCalls();
    EXPECT_FALSE(f.viewModel->isOn.get());
    f.interactor->refresh();
    EXPECT_TRUE(f.viewModel->isOn.get());
    // Delivers the event left from the setup, so that the later change of isOn can come only from
    // toggle().
    f.drain();

    f.interactor->toggle();
    EXPECT_EQ(f.host->calls(), Calls{"setKeepsKitOnCharacterChange(false)"});
    EXPECT_TRUE(f.viewModel->isOn.get());
    f.drain();
    EXPECT_FALSE(f.viewModel->isOn.get());

    // The second switchOn() is written although the property is already true: these calls do not
    // compare first. The expected list also starts with the earlier toggle, as it was not cleared.
    f.interactor->switchOn();
    f.interactor->switchOn();
    f.interactor->switchOff();
    f.drain();
    EXPECT_EQ(f.host->calls(), (Calls{"setKeepsKitOnCharacterChange(false)", "setKeepsKitOnCharacterChange(true)",
                                      "setKeepsKitOnCharacterChange(true)", "setKeepsKitOnCharacterChange(false)"}));
    EXPECT_FALSE(f.viewModel->isOn.get());
}

TEST(TWDatasourcePropertyToggleInteractor, IgnoresTheOtherPropertyAndDiesQuietly) {
    KeepPatchSwitch f;
    f.host->setKeepsSettingsOnCharacterChange(true);
    f.host->setKeepsKitOnCharacterChange(true);
    // Both events are queued by now, and neither may reach the view model once the interactor is
    // released.
    f.interactor.reset();
    f.drain();
    EXPECT_FALSE(f.viewModel->isOn.get());
}

} // namespace
