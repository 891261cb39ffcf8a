/*
 * Checks two menu bindings that turn a host parameter into a selected position. The first loads
 * its entries from a provider on all-values messages, checks the position against them, and writes
 * picks back to the host. The second has a fixed entry list and also publishes the title and help
 * identifier of the chosen entry. In both, the shown selection comes from host messages, so a pick
 * travels to the host and returns as an announcement before it shows. A declared integer minimum
 * is subtracted when the first one reads and added when it writes.
 */
#include <gtest/gtest.h>

#include <optional>

#include "binding/BindingTestSupport.hpp"
#include "binding/TWMenuPickerInteractor.hpp"

namespace {

using namespace binding_test;

const std::string kParameter = "Test.menu";

// The middle field is an optional short label that replaces the full one once the entry is
// selected: the first entry shows "Str", the second falls back to "Swung".
std::vector<TWMenuPickerItem> threeItems() {
    return {{"Straight", std::string("Str"), "BDE_101_Straight"}, {"Swung", std::nullopt, "BDE_102_Swung"},
            {"Shuffle", std::nullopt, ""}};
}

struct MenuFixture : HostedBinding {
    MenuFixture() {
        // The provider captures the fixture's address and copies items at each call, so a test can
        // edit the list later. The fixture must stay where it was built while the interactor can
        // still call it.
        interactor = registered(TWMenuPickerInteractor::make(host, viewModel, kParameter, [this] {
            ++providerCalls;
            return items;
        }));
    }
    std::vector<TWMenuPickerItem> items = threeItems();
    int providerCalls = 0;
    std::shared_ptr<TWMenuPickerViewModel> viewModel = TWMenuPickerViewModel::make();
    std::shared_ptr<TWMenuPickerInteractor> interactor;
};

TEST(TWMenuPickerInteractor, IsEmptyUntilTheFirstAllValuesMessage) {
    MenuFixture f;
    f.host->store(kParameter, 1);
    EXPECT_EQ(f.providerCalls, 0);
    EXPECT_EQ(f.host->valueReads(), 0u);
    // The stored 1 is not looked at yet: without entries there is nothing to select, and neither
    // provider nor host was asked.
    EXPECT_TRUE(f.viewModel->items.get().empty());
    EXPECT_EQ(f.viewModel->selectedIndex.get(), std::nullopt);

    f.setUp();
    EXPECT_EQ(f.providerCalls, 1);
    ASSERT_EQ(f.viewModel->items.get().size(), 3u);
    EXPECT_EQ(f.viewModel->items.get()[0].hintcardIdentifier, "BDE_101_Straight");
    EXPECT_EQ(f.viewModel->selectedIndex.get(), 1);
    EXPECT_EQ(f.viewModel->selectedItemLabel.get(), "Swung");
}

TEST(TWMenuPickerInteractor, AValueMessageBeforeSetUpClearsTheSelection) {
    MenuFixture f;
    f.viewModel->selectedIndex.set(0);
    f.viewModel->selectedItemLabel.set("stale");
    // The entry list is still empty before set-up, so even position 0 is out of range. Index and
    // label are cleared together and the stale text cannot remain.
    f.host->change(kParameter, 0);
    EXPECT_EQ(f.viewModel->selectedIndex.get(), std::nullopt);
    EXPECT_EQ(f.viewModel->selectedItemLabel.get(), "");
}

struct SelectionCase {
    const char* name;
    std::optional<base::AnyValue> stored;
    std::optional<std::int64_t> selectedIndex;
    const char* label;
};

class MenuSelection : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(MenuSelection, FollowsTheParameter) {
    const auto& c = GetParam();
    MenuFixture f;
    // Starting from the middle entry tells the outcomes apart: a kept selection stays 1 with
    // "Swung", a cleared one is empty.
    f.host->store(kParameter, 1);
    f.setUp();
    if (c.stored) {
        f.host->change(kParameter, *c.stored);
    } else {
        f.host->erase(kParameter);
        f.host->announce(kParameter);
    }
    EXPECT_EQ(f.viewModel->selectedIndex.get(), c.selectedIndex);
    EXPECT_EQ(f.viewModel->selectedItemLabel.get(), c.label);
}

// A whole number is always acted on: 2.0 selects position 2, while 3 and -1 fall outside the three
// entries and clear. A value that is no whole number, such as 1.5, the string "2" or an absent
// one, leaves the selection alone.
INSTANTIATE_TEST_SUITE_P(Cases, MenuSelection,
                         ::testing::Values(SelectionCase{"FirstShowsItsShortLabel", base::AnyValue(0), 0, "Str"},
                                           SelectionCase{"ThirdShowsItsLabel", base::AnyValue(2), 2, "Shuffle"},
                                           SelectionCase{"OnePastTheEndClears", base::AnyValue(3), std::nullopt, ""},
                                           SelectionCase{"NegativeClears", base::AnyValue(-1), std::nullopt, ""},
                                           SelectionCase{"WholeRealSelects", base::AnyValue(2.0), 2, "Shuffle"},
                                           SelectionCase{"AbsentKeeps", std::nullopt, 1, "Swung"},
                                           SelectionCase{"FractionKeeps", base::AnyValue(1.5), 1, "Swung"},
                                           SelectionCase{"StringKeeps", base::AnyValue("2"), 1, "Swung"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PickCase {
    const char* name;
    std::optional<TWParameterProperty> declared;
    std::int64_t index;
    Calls calls;
};

class MenuPick : public ::testing::TestWithParam<PickCase> {};

TEST_P(MenuPick, WritesThePositionShiftedByTheDeclaredMinimum) {
    const auto& c = GetParam();
    MenuFixture f;
    if (c.declared) f.host->declareParameter(kParameter, *c.declared);
    f.setUp();
    // With announcements dropped, a change of the selection could come only from select() itself.
    // The parameter was never stored, so the selection must still be empty afterwards.
    f.host->setAnnouncementMode(AnnouncementMode::dropped);
    f.interactor->select(c.index);
    EXPECT_EQ(f.host->calls(), c.calls);
    EXPECT_EQ(f.viewModel->selectedIndex.get(), std::nullopt);
}

// With a minimum of 1, position 0 is written as 0 + 1 = 1. A real declaration starting at 2 adds
// nothing, so position 2 stays 2. The position is not checked against the entries either: 9 goes
// out unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuPick,
    ::testing::Values(PickCase{"IntegerFromOne", TWParameterProperty{TWParameterProperty::Integer{1, 3, 1}}, 0,
                               {"setValue(Test.menu, 1)"}},
                      PickCase{"RealDeclarationDoesNotShift", TWParameterProperty{TWParameterProperty::Real{2, 8, 2, 2}},
                               2, {"setValue(Test.menu, 2)"}},
                      PickCase{"Undeclared", std::nullopt, 1, {"setValue(Test.menu, 1)"}},
                      PickCase{"OutsideTheListIsWrittenToo", std::nullopt, 9, {"setValue(Test.menu, 9)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TWMenuPickerInteractor, DeclaredMinimumShiftsTheShownPosition) {
    MenuFixture f;
    f.host->declareParameter(kParameter, {TWParameterProperty::Integer{1, 3, 1}});
    // The stored 1 minus the minimum 1 shows position 0. Picking position 2 writes 3, and its
    // announcement comes back as 3 - 1 = 2, so both directions must use the same shift.
    f.host->store(kParameter, 1);
    f.setUp();
    EXPECT_EQ(f.viewModel->selectedIndex.get(), 0);
    f.interactor->select(2);
    EXPECT_EQ(f.host->calls(), Calls{"setValue(Test.menu, 3)"});
    EXPECT_EQ(f.viewModel->selectedIndex.get(), 2);
    EXPECT_EQ(f.viewModel->selectedItemLabel.get(), "Shuffle");
}

TEST(TWMenuPickerInteractor, ThePickShowsOnlyAfterTheHostAnnounces) {
    MenuFixture f;
    f.host->store(kParameter, 0);
    f.setUp();
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    f.interactor->select(2);
    EXPECT_EQ(f.viewModel->selectedIndex.get(), 0);
    f.host->flushAnnouncements();
    EXPECT_EQ(f.viewModel->selectedIndex.get(), 2);
}

TEST(TWMenuPickerInteractor, EntriesAreReloadedOnlyByAllValuesMessages) {
    MenuFixture f;
    f.host->store(kParameter, 2);
    f.setUp();
    // This shortens the provider's source, not the three entries already loaded. Position 2
    // therefore stays valid for the value message and becomes invalid once set-up reloads two
    // entries.
    f.items.pop_back();
    f.host->change(kParameter, 2);
    EXPECT_EQ(f.providerCalls, 1);
    EXPECT_EQ(f.viewModel->selectedIndex.get(), 2);

    f.setUp(); // a preset change: fewer entries, the selection is checked against them at once
    EXPECT_EQ(f.providerCalls, 2);
    EXPECT_EQ(f.viewModel->items.get().size(), 2u);
    EXPECT_EQ(f.viewModel->selectedIndex.get(), std::nullopt);
}

TEST(TWMenuPickerViewModelItem, EqualityIgnoresTheHelpIdentifier) {
    // Two items that differ just in their second field compare equal, so a comparison of items
    // cannot reveal a changed help identifier.
    EXPECT_EQ((TWMenuPickerViewModelItem{"A", "BDE_001_A"}), (TWMenuPickerViewModelItem{"A", "BDE_002_B"}));
    EXPECT_NE((TWMenuPickerViewModelItem{"A", "x"}), (TWMenuPickerViewModelItem{"B", "x"}));
}

TEST(TWDynamicMenuPickerInteractor, TitlesTheMenuByThePosition) {
    HostedBinding f;
    auto model = TWDynamicMenuViewModel::make();
    auto interactor = f.registered(TWDynamicMenuPickerInteractor::make(
        f.host, model, kParameter, TWValueTransformerIdentity<std::int64_t>::makeDefault(),
        {{"Hi-hat", "BDE_201_HiHat"}, {"Ride", "BDE_202_Ride"}, {"Tom", "BDE_203_Tom"}}));
    f.host->store(kParameter, 1);
    f.setUp();
    EXPECT_EQ(model->selectedIndex.get(), 1);
    EXPECT_EQ(model->label.get(), "Ride");
    EXPECT_EQ(model->hintcardID.get(), "BDE_202_Ride");

    // The index is published without a range check, unlike in the plain menu picker. No entry
    // exists at 5 or -1, so title and help identifier keep those of the last valid position.
    f.host->change(kParameter, 5);
    EXPECT_EQ(model->selectedIndex.get(), 5);
    EXPECT_EQ(model->label.get(), "Ride");
    f.host->change(kParameter, -1);
    EXPECT_EQ(model->selectedIndex.get(), -1);
    EXPECT_EQ(model->hintcardID.get(), "BDE_202_Ride");
    // A string gives no position, so even the index stays at -1.
    f.host->change(kParameter, "tom");
    EXPECT_EQ(model->selectedIndex.get(), -1);
}

TEST(TWDynamicMenuPickerInteractor, ThePositionComesThroughTheTransformer) {
    HostedBinding f;
    auto model = TWDynamicMenuViewModel::make();
    auto interactor = f.registered(TWDynamicMenuPickerInteractor::make(
        f.host, model, kParameter, std::make_shared<const TWValueTransformerOffset<std::int64_t>>(1),
        {{"Hi-hat", "BDE_201_HiHat"}, {"Ride", "BDE_202_Ride"}}));
    // The offset of 1 turns the host's 2 into position 1, which picks the second entry. Without
    // the transformer, 2 would lie past the end of this list.
    f.host->store(kParameter, 2);
    EXPECT_EQ(f.host->valueReads(), 0u);
    f.setUp();
    EXPECT_EQ(model->selectedIndex.get(), 1);
    EXPECT_EQ(model->label.get(), "Ride");
}

} // namespace
