/*
 * Drives the lock settings popover through view hosts and checks which rows each player kind gets
 * and how a switch and its host value keep in step. A flip writes the negated value to the host,
 * the host announces the change, and the announcement waits on the main run loop; the switch shows
 * it after a drain and an update, so the tests toggle, drain and update in that order. A factory
 * makes each row once and reuses it, while the sections and the height are worked out again at
 * each opening from the current kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/buttons/TWToggleSwitchViews.hpp"
#include "host/SampleHost.hpp"
#include "rx/MainRunLoop.hpp"
#include "shell/LockButtonPopoverViewModel.hpp"
#include "shell/TonewrightUIPopoverFactory.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace {

using namespace ZRTonewrightUI;
using sample_host::AnnouncementMode;
using sample_host::SampleDatasource;
using Strings = std::vector<std::string>;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;
namespace ax = ZRAccessibility;

// Lets the tests name kinds by raw number. The cast does not check that the number is a named
// kind.
CharacterType kind(int raw) { return static_cast<CharacterType>(raw); }

// A host button whose popover shows the lock settings, open from the start.
struct LockButton {
    std::shared_ptr<TonewrightUIPopoverFactory> factory;
    // The popover's closure copies the factory pointer, so it does not refer back to this struct
    // when it is asked for the content.
    ui::View body(ui::Context& ctx) const {
        auto isPresented = ctx.state<bool>("isPresented", true);
        return ui::Button("Lock", [isPresented] { isPresented.set(true); })
            .popover(isPresented, [factory = factory] { return factory->lockButtonPopoverContentView(); });
    }
};

// Gives each test its own host, style subject and factory, with the factory declared last because
// it is built from the other two. The run loop is shared between tests, so it is emptied at both
// ends to keep a queued announcement from running in the next test.
struct LockPopover : ::testing::Test {
    void SetUp() override { rx::MainRunLoop::main().discardAll(); }
    void TearDown() override { rx::MainRunLoop::main().discardAll(); }

    // Sets the kind before showing, as the rows are chosen from it at that point. Setting the kind
    // adds nothing to the host's call log, which lets tests compare the whole log after a flip.
    std::unique_ptr<ui::ViewHost> show(CharacterType type) {
        host->setCharacterType(type);
        auto shown = std::make_unique<ui::ViewHost>(factory->lockButtonPopoverContentView(), ui::Size{420, 600});
        shown->update();
        return shown;
    }
    // Delivers the queued announcements to the rows. A view that is already shown still needs an
    // update afterwards before its switches are checked.
    static void drain() { rx::MainRunLoop::main().drain(); }

    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    rx::PassthroughSubject<vf::PresentationStyle> styles;
    std::shared_ptr<TonewrightUIPopoverFactory> factory =
        std::make_shared<TonewrightUIPopoverFactory>(host, styles.eraseToAnyPublisher());
};

// The rows' identifiers in order, read from the identifiers the rows carry.
Strings rowIdentifiers(const ui::NodePtr& root) {
    Strings identifiers;
    for (const auto& node : t::findAll(root, [](const ui::Node& n) { return n.as<TWToggleItemView>() != nullptr; })) {
        const auto* record = t::modifier<ax::ZRAccessibilityIdentifierModifier>(node);
        identifiers.push_back(record ? record->identifier : "<none>");
    }
    return identifiers;
}

Strings rowTitles(const ui::NodePtr& root) {
    Strings titles;
    for (const auto& node : t::findAllByType<ui::Toggle>(root)) titles.push_back(t::text(node).value_or("<none>"));
    return titles;
}

std::optional<double> idealHeight(const ui::NodePtr& root) {
    // The height is read from the ideal height of the flexible frame on the navigation stack. With
    // no such frame the result is nullopt, which equals no number, so a height check then fails.
    const auto* frame = t::modifier<ui::FlexibleFrame>(t::findByType<ui::NavigationStack>(root));
    return frame ? frame->idealHeight : std::nullopt;
}

ui::NodePtr row(const ui::ViewHost& shown, std::string_view identifier) {
    // Goes from the node that carries the identifier to the toggle in that row, because a flip and
    // the on state both need the toggle itself.
    return t::findByType<ui::Toggle>(t::findByIdentifier(shown, identifier));
}

bool isOn(const ui::ViewHost& shown, std::string_view identifier) {
    const auto toggle = row(shown, identifier);
    // A row that is not there reads as off, the same as one that is switched off.
    return toggle && toggle->as<ui::Toggle>()->isOn.get();
}

TEST_F(LockPopover, OffersTheRowsAndHeightOfThePlayerKind) {
    const Strings four = {"fillsButton", "swingButton", "humanizeButton", "phraseVariationButton"};
    const Strings fourTitles = {"Fills", "Swing", "Humanize", "Phrase Variation"};
    struct Case {
        int kind;
        Strings identifiers;
        Strings titles;
        double height;
    };
    // Kind 0 has no rows. Kind 1 has fills, swing, settings and drum kit; kinds 2 and 3 add
    // humanize and phrase variation, and with six rows they ask for 445 instead of 355. The other
    // kinds listed share three rows, without the drum kit.
    const Case cases[] = {
        {0, {}, {}, 355},
        {1, {"fillsButton", "swingButton", "settingsButton", "drumKitButton"}, {"Fills", "Swing", "Settings", "Drum Kit"}, 355},
        {2, {four[0], four[1], four[2], four[3], "settingsButton", "drumKitButton"},
         {fourTitles[0], fourTitles[1], fourTitles[2], fourTitles[3], "Settings", "Drum Kit"}, 445},
        {3, {four[0], four[1], four[2], four[3], "settingsButton", "drumKitButton"},
         {fourTitles[0], fourTitles[1], fourTitles[2], fourTitles[3], "Settings", "Drum Kit"}, 445},
        {4, {"fillsButton", "swingButton", "settingsButton"}, {"Fills", "Swing", "Settings"}, 355},
        {8, {"fillsButton", "swingButton", "settingsButton"}, {"Fills", "Swing", "Settings"}, 355},
        {13, {"fillsButton", "swingButton", "settingsButton"}, {"Fills", "Swing", "Settings"}, 355},
        {200, {"fillsButton", "swingButton", "settingsButton"}, {"Fills", "Swing", "Settings"}, 355},
    };
    for (const auto& c : cases) {
        // A new factory for each kind, since a factory keeps the rows it has made and one from an
        // earlier kind could hide a fault in making them.
        auto popover = std::make_shared<TonewrightUIPopoverFactory>(host, styles.eraseToAnyPublisher());
        host->setCharacterType(kind(c.kind));
        ui::ViewHost shown(popover->lockButtonPopoverContentView(), {420, 600});
        shown.update();
        EXPECT_EQ(rowIdentifiers(shown.root()), c.identifiers) << "kind " << c.kind;
        EXPECT_EQ(rowTitles(shown.root()), c.titles) << "kind " << c.kind;
        EXPECT_EQ(idealHeight(shown.root()), c.height) << "kind " << c.kind;
        // Both footers always, even with no rows above them.
        EXPECT_TRUE(t::findByText(shown, "Lock parameters when changing presets")) << "kind " << c.kind;
        EXPECT_TRUE(t::findByText(shown, "Keep settings when changing Player Style")) << "kind " << c.kind;
    }
}

TEST_F(LockPopover, IsARootTitledLockSettingsAtLeast320WideAsking370) {
    auto shown = show(kind(4));
    const auto root = t::findByIdentifier(*shown, "lockSettingsMenu");
    ASSERT_TRUE(root);
    const auto* identifier = t::modifier<ax::ZRAccessibilityIdentifierModifier>(root);
    ASSERT_TRUE(identifier);
    EXPECT_TRUE(identifier->isRoot);
    EXPECT_EQ(identifier->scope, ax::IdentifierScope::area);
    const auto* rowIdentifier =
        t::modifier<ax::ZRAccessibilityIdentifierModifier>(t::findByIdentifier(*shown, "fillsButton"));
    EXPECT_FALSE(rowIdentifier->isRoot);
    EXPECT_EQ(rowIdentifier->scope, ax::IdentifierScope::element);

    const auto form = t::findByType<ui::Form>(*shown);
    ASSERT_TRUE(form);
    const auto* title = t::modifier<ui::NavigationTitle>(form);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->title, "Lock Settings");

    // Offered a width of 200, the stack must still lay itself out at its minimum of 320.
    ui::ViewHost narrow(ui::View(factory->lockButtonPopoverContentView()).frame(200, std::nullopt), {600, 600});
    EXPECT_DOUBLE_EQ(t::findByType<ui::NavigationStack>(narrow)->frame().size.width, 320);
    // Opened from a button this time, because the ideal width takes effect when a popover chooses
    // its own size.
    ui::ViewHost presented(LockButton{factory}, {800, 700});
    presented.update();
    ASSERT_EQ(presented.presentations().size(), 1u);
    EXPECT_DOUBLE_EQ(presented.presentations()[0].frame.size.width, 370) << "a popover takes the ideal width";
}

// Names a row, a kind that offers it and the call its first flip must log. The logged value is
// true because a new host starts with the lock off.
struct FlipCase {
    const char* identifier;
    int kind;
    std::string write;
};

TEST_F(LockPopover, AFlipWritesTheNegatedHostValueAndTheSwitchFollowsTheAnnouncement) {
    const FlipCase cases[] = {
        {"fillsButton", 4, "setValue(Common.fillLock, true)"},
        {"swingButton", 4, "setValue(Common.swingLock, true)"},
        {"humanizeButton", 2, "setValue(HumanizeLock, true)"},
        {"phraseVariationButton", 3, "setValue(EvolutionLock, true)"},
        {"settingsButton", 9, "setKeepsSettingsOnCharacterChange(true)"},
        {"drumKitButton", 1, "setKeepsKitOnCharacterChange(true)"},
    };
    for (const auto& c : cases) {
        // A new host starts each case with the locks off and an empty log. The factory must be
        // rebuilt after it, or its rows would go on writing to the previous host.
        host = std::make_shared<SampleDatasource>();
        factory = std::make_shared<TonewrightUIPopoverFactory>(host, styles.eraseToAnyPublisher());
        auto shown = show(kind(c.kind));
        ASSERT_TRUE(row(*shown, c.identifier)) << c.identifier;
        EXPECT_FALSE(isOn(*shown, c.identifier)) << c.identifier;
        ASSERT_TRUE(t::toggle(*shown, row(*shown, c.identifier))) << c.identifier;
        EXPECT_EQ(host->calls(), Strings{c.write}) << c.identifier;
        EXPECT_FALSE(isOn(*shown, c.identifier)) << c.identifier << ": not before the announcement arrives";
        drain();
        shown->update();
        EXPECT_TRUE(isOn(*shown, c.identifier)) << c.identifier;

        // The second flip starts from the announced value, true, so it must write false. Without
        // the drain above, the switch would still show its old state.
        ASSERT_TRUE(t::toggle(*shown, row(*shown, c.identifier)));
        drain();
        shown->update();
        // The expected call is the first one with its value swapped: the four letters of true are
        // replaced, so "setValue(Common.fillLock, true)" becomes "setValue(Common.fillLock,
        // false)". The log now holds both writes, hence the look at the last one.
        EXPECT_EQ(host->calls().back(), std::string(c.write).replace(c.write.find("true"), 4, "false")) << c.identifier;
        EXPECT_FALSE(isOn(*shown, c.identifier)) << c.identifier;
    }
}

TEST_F(LockPopover, RowsFollowOnlyTheirOwnHostValues) {
    // Both values are set before the rows exist, so the switches can be on only through the read
    // made when a row is created.
    host->store("Common.swingLock", true);
    host->setKeepsKitOnCharacterChange(true);
    host->clearCalls();
    auto shown = show(kind(2));
    EXPECT_TRUE(isOn(*shown, "swingButton")) << "a row shows the host's value when it is made";
    EXPECT_TRUE(isOn(*shown, "drumKitButton"));
    EXPECT_FALSE(isOn(*shown, "fillsButton"));

    host->change("HumanizeLock", true);
    // None of the rows shows this value, so its announcement must leave them alone. One drain
    // delivers both changes.
    host->change("Common.follow", true);
    drain();
    shown->update();
    EXPECT_TRUE(isOn(*shown, "humanizeButton"));
    EXPECT_FALSE(isOn(*shown, "phraseVariationButton"));
    EXPECT_FALSE(isOn(*shown, "fillsButton"));

    // Changes the settings flag alone; the drum kit switch was on already and must stay on.
    host->setKeepsSettingsOnCharacterChange(true);
    drain();
    shown->update();
    EXPECT_TRUE(isOn(*shown, "settingsButton"));
    EXPECT_TRUE(isOn(*shown, "drumKitButton"));
}

TEST_F(LockPopover, AnUnannouncedOrUnreadableValueLeavesTheSwitchOff) {
    auto shown = show(kind(4));
    // The write still goes to the host, but nothing comes back. The switch follows the
    // announcement and not the tap, so it stays off.
    host->setAnnouncementMode(AnnouncementMode::dropped);
    ASSERT_TRUE(t::toggle(*shown, row(*shown, "fillsButton")));
    drain();
    shown->update();
    EXPECT_FALSE(isOn(*shown, "fillsButton")) << "the host did not announce the write";

    // Announcements work again from here, so the row does hear of the next change and stays off
    // because of the value's type.
    host->setAnnouncementMode(AnnouncementMode::immediate);
    host->change("Common.swingLock", base::AnyValue(std::string("yes")));
    drain();
    shown->update();
    EXPECT_FALSE(isOn(*shown, "swingButton")) << "a value that is not a Bool shows as off";
    host->clearCalls();
    // The flip negates what the row makes of the value. A string counts as off, so the write is
    // true and replaces it.
    ASSERT_TRUE(t::toggle(*shown, row(*shown, "swingButton")));
    EXPECT_EQ(host->calls(), Strings{"setValue(Common.swingLock, true)"});
}

TEST_F(LockPopover, EachOpeningRebuildsTheSectionsButReusesTheRows) {
    auto unshown = factory->lockButtonPopoverContentView();
    EXPECT_EQ(host->valueReads(), 0u) << "nothing is read before the popover is shown";
    auto first = show(kind(2));
    const auto fillsModel = t::findByIdentifier(*first, "fillsButton")->as<TWToggleItemView>();
    ASSERT_TRUE(fillsModel);
    // Kept for comparison with the row of a later opening; if the two are equal, the row's model
    // was reused.
    const auto fillsViewModel = fillsModel->viewModel;
    EXPECT_EQ(idealHeight(first->root()), 445);

    // While open, a new player leaves the rows as they are.
    host->setCharacterType(kind(5));
    // The kind is now 5, which has three rows, but the open popover keeps the six it was shown
    // with, even after the selection message and an update.
    host->sendRegionSelectionDidChange();
    first->update();
    EXPECT_EQ(rowIdentifiers(first->root()).size(), 6u);
    first.reset();

    auto second = show(kind(5));
    EXPECT_EQ(rowIdentifiers(second->root()), (Strings{"fillsButton", "swingButton", "settingsButton"}));
    EXPECT_EQ(idealHeight(second->root()), 355);
    EXPECT_EQ(t::findByIdentifier(*second, "fillsButton")->as<TWToggleItemView>()->viewModel, fillsViewModel)
        << "the row, its interactor and its subscription are made once";

    // One subscription per row: an announcement reads the value once, however often it was shown.
    auto third = show(kind(5));
    // Counted after the third opening, so reads made by showing are left out. The second view is
    // still open, and a subscription for each opening would add more than one read below.
    const auto reads = host->valueReads();
    host->change("Common.fillLock", true);
    drain();
    EXPECT_EQ(host->valueReads(), reads + 1);
}

TEST_F(LockPopover, TheDoneItemFollowsThePresentationStylePublisher) {
    host->setCharacterType(kind(4));
    ui::ViewHost presented(LockButton{factory}, {800, 700});
    presented.update();
    ASSERT_EQ(presented.presentations().size(), 1u);
    // A closure, so each check looks at the content as it stands after the latest update.
    auto content = [&] { return presented.presentations().at(0).content; };
    EXPECT_FALSE(t::findByText(content(), "Done")) << "the start style shows none";

    struct Step {
        vf::PresentationStyle style;
        bool done;
    };
    // Of the three styles sent, sheet alone shows Done. The order makes the item appear twice and
    // vanish twice, so a view that reacts to the first style and then stops listening fails.
    for (const auto& step : {Step{vf::PresentationStyle::sheet, true}, Step{vf::PresentationStyle::popover, false},
                             Step{vf::PresentationStyle::sheet, true}, Step{vf::PresentationStyle::automatic, false}}) {
        styles.send(step.style);
        presented.update();
        EXPECT_EQ(static_cast<bool>(t::findByText(content(), "Done")), step.done) << vf::nameOf(step.style);
    }

    // The steps ended on automatic, which has no Done item to tap, so the sheet style is sent
    // again first.
    styles.send(vf::PresentationStyle::sheet);
    presented.update();
    ASSERT_TRUE(t::tap(presented, t::findByText(content(), "Done")));
    EXPECT_TRUE(presented.presentations().empty()) << "Done dismisses the popover";

    // A new view starts again at the start style, whatever was sent before.
    ui::ViewHost fresh(factory->lockButtonPopoverContentView(), {420, 600});
    // The last style sent was sheet, but the subject does not replay past events, so a new view
    // hears nothing until the next send.
    fresh.update();
    EXPECT_FALSE(t::findByText(fresh, "Done"));
}

TEST_F(LockPopover, AShownViewKeepsWorkingAfterTheHostReleasesTheFactory) {
    auto view = factory->lockButtonPopoverContentView();
    // Released before the view is ever shown. The rows are made on showing, so the view itself
    // must hold what it needs to make them.
    factory.reset();
    host->setCharacterType(kind(4));
    ui::ViewHost shown(view, {420, 600});
    shown.update();
    ASSERT_TRUE(row(shown, "fillsButton")) << "the view keeps what makes its rows";
    ASSERT_TRUE(t::toggle(shown, row(shown, "fillsButton")));
    drain();
    shown.update();
    EXPECT_EQ(host->calls(), Strings{"setValue(Common.fillLock, true)"});
    EXPECT_TRUE(isOn(shown, "fillsButton"));
}

TEST(ViewHeight, ConvertsExactlyItsTwoRawValues) {
    EXPECT_EQ(viewHeight(355), ViewHeight::small);
    EXPECT_EQ(viewHeight(445), ViewHeight::large);
    // Near misses, the midpoint 400, zero and a negated height: the conversion matches exactly and
    // gives nullopt, where rounding to the nearest height would turn 354.9 into small.
    for (double other : {0.0, 354.9, 400.0, 445.5, -355.0}) EXPECT_EQ(viewHeight(other), std::nullopt) << other;
}

} // namespace
