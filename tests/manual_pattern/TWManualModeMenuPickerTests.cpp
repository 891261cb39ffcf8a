/*
 * Tests the menu that sets the pattern length, from host values to drawn entries and back. The
 * interactor fills the view model with bar entries, step groups, the selected tag and a label when
 * the dispatcher reports changes, and writes a choice to the host. The mark moves once the host
 * announces the new values, not through the choice itself. The view tests use a real interactor
 * for the content but a spy for the picks, so picking there leaves the stored length as it was.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ManualPatternTestSupport.hpp"
#include "binding/TWMessageDispatcher.hpp"
#include "binding/TWMessageObservers.hpp"
#include "manual_pattern/TWManualModeMenuPicker.hpp"
#include "manual_pattern/TWManualModeMenuPickerView.hpp"
#include "ui/testing/Inspector.hpp"

namespace manual_pattern_test {
namespace {

namespace t = ui::testing;
using Tag = TWManualModeMenuPickerTag;

struct MenuFixture : ManualHost {
    // Initialisation follows the declarations below: the observer needs the dispatcher, and the
    // interactor needs the view model.
    MenuFixture()
        : dispatcher(std::make_shared<TWProductionMessageDispatcher>()),
          observer(TWDatasourceValueDidChangeObserver::make(host, dispatcher)),
          viewModel(TWManualModeMenuPickerViewModel::make()),
          interactor(TWManualModeMenuPickerInteractor::make(manual, viewModel, signatures)) {
        // Registering alone is not relied on to fill the menu. A test first prepares the host and
        // then dispatches all values.
        dispatcher->register_(interactor);
    }
    std::vector<std::string> barLabels() const {
        std::vector<std::string> labels;
        for (const auto& entry : viewModel->barItems()) labels.push_back(entry.item.label);
        return labels;
    }

    std::shared_ptr<TWProductionMessageDispatcher> dispatcher;
    std::shared_ptr<TWDatasourceValueDidChangeObserver> observer;
    std::shared_ptr<TWManualModeMenuPickerViewModel> viewModel;
    std::shared_ptr<TWManualModeMenuPickerInteractor> interactor;
};

TEST(TWManualModeMenuPickerInteractor, listsBarsOfTheSignatureAndAllStepCounts) {
    struct Case {
        std::optional<TWTimeSignature> signature;
        std::vector<std::string> bars;
    };
    // The longer the bar, the fewer bars are offered: four in 4/4, two in 5/4, one in 9/4. A 3/3
    // signature or none at all gives no bar entries, while the step entries stay the same in all
    // cases.
    const Case cases[] = {
        {TWTimeSignature{4, 4}, {"1 Bars", "2 Bars", "3 Bars", "4 Bars"}},
        {TWTimeSignature{5, 4}, {"1 Bars", "2 Bars"}},
        {TWTimeSignature{9, 4}, {"1 Bars"}},
        {TWTimeSignature{3, 3}, {}},
        {std::nullopt, {}},
    };
    for (const auto& c : cases) {
        MenuFixture fixture;
        fixture.host->setTimeSignature(c.signature);
        fixture.dispatcher->dispatchAllValuesDidChange();
        EXPECT_EQ(fixture.barLabels(), c.bars);
        const auto& groups = fixture.viewModel->stepGroups();
        ASSERT_EQ(groups.size(), 4u);
        const char* titles[] = {"1-16", "17-32", "33-48", "49-64"};
        // Runs on across the groups without being reset, so the second group must begin at 17 and
        // the fourth end at 64.
        std::int64_t expectedCount = 1;
        for (std::size_t g = 0; g < groups.size(); ++g) {
            EXPECT_EQ(groups[g].label, titles[g]);
            ASSERT_EQ(groups[g].stepItems.size(), 16u);
            for (const auto& entry : groups[g].stepItems) {
                EXPECT_EQ(entry.tag, Tag::stepCount(expectedCount));
                EXPECT_EQ(entry.item.label, std::to_string(expectedCount) + " Steps");
                EXPECT_EQ(entry.item.hintcardIdentifier, "");
                ++expectedCount;
            }
        }
        // Filling the menu only reads; it must not write anything to the host.
        EXPECT_EQ(fixture.host->calls(), Calls{});
    }
}

TEST(TWManualModeMenuPickerInteractor, marksTheStoredLength) {
    struct Case {
        const char* name;
        bool used;
        bool enabled;
        bool isBars;
        std::int64_t steps;
        std::int64_t bars;
        Tag expectedTag;
        std::string expectedLabel;
    };
    // Whether the length is in bars decides which stored number is marked: 24 steps wins over the
    // 2 bars stored beside it. Being switched off does not hide the length, and 80 is still
    // labelled although the entries end at 64.
    const Case cases[] = {
        {"first use", false, false, false, 0, 0, Tag::none(), ""},
        {"two bars", true, true, true, 32, 2, Tag::barCount(2), "2 Bars"},
        {"24 steps", true, true, false, 24, 2, Tag::stepCount(24), "24 Steps"},
        {"off shows the stored length", true, false, true, 48, 3, Tag::barCount(3), "3 Bars"},
        {"a count outside the entries", true, true, false, 80, 1, Tag::stepCount(80), "80 Steps"},
    };
    for (const auto& c : cases) {
        MenuFixture fixture;
        // For first use nothing is stored, and the zeros in that case are not read.
        if (c.used) fixture.storeUsed(c.enabled, c.isBars, c.steps, c.bars);
        fixture.dispatcher->dispatchAllValuesDidChange();
        EXPECT_EQ(fixture.viewModel->selectedTag(), c.expectedTag) << c.name;
        EXPECT_EQ(fixture.viewModel->menuLabel(), c.expectedLabel) << c.name;
    }
}

TEST(TWManualModeMenuPickerInteractor, choicesGoToTheHostAndTheMarkFollowsIt) {
    MenuFixture fixture;
    fixture.storeUsed(true, true, 16, 1);
    fixture.dispatcher->dispatchAllValuesDidChange();
    fixture.interactor->select(Tag::stepCount(24));
    // A choice in steps writes two values together and leaves the bar count and signature alone.
    EXPECT_EQ(fixture.host->calls(), Calls{"setValues({Common.manualModeIsBars: false, Common.manualModeStepsCount: 24})"});
    // No dispatch is made by hand here; the host's announcement has already brought the mark up to
    // date.
    EXPECT_EQ(fixture.viewModel->selectedTag(), Tag::stepCount(24));
    EXPECT_EQ(fixture.viewModel->menuLabel(), "24 Steps");
    // Leaves only the calls of the bar choices for the comparison below.
    fixture.host->clearCalls();
    fixture.interactor->select(Tag::barCount(2));
    // Choosing the current length again writes it again, whereas none writes nothing, so two calls
    // are expected from three choices.
    fixture.interactor->select(Tag::barCount(2));
    fixture.interactor->select(Tag::none());
    // A bar of 4/4 has 16 steps, so 2 bars are written with 32 steps. The signature goes along in
    // the same batch.
    const std::string twoBars =
        "setValues({Common.manualModeBarsCount: 2, Common.manualModeDenominator: 4, Common.manualModeIsBars: true, "
        "Common.manualModeNominator: 4, Common.manualModeStepsCount: 32})";
    EXPECT_EQ(fixture.host->calls(), (Calls{twoBars, twoBars}));
    EXPECT_EQ(fixture.viewModel->selectedTag(), Tag::barCount(2));
    EXPECT_EQ(fixture.viewModel->menuLabel(), "2 Bars");
}

// Records the picks without passing them on, so the checked entry does not move during the view
// test.
struct SpyController final : TWManualModeMenuPickerInteractorActions {
    std::vector<Tag> picks;
    void select(const Tag& tag) override { picks.push_back(tag); }
};

// Each entry's label and whether it is checked; nested menus by their title.
std::vector<std::pair<std::string, bool>> entriesOf(const ui::ViewHost& host, const ui::NodePtr& menu) {
    std::vector<std::pair<std::string, bool>> found;
    for (const auto& entry : t::menuEntries(host, menu)) {
        // A nested menu is not a toggle; the pointer is then null and the entry is reported as
        // unchecked.
        const auto* toggle = entry->as<ui::Toggle>();
        const auto texts = t::texts(entry);
        found.emplace_back(texts.empty() ? "?" : texts.front(), toggle && toggle->isOn.get());
    }
    return found;
}

TEST(TWManualModeMenuPickerView, showsTheLengthsAndPicksThroughTheController) {
    MenuFixture fixture;
    fixture.storeUsed(true, false, 20, 1);
    fixture.dispatcher->dispatchAllValuesDidChange();
    auto spy = std::make_shared<SpyController>();
    ui::ViewHost host(TWManualModeMenuPickerView::makePatternLengthPickerView(fixture.viewModel, spy), {400, 120});

    EXPECT_TRUE(t::findByText(host, "Length"));
    const auto picker = t::findByIdentifier(host, "length");
    ASSERT_TRUE(picker);
    EXPECT_EQ(t::helpIdentifier(picker), "BDE_049_LengthPopupMenu");
    const auto menu = t::findByType<ui::Menu>(host);
    ASSERT_TRUE(menu);
    EXPECT_EQ(t::accessibility(menu).value, "20 Steps");
    ASSERT_TRUE(t::openMenu(host, menu));
    EXPECT_TRUE(t::findByText(host, "Bars"));
    EXPECT_TRUE(t::findByText(host, "Steps"));
    // The length is 20 steps, so no bar is checked, and the groups never are at this level. The
    // mark appears inside the second group.
    const auto top = entriesOf(host, menu);
    const std::vector<std::pair<std::string, bool>> expectedTop = {
        {"1 Bars", false}, {"2 Bars", false}, {"3 Bars", false}, {"4 Bars", false},
        {"1-16", false},   {"17-32", false},  {"33-48", false},  {"49-64", false}};
    EXPECT_EQ(top, expectedTop);

    // Entries 0 to 3 are the bars, so 5 is the second step group, 17-32.
    const auto secondGroup = t::menuEntries(host, menu).at(5);
    ASSERT_TRUE(t::openMenu(host, secondGroup));
    const auto steps = entriesOf(host, secondGroup);
    ASSERT_EQ(steps.size(), 16u);
    // The group starts at 17, which puts 20 at position 3.
    EXPECT_EQ(steps[3], (std::pair<std::string, bool>{"20 Steps", true}));
    EXPECT_EQ(steps[4], (std::pair<std::string, bool>{"21 Steps", false}));
    // Position 8 in this group is 17 + 8 = 25 steps.
    ASSERT_TRUE(t::toggle(host, t::menuEntries(host, secondGroup).at(8)));
    ASSERT_TRUE(t::openMenu(host, menu));
    // The menu is opened again before this pick; entry 2 is 3 Bars.
    ASSERT_TRUE(t::toggle(host, t::menuEntries(host, menu).at(2)));
    EXPECT_EQ(spy->picks, (std::vector<Tag>{Tag::stepCount(25), Tag::barCount(3)}));
}

TEST(TWManualModeMenuPickerView, firstUseMarksNothing) {
    MenuFixture fixture;
    // Nothing is stored beforehand, which makes this the first-use state.
    fixture.dispatcher->dispatchAllValuesDidChange();
    auto spy = std::make_shared<SpyController>();
    ui::ViewHost host(ui::View(TWManualModeMenuPickerView{fixture.viewModel, spy}), {400, 120});
    const auto menu = t::findByType<ui::Menu>(host);
    ASSERT_TRUE(t::openMenu(host, menu));
    EXPECT_EQ(t::accessibility(menu).value, "");
    const auto top = entriesOf(host, menu);
    // The four bars and four step groups are offered even though no length is set.
    EXPECT_EQ(top.size(), 8u);
    for (const auto& [label, checked] : top) EXPECT_FALSE(checked) << label;
}

} // namespace
} // namespace manual_pattern_test
