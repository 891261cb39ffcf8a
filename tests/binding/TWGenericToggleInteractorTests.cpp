/*
 * Runs the toggle and button interactors against a test host and checks both directions of the
 * binding between a boolean property and a host parameter. A test stores a value, calls setUp to
 * deliver an all-values message, acts, and then compares the host's recorded calls or the shown
 * state. Storing a value announces nothing, so a test can make host and view model disagree on
 * purpose. Toggle actions are called on the interactor itself, while a button press goes through
 * the action that the interactor installs in its view model. The shown state follows the host's
 * announcements, not the write.
 */
#include <gtest/gtest.h>

#include <optional>

#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericButtonInteractor.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "binding/TWToggleViewModels.hpp"

namespace {

using namespace binding_test;

const std::string kParameter = "Test.toggle";

// The base and the member initialisers run before the constructor body, so host and viewModel
// already exist when the interactor is made from them.
struct ToggleFixture : HostedBinding {
    ToggleFixture() {
        interactor = registered(TWGenericToggleInteractor<TWGenericBooleanViewModel>::make(
            host, viewModel, &TWGenericBooleanViewModel::isOn, kParameter));
    }
    std::shared_ptr<TWGenericBooleanViewModel> viewModel = TWGenericBooleanViewModel::make();
    std::shared_ptr<TWGenericToggleInteractor<TWGenericBooleanViewModel>> interactor;
};

TEST(TWGenericToggleInteractor, ShowsTheHostsBoolFromTheFirstAllValuesMessage) {
    ToggleFixture f;
    f.host->store(kParameter, true);
    // The host already holds true, yet the property is still false and no read was counted: making
    // and registering the interactor must not touch the host.
    EXPECT_FALSE(f.viewModel->isOn.get());
    EXPECT_EQ(f.host->valueReads(), 0u);
    f.setUp();
    EXPECT_TRUE(f.viewModel->isOn.get());
}

struct ToggleCase {
    const char* name;
    // Empty means that the parameter is never stored, which is a different case from a stored
    // false.
    std::optional<base::AnyValue> stored; // before the action
    void (TWGenericToggleInteractorActions::*action)();
    Calls calls;
};

class ToggleActions : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleActions, WriteOneValueWithoutAFrame) {
    const auto& c = GetParam();
    ToggleFixture f;
    if (c.stored) f.host->store(kParameter, *c.stored);
    f.setUp();
    (f.interactor.get()->*c.action)();
    // The whole call list is compared, so an extra call around the write would fail the case as
    // surely as a wrong value.
    EXPECT_EQ(f.host->calls(), c.calls);
}

