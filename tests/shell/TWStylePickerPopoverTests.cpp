/*
 * Runs the style picker popover against a sample host filled with a fixed catalogue and checks
 * both directions of their exchange. Taps and menu picks go from the view to the view models and
 * on to the host, which records each request as a string; the host's announcements come back and
 * move the checkmark, the switch and the menu. Choosing a category is local to the popover, while
 * the character and the keep-kit flag change on screen after the host has answered. Tests
 * therefore have to deliver announcements and update the view before they read the new state.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "StylePickerTestSupport.hpp"
#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "rx/MainRunLoop.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
using sample_host::AnnouncementMode;
using sample_host::SampleDatasource;
namespace catalogue = sample_host::SampleCatalogue;
namespace t = ui::testing;
using Calls = std::vector<std::string>;
using Texts = std::vector<std::string>;

struct PopoverFixture {
    // The host is complete, with catalogue, current character and flag, before the view models are
    // made from it, so they open on that state. Calls recorded during this setup are cleared last,
    // which lets each test compare the whole call list with its own actions.
    explicit PopoverFixture(const char* current = catalogue::bigRoomKit, bool keepsKit = false) : host(prepared(current, keepsKit)) {
        objects = stylepicker_test::makeObjects(host);
        view = std::make_unique<ui::ViewHost>(stylepicker_test::makePopover(objects), ui::Size{400, 900});
        host->clearCalls();
    }
    // The main run loop is shared by the whole process. Work still queued here is dropped before
    // the members are destroyed, so it can't run later against a fixture that is gone.
    ~PopoverFixture() { rx::MainRunLoop::main().discardAll(); }

    // Static because it runs in the constructor's initialiser list, before the other members
    // exist. It also empties the run loop first, so leftovers of an earlier test don't reach the
    // new host.
    static std::shared_ptr<SampleDatasource> prepared(const char* current, bool keepsKit) {
        rx::MainRunLoop::main().discardAll();
        auto made = std::make_shared<SampleDatasource>();
        sample_host::SampleCatalogue::install(*made);
        made->setCurrentCharacter(catalogue::character(current));
        made->setKeepsKitOnCharacterChange(keepsKit);
        return made;
    }
    // Queued announcements run first and the view is updated after them; the other way round the
    // view would still show the old state.
    void drain() {
        rx::MainRunLoop::main().drain();
        view->update();
    }

    ui::NodePtr row(const std::string& axIdentifier) const { return t::findByIdentifier(*view, axIdentifier); }
    // Whether the row's toggle shows its checkmark.
    bool isChecked(const std::string& axIdentifier) const {
        // A row without a toggle counts as unchecked, so tests that expect false first make sure
        // that the row exists.
        const auto toggle = t::findByType<ui::Toggle>(row(axIdentifier));
        return toggle && toggle->view().as<ui::Toggle>()->isOn.get();
    }
    Texts sectionHeaders() const {
        Texts headers;
        for (const auto& section : t::findAllByType<ui::Section>(*view)) {
            // Sections without a header are skipped. A header without text gives "?", which makes
            // the comparison fail visibly instead of shortening the list.
            if (auto header = t::child(section, ui::ChildRole::header)) headers.push_back(t::text(header).value_or("?"));
        }
        return headers;
    }
    Texts rowNames() const {
        Texts names;
        for (const auto& element : t::findAllByType<StylePickerList::Element>(*view)) names.push_back(t::text(element).value_or("?"));
        return names;
    }
    ui::NodePtr typeMenu() const { return t::findByType<ui::Picker>(*view); }
    // What the closed menu shows as chosen.
    std::optional<std::string> menuValue() const { return t::accessibilityElement(*view, typeMenu())->properties.value; }
    ui::NodePtr patchSwitch() const { return t::findByIdentifier(*view, "changePatchSwitch"); }
    bool switchIsOn() const { return t::findByType<ui::Toggle>(patchSwitch())->view().as<ui::Toggle>()->isOn.get(); }
    // Takes the first node at or below the popover that carries a flexible frame and reads the
    // ideal height from it. The result is empty if no such node exists or if its frame sets no
    // ideal height.
    std::optional<double> idealHeight() const {
        const auto framed = t::find(t::findByType<TWStylePickerPopover>(*view),
                                    [](const ui::Node& node) { return node.modifier<ui::FlexibleFrame>() != nullptr; });
        return framed ? framed->modifier<ui::FlexibleFrame>()->idealHeight : std::nullopt;
    }

    // Members are destroyed in reverse order: the view goes first, then the view models, and the
    // fixture's hold on the host last.
    std::shared_ptr<SampleDatasource> host;
    TWCharacterPickerPopoverObjects objects;
    std::unique_ptr<ui::ViewHost> view;
};

TEST(TWStylePickerPopover, OpensOnTheCurrentCharactersCategoryWithItsRowChecked) {
    PopoverFixture f(catalogue::brooklyn);
    EXPECT_EQ(f.menuValue(), "Drummer");
    EXPECT_EQ(t::text(t::child(f.typeMenu(), ui::ChildRole::label)), "Type");
    EXPECT_EQ(f.sectionHeaders(), (Texts{"Rock / Pop", "Singer-Songwriter", "Electronic"}));
    EXPECT_EQ(f.rowNames(), (Texts{"Big Room", "Retro Rock", "Arena", "Brooklyn", "Parlour", "Tech House", "Neon Step"}));
    // One checked row among unchecked ones from the same genre and from others, so a checkmark
    // that followed the genre instead of the character would be noticed.
    const struct {
        const char* axIdentifier;
        bool checked;
    } rows[] = {{"drummer/rockPop/bigRoomKit", false}, {"drummer/singerSongwriter/brooklyn", true},
                {"drummer/singerSongwriter/parlour", false}, {"drummer/electronic/techHouse", false}};
    for (const auto& r : rows) {
        ASSERT_TRUE(f.row(r.axIdentifier)) << r.axIdentifier;
        EXPECT_EQ(f.isChecked(r.axIdentifier), r.checked) << r.axIdentifier;
        const auto* identifier = t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(f.row(r.axIdentifier));
        ASSERT_TRUE(identifier);
        // A row's identifier is a plain one; compare the editor's frame, whose identifier is
        // marked as root.
        EXPECT_FALSE(identifier->isRoot);
    }
    EXPECT_TRUE(t::findByHelpIdentifier(f.view->root(), "BDE_091_PlayerTypePopupMenu"));
    EXPECT_TRUE(t::findByHelpIdentifier(f.view->root(), "BDE_092_ChangePatchSwitch"));
    // 3 genres and 7 characters.
    EXPECT_EQ(f.idealHeight(), 122 + 56 * 3 + 36 * 7);
}

TEST(TWStylePickerPopover, TheTypeMenuListsTheCategoriesAndMarksTheChosenOne) {
    PopoverFixture f;
    // The entries are read after the menu has been opened. The fixture starts on a drummer, which
    // is why the first entry is the one marked as on.
    ASSERT_TRUE(t::openMenu(*f.view, f.typeMenu()));
    const auto entries = t::menuEntries(*f.view, f.typeMenu());
    const struct {
        const char* name;
        const char* axIdentifier;
        const char* isOn;
    } expected[] = {{"Drummer", "drummer", "true"}, {"Bass", "bass", "false"}, {"Keyboard", "keyboard", "false"},
                    {"Percussion", "percussion", "false"}};
    // The sizes have to match before the loop, since it indexes both lists with the same counter.
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(t::text(entries[i]), expected[i].name);
        // The identifier is looked up inside the entry at the same index, so name, identifier and
        // mark are known to belong together. The mark is compared as the text "true" or "false".
        const auto identified = t::findByIdentifier(entries[i], expected[i].axIdentifier);
        ASSERT_TRUE(identified) << expected[i].axIdentifier;
        EXPECT_EQ(t::identifierParameter(identified, "isOn"), expected[i].isOn) << expected[i].name;
    }
}

TEST(TWStylePickerPopover, ChoosingACategoryRefillsAndResizesTheListAndKeepsTheCharacter) {
    // The rows run in order on one popover: away from the drummers, through a category without
    // characters, and back. A null checked row means that no row may show a checkmark, because the
    // current character belongs to another category.
    const struct {
        const char* category;
        Texts headers;
        double height; // at least 420
        const char* checkedRow;
    } rows[] = {
        {catalogue::bassCategory, {"Soul / R&B", "Rock"}, 420, nullptr},
        {catalogue::emptyCategory, {}, 420, nullptr},
        {catalogue::drummerCategory, {"Rock / Pop", "Singer-Songwriter", "Electronic"}, 542, "drummer/rockPop/bigRoomKit"},
    };
    PopoverFixture f;
    for (const auto& r : rows) {
        ASSERT_TRUE(t::pick(*f.view, f.typeMenu(), ui::AnyEquatable(std::string(r.category)))) << r.category;
        EXPECT_EQ(f.objects.viewModel->selectedCategoryIdentifier.get(), std::optional<std::string>(r.category));
        EXPECT_EQ(f.sectionHeaders(), r.headers) << r.category;
        // The drummers need 122 + 56 * 3 + 36 * 7 = 542. The empty category would come to 122 by
        // the same sum and is raised to 420.
        EXPECT_EQ(f.idealHeight(), r.height) << r.category;
        // The selected character stays the same in every round, which is why its checkmark is back
        // when the drummers return.
        EXPECT_EQ(f.objects.viewModel->selectedCharacterIdentifier.get(), std::optional<std::string>(catalogue::bigRoomKit));
        // Counts the checkmarks over all rows shown, so a second one is caught as well as a
        // missing one.
        std::vector<bool> checks;
        for (const auto& element : t::findAllByType<StylePickerList::Element>(*f.view)) {
            checks.push_back(element->view().as<StylePickerList::Element>()->isSelected);
        }
        const auto checked = std::count(checks.begin(), checks.end(), true);
        EXPECT_EQ(checked, r.checkedRow ? 1 : 0) << r.category;
        if (r.checkedRow) {
            EXPECT_TRUE(f.isChecked(r.checkedRow)) << r.category;
        }
        EXPECT_EQ(f.host->calls(), Calls{}) << "choosing a category asks the host nothing";
    }
}

TEST(TWStylePickerPopover, ACategoryThatIsAbsentOrUnknownShowsTheMenuAndSwitchOnly) {
    // The first answer leaves the character without a category; the second names a category that
    // the catalogue doesn't have. The view model keeps either answer as it is, and the list stays
    // empty.
    for (const auto& answer : {std::optional<std::string>(), std::optional<std::string>("CategoryIdentifier_Strings")}) {
        PopoverFixture f;
        f.host->setCurrentCharacter(Character{"Not Listed", "Not Listed", CharacterType::acousticDrummer, ""});
        if (answer) f.host->setCategoryOfCharacter("Not Listed", *answer);
        // The popover was opened on a listed character, so the host has to announce a selection
        // before the view models read the new one.
        f.host->sendRegionSelectionDidChange();
        f.view->update();
        EXPECT_EQ(f.objects.viewModel->selectedCategoryIdentifier.get(), answer);
        EXPECT_TRUE(f.typeMenu());
        EXPECT_TRUE(f.patchSwitch());
        EXPECT_EQ(f.sectionHeaders(), Texts{});
        EXPECT_EQ(f.idealHeight(), 420);
    }
}

TEST(TWStylePickerPopover, TheSwitchShowsTheInverseOfKeepKitAndFollowsOnlyTheHost) {
    // With keep-kit false the switch starts on; toggling it asks the host for true, and after the
    // announcement it is off. The second round runs the same path the other way.
    for (const bool keepsKit : {false, true}) {
        PopoverFixture f(catalogue::bigRoomKit, keepsKit);
        EXPECT_EQ(f.switchIsOn(), !keepsKit) << "on: the patch changes with the character";
        EXPECT_EQ(t::text(f.patchSwitch()), "Change Patch");
        ASSERT_TRUE(t::toggle(*f.view, f.patchSwitch()));
        EXPECT_EQ(f.host->calls(), Calls{std::string("setKeepsKitOnCharacterChange(") + (keepsKit ? "false" : "true") + ")"});
        // Read before the run loop is drained: the toggle has sent its request but must not move
        // on its own.
        EXPECT_EQ(f.switchIsOn(), !keepsKit) << "not before the host's announcement arrives";
        f.drain();
        EXPECT_EQ(f.switchIsOn(), keepsKit);
    }
}

TEST(TWStylePickerPopover, TheSwitchReturnsWhenTheHostDoesNotAnnounce) {
    PopoverFixture f;
    // The request still reaches the host and is recorded, but no announcement follows. After a
    // drain the switch has to show its old state, on, instead of the position the user tried to
    // give it.
    f.host->setAnnouncementMode(AnnouncementMode::dropped);
    ASSERT_TRUE(t::toggle(*f.view, f.patchSwitch()));
    f.drain();
    EXPECT_TRUE(f.switchIsOn());
    EXPECT_EQ(f.host->calls(), Calls{"setKeepsKitOnCharacterChange(true)"});
}

TEST(TWStylePickerPopover, ARowAsksForAChangeAndItsCheckmarkFollowsTheHost) {
    PopoverFixture f;
    // Announcements are held back until they are flushed, which opens a gap between request and
    // answer in which the old checkmark can be observed.
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    ASSERT_TRUE(t::toggle(*f.view, f.row("drummer/singerSongwriter/brooklyn")));
    // The order matters: the host is told to prepare, then asked whether it handles the change
    // itself, and the change is requested last.
    EXPECT_EQ(f.host->calls(), (Calls{"prepareCharacterChange", "handlesCharacterChange(Brooklyn)", "changeCharacter(Brooklyn)"}));
    EXPECT_TRUE(f.isChecked("drummer/rockPop/bigRoomKit")) << "the checkmark waits for the host";
    EXPECT_FALSE(f.isChecked("drummer/singerSongwriter/brooklyn"));
    f.host->flushAnnouncements();
    f.view->update();
    EXPECT_FALSE(f.isChecked("drummer/rockPop/bigRoomKit"));
    EXPECT_TRUE(f.isChecked("drummer/singerSongwriter/brooklyn"));
    EXPECT_TRUE(f.typeMenu()) << "a choice leaves the popover's content in place";
}

TEST(TWStylePickerPopover, TheNextRegionSelectionMovesTheListToTheNewCategory) {
    PopoverFixture f;
    // Picking a category moves the list but not the character; the row toggled next makes a
    // keyboard character current, and that is what the later selection returns to.
    ASSERT_TRUE(t::pick(*f.view, f.typeMenu(), ui::AnyEquatable(std::string(catalogue::keyboardCategory))));
    ASSERT_TRUE(t::toggle(*f.view, f.row("keyboard/piano/balladPiano")));
    f.view->update();
    EXPECT_EQ(f.objects.viewModel->selectedCategoryIdentifier.get(), std::optional<std::string>(catalogue::keyboardCategory));
    EXPECT_TRUE(f.isChecked("keyboard/piano/balladPiano"));

    // Moves the menu away from the current character's category, so that the return to Keyboard
    // can come from the region selection alone.
    ASSERT_TRUE(t::pick(*f.view, f.typeMenu(), ui::AnyEquatable(std::string(catalogue::bassCategory))));
    f.host->sendRegionSelectionDidChange();
    f.view->update();
    EXPECT_EQ(f.menuValue(), "Keyboard") << "the menu returns to the current character's category";
    EXPECT_EQ(f.sectionHeaders(), (Texts{"Piano", "Pads"}));
}

TEST(TWStylePickerPopover, TheCheckedRowAsksAgain) {
    PopoverFixture f;
    f.host->setKeepsKitOnCharacterChange(true);
    // Setting the flag is itself a recorded call, so it is cleared before the row is pressed.
    f.host->clearCalls();
    ASSERT_TRUE(t::toggle(*f.view, f.row("drummer/rockPop/bigRoomKit")));
    // With keep-kit on, the request takes the keeping-kit call and skips the question whether the
    // host handles the change. Pressing the row that is already checked must neither be swallowed
    // nor remove its checkmark.
    EXPECT_EQ(f.host->calls(), (Calls{"prepareCharacterChange", "changeCharacterKeepingKit(Big Room-Kit)"}));
    f.view->update();
    EXPECT_TRUE(f.isChecked("drummer/rockPop/bigRoomKit"));
}

} // namespace
