/*
 * Checks how lane strings become the sixteen-step grid of circles shown for a variation pattern.
 * Lanes go into the factory as text with a list of enabled flags, and come out as one column per
 * step holding one circle per lane. The tests cover the mapping from character to state, short and
 * long lanes, missing flags, the dividers placed between columns, and the identity of each circle.
 */
#include "performer/TWVariationPatternViewModel.hpp"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace ZRTonewrightUI;
using State = TWVariationPatternCircleState;
namespace Factory = TWVariationPatternViewModelFactory;

// One-letter names let the expected rows below be read like the lane strings themselves.
constexpr State o = State::dot, X = State::active, A = State::active2;

// The states of one lane over all 16 steps.
std::vector<State> laneStates(const std::vector<TWVariationPatternColumnViewModel>& columns, std::size_t lane) {
    // The factory's result is grouped by step, so this gathers one row across all the columns.
    // at() throws if a column lacks the lane, where plain indexing would be undefined.
    std::vector<State> states;
    for (const auto& column : columns) states.push_back(column.rows.at(lane).state);
    return states;
}

std::vector<State> padded(std::vector<State> states) {
    // Fills up with dots, but would also cut a longer list to 16 without complaint, so expected
    // lists should not exceed that.
    states.resize(16, o);
    return states;
}

struct LaneCase {
    const char* name;
    std::string lane;
    std::vector<State> expected; // padded with dots to 16 steps
};

class LaneStrings : public ::testing::TestWithParam<LaneCase> {};

TEST_P(LaneStrings, MapOneCharacterPerStepForTheFirstSixteenSteps) {
    const auto columns = Factory::makeColumns({GetParam().lane}, {true});
    ASSERT_EQ(columns.size(), 16u);
    EXPECT_EQ(laneStates(columns, 0), padded(GetParam().expected));
}

// Steps are counted in whole characters, not bytes. The two bytes C3 A9 form one character and
// take one dot, so the x after them lands on step 1. An x with a combining mark is no longer a
// plain x and gives a dot. Bytes that are not valid UTF-8 take one step each: FF, x, E2, 82, x
// gives o, X, o, o, X. Each hex escape is followed by x or z because a letter such as "a" would be
// read as part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Patterns, LaneStrings,
    ::testing::Values(
        LaneCase{"PlayedStepsOfBothKinds", "x...x...", {X, o, o, o, X}},
        LaneCase{"SecondKindUpperAndLower", "..A.z...", {o, o, A, o, A}},
        LaneCase{"UpperCaseAsLowerCase", "XAZxaz", {X, A, A, X, A, A}},
        LaneCase{"RestCharacters", ".- oO0", {o, o, o, o, o, o}},
        LaneCase{"TwentyCharactersShowSixteen", "xxxxxxxxxxxxxxxxxxxx", std::vector<State>(16, X)},
        LaneCase{"ThreeCharactersThenDots", "xax", {X, A, X}},
        LaneCase{"Empty", "", {}},
        LaneCase{"MultiByteCharacterIsOneStep", "\xC3\xA9x", {o, X}},
        LaneCase{"CombiningMarkJoinsItsLetter", "x\xCC\x81x", {o, X}},
        LaneCase{"EmojiIsOneStep", "\xF0\x9F\x85\xBE\xEF\xB8\x8Fz", {o, A}},
        LaneCase{"InvalidByteIsOneStep", "\xFFx\xE2\x82x", {o, X, o, o, X}},
        LaneCase{"SeventeenthStepIgnored", std::string(16, '.') + "x", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TWVariationPatternViewModelFactory, TwoLanesGiveEachStepOneCirclePerLaneInLaneOrder) {
    const auto columns = Factory::makeColumns({"x...x...", "..A.z..."}, {true, true});
    ASSERT_EQ(columns.size(), 16u);
    const auto statesAt = [&](std::size_t step) {
        return std::vector<State>{columns[step].rows[0].state, columns[step].rows[1].state};
    };
    EXPECT_EQ(statesAt(0), (std::vector<State>{X, o}));
    EXPECT_EQ(statesAt(2), (std::vector<State>{o, A}));
    EXPECT_EQ(statesAt(4), (std::vector<State>{X, A}));
    // Both lanes are eight characters long, so steps 8 to 15 exist only through padding.
    for (std::size_t step = 8; step < 16; ++step) EXPECT_EQ(statesAt(step), (std::vector<State>{o, o})) << step;
}

TEST(TWVariationPatternViewModelFactory, LaneWithoutAStateIsDisabled) {
    // Three lanes but two flags: the third lane has no flag and must come out disabled, without
    // reading past the end of the list.
    const auto columns = Factory::makeColumns({"x", "x", "x"}, {true, false});
    for (const auto& column : columns) {
        ASSERT_EQ(column.rows.size(), 3u);
        EXPECT_TRUE(column.rows[0].isEnabled);
        EXPECT_FALSE(column.rows[1].isEnabled);
        EXPECT_FALSE(column.rows[2].isEnabled);
    }
}

TEST(TWVariationPatternViewModelFactory, ElementsAreSixteenColumnsWithDividersAtPositionsFourNineAndFourteen) {
    for (const auto& lanes : {std::vector<std::string>{}, std::vector<std::string>{"x...", "a"}}) {
        const auto model = Factory::makeElements(lanes, {});
        // Sixteen columns plus three dividers. A divider follows each group of four columns except
        // the last, so columns fill positions 0-3, 5-8, 10-13 and 15-18. With no lanes the layout
        // is the same and each column has no rows.
        ASSERT_EQ(model.elements.size(), 19u);
        EXPECT_EQ(model.maxRows, static_cast<std::int64_t>(lanes.size()));
        for (std::size_t i = 0; i < model.elements.size(); ++i) {
            const bool isDivider = std::holds_alternative<TWVariationPatternViewModel::Divider>(model.elements[i]);
            EXPECT_EQ(isDivider, i == 4 || i == 9 || i == 14) << i;
            if (!isDivider) {
                EXPECT_EQ(std::get<TWVariationPatternColumnViewModel>(model.elements[i]).rows.size(), lanes.size());
            }
        }
    }
}

TEST(TWVariationPatternViewModelFactory, EveryCircleIsNewSoEqualStatesAreNotEqualCircles) {
    const auto first = Factory::makeColumns({"x"}, {true});
    const auto second = Factory::makeColumns({"x"}, {true});
    // Both circles come from the same input and have the same state, so only their IDs can set
    // them apart. Comparing circles therefore tells which one it is, not what it shows; tests of
    // appearance must compare the state field.
    EXPECT_NE(first[0].rows[0], second[0].rows[0]);
    EXPECT_EQ(first[0].rows[0], first[0].rows[0]);
    // A set drops duplicates, so a size of 16 proves that no two steps in the lane share an ID.
    std::set<std::string> ids;
    for (const auto& column : first) ids.insert(column.rows[0].id.uuidString());
    EXPECT_EQ(ids.size(), 16u);
}

} // namespace
