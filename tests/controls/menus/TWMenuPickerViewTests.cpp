/*
 * Shows menu pickers in a ui::ViewHost, opens and clicks them with the testing helpers, and
 * compares the resulting text, checkmarks, accessibility output and host calls. BoundMenu joins a
 * view model and an interactor to the sample host, so a choice can be followed from the clicked
 * entry to a setValue call and, once the host announces it, back to the checkmark. Tests of the
 * views alone fill a view model by hand and pass a SpyController, which records picks instead of
 * writing to a host. When a model changes under a window that is already open, update() has to run
 * before the tree is read again.
 */
#include "controls/menus/TWMenuPickerView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "binding/BindingTestSupport.hpp"
#include "controls/menus/TWMenu.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/Hintcard.hpp"

namespace {

using namespace binding_test;
namespace t = ui::testing;

const std::string kParameter = "Common.speed";

std::vector<TWMenuPickerItem> speeds() {
    // Only Half has a short label, so a closed menu shows "1/2" where the open one lists "Half";
    // the other two fall back to their full label. Double carries an empty help identifier, which
    // the help check expects back as an empty string.
    return {{"Half", std::string("1/2"), "BDE_110_Half"}, {"Normal", std::nullopt, "BDE_111_Normal"}, {"Double", std::nullopt, ""}};
}

// A menu bound to the sample host as an editor binds it.
struct BoundMenu : HostedBinding {
    // The default stored value of 1 selects Normal, the entry whose title and menu text are the
    // same.
    explicit BoundMenu(std::vector<TWMenuPickerItem> entries = speeds(), std::int64_t stored = 1) : items(std::move(entries)) {
        // The items callback captures this and reads the member when called, so the fixture must
        // not be copied or moved while the interactor lives. The view model is already made at
        // this point, because member initialisers run before the constructor body.
        interactor = registered(TWMenuPickerInteractor::make(host, viewModel, kParameter,
                                                             TWValueTransformerIdentity<std::int64_t>::makeDefault(),
                                                             [this] { return items; }));
        // The value goes into the host before setUp(), so the tests can read the initial selection
        // without waiting for an announcement.
        this->host->store(kParameter, stored);
        setUp();
    }
    // The identifier sits on the whole picker, caption included, and not on the inner menu;
    // valueParameter() looks for it there.
    ui::View view() const { return ui::View(TWMenuPickerView{"Speed", viewModel, interactor}).accessibilityIdentifier("speedMenu"); }

