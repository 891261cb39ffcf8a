/*
 * Pins down which editor pages each player kind is offered, in order, and how the generic page is
 * added. The provider maps a kind to a list of pages and takes one flag at construction; the
 * factory hands that same flag to each provider it makes. The table is run through two providers
 * that differ only in the flag, so one row covers both outcomes.
 */
#include <gtest/gtest.h>

#include "shell/TWProductionUIStateConfigurationProvider.hpp"
#include "shell/TonewrightUIStateConfigurationProviderFactory.hpp"

namespace {

using namespace ZRTonewrightUI;
using enum TWEditorPage;
using Pages = std::vector<TWEditorPage>;

// The kind is a raw number so that the table can reach beyond the run from 0 to 14. The rows for
// 200 and 255 expect the same pages as 13 and 14.
struct KindRow {
    std::uint8_t kind;
    Pages pages;        // without the generic page
    bool getsGeneric;   // appended, last, when the provider shows it
};

TEST(TWProductionUIStateConfigurationProvider, OffersEachPlayerKindItsPages) {
    const KindRow rows[] = {
        {0, {}, false},
        {1, {main, details}, false},
        {2, {main, details}, false},
        {3, {main, details}, false},
        {4, {main, details, manual}, true},
        {5, {main, details, manual}, true},
        {6, {main, details, manual}, true},
        {7, {main, details, manual}, true},
        {8, {main}, true},
        {9, {main, details}, true},
        {10, {main, details, slides, lfo, manual}, true},
        {11, {main, details, slides, lfo, manual}, true},
        {12, {main, details, lfo, manual}, true},
        {13, {main, details, envelope, lfo, manual}, true},
        {14, {main, details, envelope, lfo, manual}, true},
        {200, {main, details, envelope, lfo, manual}, true},
        {255, {main, details, envelope, lfo, manual}, true},
    };
    TWProductionUIStateConfigurationProvider without(false);
    TWProductionUIStateConfigurationProvider with(true);
    EXPECT_FALSE(without.showGenericPage());
    EXPECT_TRUE(with.showGenericPage());
    for (const auto& row : rows) {
        auto kind = static_cast<CharacterType>(row.kind);
        // The cast to int makes a failure print the number; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(without.stateConfiguration(kind), row.pages) << int(row.kind);
        // Works on a copy so the row stays as it is. Kind 8 goes from {main} to {main, generic},
        // while kind 1 keeps {main, details} with either provider.
        auto withGeneric = row.pages;
        if (row.getsGeneric) withGeneric.push_back(generic);
        EXPECT_EQ(with.stateConfiguration(kind), withGeneric) << int(row.kind);
    }
}

TEST(TWProductionUIStateConfigurationProvider, EachCallReturnsAListOfItsOwn) {
    TWProductionUIStateConfigurationProvider provider(true);
    auto pages = provider.stateConfiguration(CharacterType::padPlayer);
    // If the provider handed out a shared list, this extra page would turn up in the next call's
    // result.
    pages.push_back(lfo);
    EXPECT_EQ(provider.stateConfiguration(CharacterType::padPlayer), (Pages{main, generic}));
}

TEST(TonewrightUIStateConfigurationProviderFactory, MakesANewProviderWithItsFlagOnEveryCall) {
    for (bool show : {false, true}) {
        TonewrightUIStateConfigurationProviderFactory factory(show);
        auto first = factory.makeProvider();
        auto second = factory.makeProvider();
        ASSERT_TRUE(first && second);
        EXPECT_NE(first, second);
        EXPECT_EQ(first->showGenericPage(), show);
        EXPECT_EQ(second->showGenericPage(), show);
        // The factory's return type does not name the concrete provider, so the cast checks which
        // one was made.
        EXPECT_NE(dynamic_cast<TWProductionUIStateConfigurationProvider*>(first.get()), nullptr);
        // Percussion has main and details, which makes two pages, or three with the generic one.
        EXPECT_EQ(first->stateConfiguration(CharacterType::percussion).size(), show ? 3u : 2u);
    }
}

} // namespace