// Toggling needs a value that reads as a bool: 1 counts as true and gives false, while an absent
// value or the string "on" gives no write at all. The two switch actions write their fixed value
// whatever is stored, even when it is already there.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToggleActions,
    ::testing::Values(
        ToggleCase{"ToggleFalse", base::AnyValue(false), &TWGenericToggleInteractorActions::toggle,
                   {"setValue(Test.toggle, true)"}},
        ToggleCase{"ToggleTrue", base::AnyValue(true), &TWGenericToggleInteractorActions::toggle,
                   {"setValue(Test.toggle, false)"}},
        ToggleCase{"ToggleOneAsTrue", base::AnyValue(1), &TWGenericToggleInteractorActions::toggle,
                   {"setValue(Test.toggle, false)"}},
        ToggleCase{"ToggleAbsentWritesNothing", std::nullopt, &TWGenericToggleInteractorActions::toggle, {}},
        ToggleCase{"ToggleStringWritesNothing", base::AnyValue("on"), &TWGenericToggleInteractorActions::toggle, {}},
        ToggleCase{"SwitchOnWhenOn", base::AnyValue(true), &TWGenericToggleInteractorActions::switchOn,
                   {"setValue(Test.toggle, true)"}},
        ToggleCase{"SwitchOffWhenAbsent", std::nullopt, &TWGenericToggleInteractorActions::switchOff,
                   {"setValue(Test.toggle, false)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TWGenericToggleInteractor, ToggleNegatesTheHostsValueNotTheShownOne) {
    ToggleFixture f;
    f.host->store(kParameter, true);
    f.setUp();
    f.host->store(kParameter, false); // changed without an announcement: the toggle still shows on
    // The host holds false and the toggle shows true. Negating the host's value writes true;
    // negating the shown one would write false.
    f.interactor->toggle();
    EXPECT_EQ(f.host->calls(), Calls{"setValue(Test.toggle, true)"});
}

TEST(TWGenericToggleInteractor, TheToggleFollowsOnlyTheHost) {
    ToggleFixture f;
    f.host->store(kParameter, false);
    f.setUp();
    // Deferred announcements open a gap between write and message, so the test can see that
    // toggle() leaves the property alone until the flush.
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    f.interactor->toggle();
    EXPECT_FALSE(f.viewModel->isOn.get());
    f.host->flushAnnouncements();
    EXPECT_TRUE(f.viewModel->isOn.get());

    // The write of false goes out but no message follows, so the toggle stays on although the host
    // has changed.
    f.host->setAnnouncementMode(AnnouncementMode::dropped);
    f.interactor->switchOff();
    EXPECT_TRUE(f.viewModel->isOn.get());
}

TEST(TWGenericToggleInteractor, AbsentOrMistypedKeepsTheLastState) {
    ToggleFixture f;
    f.host->store(kParameter, true);
    f.setUp();
    f.host->erase(kParameter);
    // Erasing sends no message by itself. The announcement makes the interactor look, find no
    // value and keep true.
    f.host->announce(kParameter);
    EXPECT_TRUE(f.viewModel->isOn.get());
    f.host->change(kParameter, 2);
    EXPECT_TRUE(f.viewModel->isOn.get());
    // After the absent value and the unreadable 2 were skipped, 0.0 still reads as false, which
    // shows that the binding went on listening.
    f.host->change(kParameter, 0.0);
    EXPECT_FALSE(f.viewModel->isOn.get());
}

TEST(TWGenericToggleInteractor, AnyIdentifierRefreshesFromTheBoundParameter) {
    ToggleFixture f;
    f.host->store(kParameter, true);
    // Called directly, past the dispatcher's routing. The argument does not choose what is read:
    // the bound parameter is fetched, so the property turns true even for a foreign identifier and
    // without set-up.
    f.interactor->valueDidChange("Other.parameter");
    EXPECT_TRUE(f.viewModel->isOn.get());
}

TEST(TWGenericToggleInteractor, BindsTheStateOfGlyphToggles) {
    HostedBinding f;
    // Both toggles start in the state opposite to the value stored for them, so neither
    // expectation below can pass without a real update.
    auto glyph = TWGlyphToggleViewModel::make({"Icon_e_kick", "Kick"}, false);
    auto symbol = TWGlyphSymbolToggleViewModel::make({"hand.raised.fill", "Left hand", true}, true);
    auto glyphInteractor = f.registered(
        TWGenericToggleInteractor<TWGlyphToggleViewModel>::make(f.host, glyph, &TWGlyphToggleViewModel::state, "a"));
    auto symbolInteractor = f.registered(TWGenericToggleInteractor<TWGlyphSymbolToggleViewModel>::make(
        f.host, symbol, &TWGlyphSymbolToggleViewModel::state, "b"));
    f.host->store("a", true);
    f.host->store("b", false);
    f.setUp();
    EXPECT_TRUE(glyph->state.get());
    EXPECT_FALSE(symbol->state.get());
    EXPECT_EQ(glyph->glyphDescription.iconName, "Icon_e_kick");
    EXPECT_TRUE(symbol->symbol.flipHorizontally);
}

struct ButtonFixture : HostedBinding {
    ButtonFixture() { interactor = registered(TWGenericButtonInteractor::make(host, viewModel, kParameter)); }
    std::shared_ptr<TWButtonViewModel> viewModel = TWButtonViewModel::make();
    std::shared_ptr<TWGenericButtonInteractor> interactor;
};

TEST(TWGenericButtonInteractor, APressBeforeSetUpWritesNothing) {
    ButtonFixture f;
    f.host->store(kParameter, true);
    // The interactor's action is installed by the all-values message, so a press before set-up has
    // nothing that could write.
    f.viewModel->action();
    f.host->announce(kParameter);
    EXPECT_TRUE(f.host->calls().empty());
    EXPECT_TRUE(f.viewModel->isOn.get()); // value messages refresh even before set-up
}

struct ButtonCase {
    const char* name;
    std::optional<base::AnyValue> stored;
    // Kept apart from stored because an absent or unreadable value still has a shown state, namely
    // off.
    bool shown;
    Calls press;
};

class ButtonPress : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(ButtonPress, WritesTheNegationOfWhatItShows) {
    const auto& c = GetParam();
    ButtonFixture f;
    if (c.stored) f.host->store(kParameter, *c.stored);
    f.setUp();
    // Checked before the press, because the announcement that follows the write would already have
    // flipped the property.
    EXPECT_EQ(f.viewModel->isOn.get(), c.shown);
    f.viewModel->action();
    EXPECT_EQ(f.host->calls(), c.press);
}

// Unlike toggle(), a press always has a shown state to negate: with nothing stored, or with 5, the
// button shows off and the press writes true.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonPress,
                         ::testing::Values(ButtonCase{"On", base::AnyValue(true), true, {"setValue(Test.toggle, false)"}},
                                           ButtonCase{"Off", base::AnyValue(false), false, {"setValue(Test.toggle, true)"}},
                                           ButtonCase{"Absent", std::nullopt, false, {"setValue(Test.toggle, true)"}},
                                           ButtonCase{"NumberThatIsNoBool", base::AnyValue(5), false,
                                                      {"setValue(Test.toggle, true)"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TWGenericButtonInteractor, APressNegatesWhatTheButtonShowsNotTheHostsValue) {
    ButtonFixture f;
    f.host->store(kParameter, true);
    f.setUp();
    f.host->store(kParameter, false); // changed without an announcement: the button still shows on
    // The button shows true, so the press writes false although the host already holds false.
    f.viewModel->action();
    EXPECT_EQ(f.host->calls(), Calls{"setValue(Test.toggle, false)"});
}

TEST(TWGenericButtonInteractor, FollowsTheHostAndDiesQuietly) {
    ButtonFixture f;
    f.setUp();
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    f.viewModel->action();
    EXPECT_FALSE(f.viewModel->isOn.get());
    f.host->flushAnnouncements();
    EXPECT_TRUE(f.viewModel->isOn.get());
    f.host->setAnnouncementMode(AnnouncementMode::immediate);
    // A string cannot be read as a bool, and here the button falls back to off, whereas the toggle
    // interactor keeps its last state.
    f.host->change(kParameter, "broken");
    EXPECT_FALSE(f.viewModel->isOn.get());

    f.host->clearCalls();
    // The view model and its action outlive the interactor. A press after the release must find it
    // gone and write nothing, so the action may not depend on the interactor being alive.
    f.interactor.reset();
    f.viewModel->action();
    EXPECT_TRUE(f.host->calls().empty());
}

TEST(TWGenericButtonInteractor, EachAllValuesMessageInstallsAFreshAction) {
    ButtonFixture f;
    f.setUp();
    // An empty action stands in for one that was replaced from outside. If the second set-up did
    // not install a new one, the press would record no call.
    f.viewModel->action = [] {};
    f.setUp();
    f.viewModel->action();
    EXPECT_EQ(f.host->calls(), Calls{"setValue(Test.toggle, true)"});
}

} // namespace
