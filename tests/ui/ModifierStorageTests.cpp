// A modifier keeps a small record in itself and a large one on the heap: every copy, move and
// assignment between the two kinds must keep the record whole and own it once (the sanitizer
// build checks the ownership).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/ui.hpp"

namespace {

// A string too long for the string's own buffer and a shared count: a record copied or moved
// wrongly loses them or frees them twice. The small one fits in the modifier, the large one not.
struct SmallRecord {
    std::string text;
    std::shared_ptr<int> value;
    int read() const { return value ? *value : -1; }
};
struct LargeRecord {
    std::string text;
    std::shared_ptr<int> value;
    std::array<double, 8> room{};
    int read() const { return value ? *value : -1; }
};

const std::string smallText = "a small record's text, longer than a short string";
const std::string largeText = "a large record's text, longer than a short string";

ui::Modifier small(std::shared_ptr<int> value) {
    return ui::Modifier(SmallRecord{smallText, std::move(value)});
}
ui::Modifier large(std::shared_ptr<int> value) {
    return ui::Modifier(LargeRecord{largeText, std::move(value), {}});
}

// The text and the closure's value the modifier's record holds.
std::string read(const ui::Modifier& modifier) {
    if (const auto* record = modifier.as<SmallRecord>()) return record->text + " " + std::to_string(record->read());
    if (const auto* record = modifier.as<LargeRecord>()) return record->text + " " + std::to_string(record->read());
    return "none";
}

struct StorageCase {
    const char* name;
    bool sourceIsLarge;
    bool targetIsLarge;
};

class ModifierStorage : public ::testing::TestWithParam<StorageCase> {
protected:
    std::shared_ptr<int> sourceValue = std::make_shared<int>(7);
    std::shared_ptr<int> targetValue = std::make_shared<int>(9);
    ui::Modifier source() const { return GetParam().sourceIsLarge ? large(sourceValue) : small(sourceValue); }
    ui::Modifier target() const { return GetParam().targetIsLarge ? large(targetValue) : small(targetValue); }
    std::string expected() const { return (GetParam().sourceIsLarge ? largeText : smallText) + " 7"; }
};

TEST_P(ModifierStorage, CopiesMovesAndAssignmentsKeepTheRecordAndReleaseTheOldOne) {
    const ui::Modifier original = source();
    const ui::Modifier copied(original);
    EXPECT_EQ(read(copied), expected());
    EXPECT_EQ(read(original), expected());

    ui::Modifier moving = source();
    const ui::Modifier moved(std::move(moving));
    EXPECT_EQ(read(moved), expected());

    ui::Modifier copyAssigned = target();
    copyAssigned = original;
    EXPECT_EQ(read(copyAssigned), expected());
    EXPECT_EQ(read(original), expected());

    ui::Modifier moveAssigned = target();
    moveAssigned = source();
    EXPECT_EQ(read(moveAssigned), expected());

    // Nothing holds the targets' values any more.
    EXPECT_EQ(targetValue.use_count(), 1);

    auto& self = copyAssigned;
    copyAssigned = self;
    EXPECT_EQ(read(copyAssigned), expected());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ModifierStorage,
                         ::testing::Values(StorageCase{"smallOverSmall", false, false}, StorageCase{"smallOverLarge", false, true},
                                           StorageCase{"largeOverSmall", true, false}, StorageCase{"largeOverLarge", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A record is moved into its modifier only when it is given as a temporary: one given by name, to
// the modifier or to a view's modifier(), is copied and stays whole for its owner.
TEST(ModifierStorage, ARecordGivenByNameIsCopiedAndKeptWholeByItsOwner) {
    auto value = std::make_shared<int>(7);
    SmallRecord smallRecord{smallText, value};
    const LargeRecord largeRecord{largeText, value, {}};
    const ui::Modifier fromSmall(smallRecord);
    const ui::Modifier fromLarge(largeRecord);
    const ui::View view = ui::Text("a").modifier(smallRecord).modifier(largeRecord);
    for (const ui::Modifier* modifier : {&fromSmall, &fromLarge, &view.modifiers()[0], &view.modifiers()[1]}) {
        const std::string expected = modifier->as<SmallRecord>() ? smallText : largeText;
        EXPECT_EQ(read(*modifier), expected + " 7");
    }
    EXPECT_EQ(smallRecord.text, smallText);
    EXPECT_EQ(largeRecord.text, largeText);
    // Ours, the two records' and the four modifiers' copies.
    EXPECT_EQ(value.use_count(), 7);
}

TEST(ModifierStorage, AChainThatGrowsAndIsCopiedKeepsEveryRecordInOrder) {
    auto value = std::make_shared<int>(3);
    ui::View chain = ui::Text("a");
    for (int index = 0; index < 9; ++index) {
        chain = std::move(chain).modifier(index % 2 == 0 ? SmallRecord{smallText + std::to_string(index), value}
                                                          : SmallRecord{std::to_string(index), nullptr});
        chain = std::move(chain).modifier(LargeRecord{largeText + std::to_string(index), value, {}});
    }
    const ui::View copy = chain;
    chain = ui::Text("b");
    ASSERT_EQ(copy.modifiers().size(), 18u);
    for (int index = 0; index < 9; ++index) {
        const auto& smallOne = copy.modifiers()[static_cast<std::size_t>(index) * 2];
        const auto& largeOne = copy.modifiers()[static_cast<std::size_t>(index) * 2 + 1];
        EXPECT_EQ(smallOne.as<SmallRecord>()->text, index % 2 == 0 ? smallText + std::to_string(index) : std::to_string(index));
        EXPECT_EQ(largeOne.as<LargeRecord>()->text, largeText + std::to_string(index));
        EXPECT_EQ(largeOne.as<LargeRecord>()->read(), 3);
    }
    // Five small records and nine large ones hold the value, with the test's own.
    EXPECT_EQ(value.use_count(), 15);
}

} // namespace

namespace {

struct Mark {
    int value;
};

std::vector<int> marks(const ui::View& view) {
    std::vector<int> found;
    for (const auto& modifier : view.modifiers()) found.push_back(modifier.as<Mark>()->value);
    return found;
}

// Copies share one chain: a copy modified, even as a temporary, must leave the others' lists alone.
TEST(ModifierStorage, AppendingToACopyLeavesTheViewsThatShareItsChainAsTheyWere) {
    const ui::View original = ui::Text("a").modifier(Mark{1}).modifier(Mark{2});
    ui::View copy = original;
    const ui::View longer = std::move(copy).modifier(Mark{3});
    const ui::View other = original.modifier(Mark{4}).modifier(Mark{5});
    ui::View third = original;
    third = std::move(third).modifier(Mark{6});
    EXPECT_EQ(marks(original), (std::vector<int>{1, 2}));
    EXPECT_EQ(marks(longer), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(marks(other), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(marks(third), (std::vector<int>{1, 2, 6}));
}

} // namespace

namespace {

// A view value with a shared count and a text too long for the string's own buffer: a value
// released too early, or twice, loses them.
struct Counted {
    std::shared_ptr<int> count;
    std::string text;
    ui::View body(ui::Context&) const { return ui::Text(text); }
};

// Too large for a block of the small-block lists: its block comes from the heap.
struct LargeCounted {
    std::shared_ptr<int> count;
    std::string text;
    std::array<double, 160> room{};
    ui::View body(ui::Context&) const { return ui::Text(text); }
};

const std::string countedText = "a view value's text, longer than a short string";

struct ValueBlockCase {
    const char* name;
    int before; // modifiers appended before the copy
    int after;  // appended to the copy, the original released
    bool large = false;
};

ui::View countedView(const std::shared_ptr<int>& count, bool large) {
    if (large) return ui::View(LargeCounted{count, countedText, {}});
    return ui::View(Counted{count, countedText});
}

const std::string* countedTextOf(const ui::View& view) {
    if (const auto* value = view.as<Counted>()) return &value->text;
    if (const auto* value = view.as<LargeCounted>()) return &value->text;
    return nullptr;
}

class ViewValueBlock : public ::testing::TestWithParam<ValueBlockCase> {};

// The value and the first modifiers share one block; a chain that outgrows it, or a copy that is
// modified, shares the value with it: the value lives while any view holds it, and goes with the last.
TEST_P(ViewValueBlock, TheValueLivesWhileAnyViewHoldsItAndIsReleasedOnce) {
    auto count = std::make_shared<int>(0);
    {
        auto original = std::make_unique<ui::View>(countedView(count, GetParam().large));
        for (int index = 0; index < GetParam().before; ++index) *original = std::move(*original).modifier(Mark{index});
        ui::View copy = *original;
        original.reset();
        for (int index = 0; index < GetParam().after; ++index) copy = std::move(copy).modifier(Mark{100 + index});
        ASSERT_NE(countedTextOf(copy), nullptr);
        EXPECT_EQ(*countedTextOf(copy), countedText);
        EXPECT_EQ(count.use_count(), 2);
        std::vector<int> expected;
        for (int index = 0; index < GetParam().before; ++index) expected.push_back(index);
        for (int index = 0; index < GetParam().after; ++index) expected.push_back(100 + index);
        EXPECT_EQ(marks(copy), expected);
    }
    EXPECT_EQ(count.use_count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Chains, ViewValueBlock,
                         ::testing::Values(ValueBlockCase{"bare", 0, 0}, ValueBlockCase{"besideTheValue", 2, 0},
                                           ValueBlockCase{"grownAlone", 5, 0}, ValueBlockCase{"copyGrown", 1, 1},
                                           ValueBlockCase{"copyOfAGrownChainGrown", 6, 9}, ValueBlockCase{"largeBare", 0, 0, true},
                                           ValueBlockCase{"largeCopyOfAGrownChainGrown", 6, 9, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A value made in its block from its arguments, braced for an aggregate, is the one a value made
// first and moved there would be, and goes with the last view that holds it.
struct CountedByConstructor {
    static constexpr std::string_view name = "CountedByConstructor";
    CountedByConstructor(std::shared_ptr<int> counted, std::string shown) : count(std::move(counted)), text(std::move(shown)) {}
    std::shared_ptr<int> count;
    std::string text;
    void expand(ui::detail::Expansion&) const {}
};

TEST(ViewValueBlock, AValueMadeInItsBlockIsTheOneMovedThereWouldBe) {
    auto count = std::make_shared<int>(0);
    {
        const ui::View aggregate = ui::View::inPlace<Counted>(count, countedText);
        const ui::View constructed = ui::View::inPlace<CountedByConstructor>(count, countedText);
        ui::View copy = constructed.modifier(Mark{1});
        ASSERT_NE(aggregate.as<Counted>(), nullptr);
        EXPECT_EQ(aggregate.as<Counted>()->text, countedText);
        EXPECT_TRUE(aggregate.isComposite());
        ASSERT_NE(copy.as<CountedByConstructor>(), nullptr);
        EXPECT_EQ(copy.as<CountedByConstructor>()->text, countedText);
        EXPECT_EQ(copy.typeName(), "CountedByConstructor");
        EXPECT_EQ(marks(copy), std::vector<int>{1});
        EXPECT_EQ(count.use_count(), 3);
    }
    EXPECT_EQ(count.use_count(), 1);
}

TEST(ViewValueBlock, AnEmptyViewWithModifiersIsStillEmpty) {
    const ui::View view = ui::EmptyView().modifier(Mark{1}).modifier(Mark{2});
    EXPECT_EQ(view.typeName(), "EmptyView");
    EXPECT_EQ(marks(view), (std::vector<int>{1, 2}));
    EXPECT_EQ(ui::View().typeName(), "EmptyView");
}

} // namespace
