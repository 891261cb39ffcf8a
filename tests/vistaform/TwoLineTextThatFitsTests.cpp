/*
 * Checks which of two texts a label shows for a given space: the full text where it fits,
 * otherwise the short one. The parameterised cases host the same label at different offered sizes
 * and read the text that was drawn. The remaining tests look at the two candidates handed to the
 * fitting view, at a label whose two forms are equal, and at a font and text size inherited from
 * above.
 */
#include "vistaform/TwoLineTextThatFits.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "vistaform/ScaleableFont.hpp"

namespace {

using namespace ZRVistaformControls;
namespace t = ui::testing;

// 15 characters: 83 points on one line at 10 points, lines 12 points high.
ui::View humanize() { return TwoLineTextThatFits("Humanize Amount", "Human").font(ui::Font::system(10)); }

// The name becomes the suffix of the generated test's name, so it may hold only letters, digits
// and underscores and must be unique in the suite.
struct FitCase {
    const char* name;
    ui::Size offered;
    std::string shown;
};

class TwoLineTextThatFitsChoice : public ::testing::TestWithParam<FitCase> {};

TEST_P(TwoLineTextThatFitsChoice, ShowsTheTextOnUpToTwoLinesElseTheShortText) {
    ui::ViewHost host(humanize(), GetParam().offered);
    // Comparing the whole list also proves that the candidate not chosen is not drawn.
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{GetParam().shown}));
}

// The full text needs 83 points, so a width of 80 already gives the short text even though two
// lines would fit in its height of 100. Width 100 needs a single 12-point line, so a height of 20
// is enough.
INSTANTIATE_TEST_SUITE_P(Cases, TwoLineTextThatFitsChoice,
                         ::testing::Values(FitCase{"oneLine", {400, 100}, "Humanize Amount"},
                                           // A candidate fits by its ideal size: one line.
                                           FitCase{"wouldNeedTwoLines", {80, 100}, "Human"},
                                           FitCase{"twoLinesTooHigh", {50, 20}, "Human"},
                                           FitCase{"oneLineInALowCell", {100, 20}, "Humanize Amount"},
                                           FitCase{"noOfferedSize", {ui::infinity, ui::infinity}, "Humanize Amount"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TwoLineTextThatFits, OffersBothTextsOnTwoLinesAtMost) {
    ui::ViewHost host(humanize(), {400, 100});
    auto node = t::findByType<TwoLineTextThatFits>(host);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->as<TwoLineTextThatFits>()->shortText, "Human");
    auto fitting = t::findByType<ui::ViewThatFits>(node);
    ASSERT_TRUE(fitting);
    const auto& candidates = fitting->as<ui::ViewThatFits>()->candidates;
    ASSERT_EQ(candidates.size(), 2u);
    std::vector<std::string> texts;
    for (const auto& candidate : candidates) {
        ASSERT_TRUE(candidate.as<ui::Text>());
        texts.push_back(candidate.as<ui::Text>()->string());
        bool twoLines = false;
        for (const auto& modifier : candidate.modifiers()) {
            // Each line limit found overwrites the result, so the last one in the modifier list
            // decides.
            if (const auto* limit = modifier.as<ui::LineLimit>()) twoLines = limit->lines == 2;
        }
        EXPECT_TRUE(twoLines) << texts.back();
    }
    // The order matters: the full text has to be offered first for it to win where both fit.
    EXPECT_EQ(texts, (std::vector<std::string>{"Humanize Amount", "Human"}));
}

TEST(TwoLineTextThatFits, WithoutAShortFormTheTextShowsWhereverItIs) {
    // 5 by 5 points is too little for the word, yet something has to show. As both forms are
    // equal, the result does not depend on which one is picked.
    ui::ViewHost host(TwoLineTextThatFits("Details", "Details"), {5, 5});
    EXPECT_EQ(t::texts(host.root()), (std::vector<std::string>{"Details"}));
}

TEST(TwoLineTextThatFits, FollowsTheFontAndTextSizeAbove) {
    const ui::Size offered{100, 100};
    // The 83 points of the full text at size 10 fit into the 100 offered.
    ui::ViewHost small(humanize(), offered);
    EXPECT_EQ(t::text(small.root()), "Humanize Amount");

    // 13 points at the largest text size: about 145 points, more than the 100 offered.
    ui::ViewHost large(ui::VStack({TwoLineTextThatFits("Humanize Amount", "Human")})
                           .modifier(scaleableFont(ScaleableFont::system(13, ui::FontWeight::medium)))
                           .environment<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::xxxLarge),
                       offered);
    EXPECT_EQ(t::text(large.root()), "Human");
}

} // namespace