    std::vector<TWMenuPickerItem> items;
    std::shared_ptr<TWMenuPickerViewModel> viewModel = TWMenuPickerViewModel::make();
    std::shared_ptr<TWMenuPickerInteractor> interactor;
};

// Records each chosen position and leaves the view model alone, so a pick made through it does not
// move the selection.
struct SpyController final : TWMenuPickerInteractorActions {
    std::vector<std::int64_t> picks;
    void select(std::int64_t index) override { picks.push_back(index); }
};

// Gives null when the tree holds no menu, which the dynamic picker test uses to prove that nothing
// is shown.
ui::NodePtr menuOf(const ui::ViewHost& host) { return t::findByType<ui::Menu>(host); }

// The "value" parameter of the element the caller identified, as assistive technologies read it.
std::optional<std::string> valueParameter(const ui::ViewHost& host) {
    const auto element = t::accessibilityElement(host, t::findByIdentifier(host, "speedMenu"));
    // The identifier is compared once more so that a value read from some other element counts as
    // missing instead of passing.
    if (!element || element->properties.identifier != "speedMenu") return std::nullopt;
    return element->properties.parameter("value");
}

// Each entry's label and whether it is checked.
std::vector<std::pair<std::string, bool>> entries(const ui::ViewHost& host) {
    std::vector<std::pair<std::string, bool>> found;
    for (const auto& entry : t::menuEntries(host, menuOf(host))) {
        // An entry that is not a toggle is reported as unchecked, and one without text as "?", so
        // an unexpected entry shows up as a mismatch instead of a crash.
        const auto* toggle = entry->as<ui::Toggle>();
        found.emplace_back(t::text(entry).value_or("?"), toggle && toggle->isOn.get());
    }
    return found;
}

TEST(TWMenuPickerView, TheClosedMenuShowsTheSelectedLabelAndADoubleChevron) {
    BoundMenu f(speeds(), 0);
    ui::ViewHost host(f.view(), {300, 60});
    EXPECT_TRUE(t::findByText(host, "Speed"));
    const auto menu = menuOf(host);
    ASSERT_TRUE(menu);
    EXPECT_EQ(t::texts(menu), std::vector<std::string>{"1/2"}) << "the short label of the selected entry";
    const auto chevron = t::findByType<ui::Image>(menu);
    ASSERT_TRUE(chevron);
    EXPECT_EQ(chevron->as<ui::Image>()->imageName(), "chevron.up.chevron.down");
    EXPECT_EQ(chevron->as<ui::Image>()->scale(), ui::ImageScale::small);
    // The value is checked twice: on the element that carries the caller's identifier and on the
    // menu node itself. Both give the short label.
    EXPECT_EQ(valueParameter(host), "1/2");
    EXPECT_EQ(t::accessibility(menu).value, "1/2");
}

TEST(TWMenuPickerView, AnEmptySelectedLabelGivesAnEmptyTitleAndValue) {
    // Position 7 lies past the three entries, whose positions are 0 to 2, so no label can be found
    // for it.
    BoundMenu f(speeds(), 7);
    ui::ViewHost host(f.view(), {300, 60});
    EXPECT_EQ(f.viewModel->selectedItemLabel.get(), "");
    // One empty text is expected, not an empty list: the title view stays in the menu even with
    // nothing to say.
    EXPECT_EQ(t::texts(menuOf(host)), std::vector<std::string>{""});
    EXPECT_EQ(valueParameter(host), "");
    ASSERT_TRUE(t::openMenu(host, menuOf(host)));
    EXPECT_EQ(entries(host), (std::vector<std::pair<std::string, bool>>{{"Half", false}, {"Normal", false}, {"Double", false}}))
        << "a selection outside the entries checks none";
}

TEST(TWMenuPickerView, TheTitleAndChevronTakeTheControlColoursAndFont) {
    BoundMenu f;
    ui::ViewHost host(f.view(), {300, 60});
    const auto title = t::findByText(menuOf(host), "Normal");
    const auto chevron = t::findByType<ui::Image>(menuOf(host));
    ASSERT_TRUE(title && chevron);
    EXPECT_EQ(title->environment().get<ui::ForegroundStyleKey>(), ui::Paint(TWColors::controlValue()));
    EXPECT_EQ(chevron->environment().get<ui::ForegroundStyleKey>(), ui::Paint(TWColors::controlMenuChevron()));
    EXPECT_EQ(title->environment().get<ui::FontKey>(), TWFont::label1.font());
    EXPECT_EQ(title->environment().get<ui::LineLimitKey>(), 1);
    // The space is the chevron's left edge less the title's right edge. A title at x 100 that is
    // 50 wide ends at 150, so the chevron has to start at 154.
    EXPECT_DOUBLE_EQ(chevron->frame().origin.x - (title->frame().origin.x + title->frame().size.width), 4);
}

TEST(TWMenuPickerView, AClickAnywhereOnTheMenuOpensItWithACheckmarkAtTheSelectedEntry) {
    BoundMenu f;
    ui::ViewHost host(f.view(), {300, 60});
    const auto title = t::findByText(menuOf(host), "Normal");
    const auto chevron = t::findByType<ui::Image>(menuOf(host));
    // Between the title and the chevron lies no view of its own.
    const ui::Point gap{(title->frame().origin.x + title->frame().size.width + chevron->frame().origin.x) / 2,
                        t::centre(chevron).y};
    ASSERT_TRUE(t::click(host, gap));
    EXPECT_EQ(entries(host), (std::vector<std::pair<std::string, bool>>{{"Half", false}, {"Normal", true}, {"Double", false}}));
    std::vector<std::string> help;
    for (const auto& entry : t::menuEntries(host, menuOf(host))) {
        const auto* record = t::modifier<ZRVistaformControls::HintcardIDModifier>(entry);
        help.push_back(record ? record->identifier : "<none>");
    }
    EXPECT_EQ(help, (std::vector<std::string>{"BDE_110_Half", "BDE_111_Normal", ""}));
}

TEST(TWMenuPickerView, ChoosingAnEntryWritesItsPositionOnceAndTheCheckmarkWaitsForTheHost) {
    struct Case {
        std::int64_t chosen;
        const char* name;
    };
    // Position 1 is the one already stored, so the second case shows that choosing the current
    // entry still writes it.
    for (const auto& c : {Case{2, "another entry"}, Case{1, "the selected entry"}}) {
        BoundMenu f;
        // Deferred mode holds back the host's announcement until flushAnnouncements(), which opens
        // a gap between the write and the change of the checkmark.
        f.host->setAnnouncementMode(AnnouncementMode::deferred);
        ui::ViewHost host(f.view(), {300, 60});
        ASSERT_TRUE(t::click(host, t::centre(menuOf(host))));
        const auto chosen = t::menuEntries(host, menuOf(host)).at(static_cast<std::size_t>(c.chosen));
        ASSERT_TRUE(t::click(host, t::centre(chosen))) << c.name;
        // The whole call log is compared, so a second write would fail here as well. What is sent
        // is the position, such as 2 for Double, and not the label.
        EXPECT_EQ(f.host->calls(), Calls{"setValue(Common.speed, " + std::to_string(c.chosen) + ")"}) << c.name;
        EXPECT_TRUE(host.presentations().empty()) << "choosing closes the menu";

        ASSERT_TRUE(t::openMenu(host, menuOf(host)));
        // Entry 1 is the stored selection in both cases. After choosing Double it is still the
        // checked one, since the picker does not mark the new entry ahead of the host.
        EXPECT_TRUE(entries(host).at(1).second) << "until the host announces the change";
        f.host->flushAnnouncements();
        host.update();
        EXPECT_TRUE(entries(host).at(static_cast<std::size_t>(c.chosen)).second) << c.name;
        // Only the label child is read, because the menu is open at this point and its entries
        // have texts too. Comparing with the full label works since neither Normal nor Double has
        // a short one.
        EXPECT_EQ(t::texts(t::child(menuOf(host), ui::ChildRole::label)),
                  std::vector<std::string>{f.items[static_cast<std::size_t>(c.chosen)].label})
            << c.name;
    }
}

TEST(TWMenuPickerView, EntriesOfOneLabelStaySeparate) {
    // The labels are equal, so only the position can tell the entries apart: 0 is checked, and
    // toggling the second writes 1.
    BoundMenu f({{"Roll", std::nullopt, ""}, {"Roll", std::nullopt, ""}}, 0);
    ui::ViewHost host(f.view(), {300, 60});
    ASSERT_TRUE(t::openMenu(host, menuOf(host)));
    EXPECT_EQ(entries(host), (std::vector<std::pair<std::string, bool>>{{"Roll", true}, {"Roll", false}}));
    ASSERT_TRUE(t::toggle(host, t::menuEntries(host, menuOf(host)).at(1)));
    EXPECT_EQ(f.host->calls(), Calls{"setValue(Common.speed, 1)"});
}

TEST(TWMenuPickerView, WithoutEntriesItKeepsItsPlaceButIsInvisibleDisabledAndSilent) {
    SpyController spy;
    auto model = TWMenuPickerViewModel::make();
    // The deleter does nothing because the spy lives on the stack. It is declared before the
    // window, so it is still there when the window is destroyed.
    auto controller = std::shared_ptr<TWMenuPickerInteractorActions>(&spy, [](auto*) {});
    ui::ViewHost host(ui::VStack({ui::View(TWMenuPickerView{"Speed", model, controller}), ui::Text("below")}), {300, 100});
    const auto shown = t::findByText(host, "below")->frame();
    EXPECT_GT(shown.origin.y, t::findByText(host, "Speed")->frame().origin.y) << "the caption still takes its place";
    EXPECT_EQ(t::dumpAccessibilityTree(host), "text \"below\"\n");
    // The click may report either result; it fails only if it was taken and also opened something.
    EXPECT_FALSE(t::click(host, t::centre(menuOf(host))) && !host.presentations().empty());
    EXPECT_TRUE(host.presentations().empty());
    EXPECT_FALSE(t::openMenu(host, menuOf(host)));

    // The same window and model are kept, so this shows the picker coming back by an update and
    // not by being built anew.
    model->items.set({{"Half", ""}});
    host.update();
    EXPECT_TRUE(t::openMenu(host, menuOf(host))) << "entries bring it back";
}

TEST(TWMenuPickerView, CaptionAndMenuAreOneElementWithTheCallersIdentifier) {
    BoundMenu f;
    ui::ViewHost host(f.view(), {300, 60});
    // One element stands for the caption and the menu together: its label joins both texts with a
    // comma, while the value parameter holds the selection alone.
    const auto tree = ui::buildAccessibilityTree(host);
    ASSERT_EQ(tree.size(), 1u) << t::dumpAccessibilityTree(host);
    EXPECT_EQ(tree[0].properties.identifier, "speedMenu");
    EXPECT_EQ(tree[0].properties.label, "Speed, Normal");
    EXPECT_EQ(tree[0].properties.parameter("value"), "Normal");
}

TEST(TWDynamicMenuPickerView, ShowsTheMenuAtItsSelectedPositionUnderItsLabel) {
    auto first = TWMenuPickerViewModel::make();
    auto second = TWMenuPickerViewModel::make();
    first->items.set({{"Up", ""}});
    first->selectedItemLabel.set("Up");
    second->items.set({{"Soft", ""}, {"Hard", ""}});
    second->selectedItemLabel.set("Hard");
    SpyController spyFirst, spySecond;
    // Wraps a spy without owning it; both spies are declared before the window that uses them and
    // so outlive it.
    auto keep = [](SpyController& spy) { return std::shared_ptr<TWMenuPickerInteractorActions>(&spy, [](auto*) {}); };
    auto dynamic = TWDynamicMenuViewModel::make();
    dynamic->label.set("Attack");
    // Positions count from zero, so 1 picks the second model together with the second controller.
    dynamic->selectedIndex.set(1);
    ui::ViewHost host(TWDynamicMenuPickerView{dynamic, {keep(spyFirst), keep(spySecond)}, {first, second}}, {300, 60});
    EXPECT_TRUE(t::findByText(host, "Attack"));
    EXPECT_TRUE(t::findByText(host, "Hard"));
    ASSERT_TRUE(t::openMenu(host, menuOf(host)));
    ASSERT_TRUE(t::toggle(host, t::menuEntries(host, menuOf(host)).at(0)));
    // The pick is 0, the position inside the shown menu, and it reaches the controller at the
    // selected position only.
    EXPECT_EQ(spySecond.picks, std::vector<std::int64_t>{0});
    EXPECT_TRUE(spyFirst.picks.empty());

    dynamic->label.set("Release");
    host.update();
    EXPECT_TRUE(t::findByText(host, "Release")) << "the caption follows the dynamic view model";

    // 2 is the first position past the two menus and -1 lies before them. Both leave the view
    // without a menu and without its caption.
    for (const std::int64_t outside : {2, -1}) {
        dynamic->selectedIndex.set(outside);
        host.update();
        EXPECT_FALSE(menuOf(host)) << outside;
        EXPECT_TRUE(t::texts(host.root()).empty()) << outside;
    }

    // A controller missing at the position shows nothing either.
    dynamic->selectedIndex.set(1);
    ui::ViewHost shortOfControllers(TWDynamicMenuPickerView{dynamic, {keep(spyFirst)}, {first, second}}, {300, 60});
    EXPECT_FALSE(t::findByType<ui::Menu>(shortOfControllers));
}

TEST(TWPopoverMenuPickerView, IsAPickerOfRowsThatReadsAnAbsentSelectionAsTheFirstRow) {
    SpyController spy;
    auto controller = std::shared_ptr<TWMenuPickerInteractorActions>(&spy, [](auto*) {});
    auto model = TWMenuPickerViewModel::make();
    model->items.set({{"Sine", ""}, {"Square", ""}, {"Saw", ""}});
    ui::ViewHost host(TWPopoverMenuPickerView{"Shape", model, controller}, {300, 200});
    const auto picker = t::findByType<ui::Picker>(host);
    ASSERT_TRUE(picker);
    // No selectedIndex was set, yet the picker reports 0, so its selection always names a row; the
    // toggle in that row, checked further down, stays off.
    EXPECT_EQ(picker->as<ui::Picker>()->selection(), ui::AnyEquatable(std::int64_t{0}));
    EXPECT_EQ(picker->environment().get<ui::PickerStyleKey>(), ui::PickerStyle::menu) << "a pop-up menu, as in a form";
    ASSERT_TRUE(t::openMenu(host, picker));
    const auto rows = t::menuEntries(host, picker);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->as<ui::Toggle>()->isOn.get()) << "the row's own state says nothing is selected";

    model->selectedIndex.set(2);
    host.update();
    EXPECT_EQ(t::findByType<ui::Picker>(host)->as<ui::Picker>()->selection(), ui::AnyEquatable(std::int64_t{2}));
    // The picker node found before the update is used again, and the menu was not reopened in
    // between.
    EXPECT_TRUE(t::menuEntries(host, picker).at(2)->as<ui::Toggle>()->isOn.get()) << "the open menu follows";

    ASSERT_TRUE(t::click(host, t::centre(t::menuEntries(host, picker).at(1))));
    // The click on the second row reports 1 and closes the menu. The model still holds 2, as the
    // spy writes nothing back.
    EXPECT_EQ(spy.picks, std::vector<std::int64_t>{1});
    EXPECT_TRUE(host.presentations().empty());
    const auto tree = ui::buildAccessibilityTree(host);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].role, ui::AccessibilityRole::picker);
    // A find result of 0 means the label begins with "Shape". A missing label becomes an empty
    // string, where the search finds nothing, so it fails too.
    EXPECT_EQ(tree[0].properties.label.value_or("").find("Shape"), 0u);

    model->items.set({});
    host.update();
    EXPECT_TRUE(ui::buildAccessibilityTree(host).empty()) << "hidden without entries";
}

} // namespace
