/*
 * Drives a segmented control's view model and interactor against a test host and checks which host
 * writes and selected indexes result. A pick enters through the view model's action, passes a
 * value transformer and becomes a host write; the selection moves when the host announces the
 * parameter, not when the pick is made. That path opens with setUp, so the tests store values and
 * choose announcement modes around that call. The last test needs no host: it checks that segment
 * items compare and hash by their contents.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericSegmentedControl.hpp"

namespace {

using namespace binding_test;
using Glyph = TWSegmentedControlItem::Glyph;

const std::string kParameter = "LFO.waveform";

std::vector<TWSegmentedControlItem> threeSegments() {
    return {{"", Glyph::systemImage("waveform.path.ecg"), "BDE_301_Sine", "sine"},
            {"Square", std::nullopt, "BDE_302_Square", "square"},
            {"", Glyph::custom("Icon_saw", base::Bundle("/nonexistent")), "BDE_303_Saw", "saw"}};
}

struct SegmentedFixture : HostedBinding {
    // The view model's member initializer runs before this body, so it already exists when the
    // interactor is made and registered. setUp is left to each test, because what happens before
    // it is itself tested.
    explicit SegmentedFixture(TWValueTransformerRef<std::int64_t> transformer =
                                  TWValueTransformerIdentity<std::int64_t>::makeDefault()) {
        interactor = registered(TWGenericSegmentedControlInteractor::make(host, viewModel, transformer, kParameter));
    }
    std::shared_ptr<TWGenericSegmentedControlViewModel> viewModel =
        TWGenericSegmentedControlViewModel::make(threeSegments());
    std::shared_ptr<TWGenericSegmentedControlInteractor> interactor;
};

TEST(TWGenericSegmentedControlInteractor, APickBeforeSetUpWritesNothing) {
    SegmentedFixture f;
    f.host->store(kParameter, 2);
    // The stored 2 must not leak out early: the pick neither writes nor reads, and the index keeps
    // its initial 0 until setUp fetches the 2.
    f.viewModel->action(1);
    EXPECT_TRUE(f.host->calls().empty());
    EXPECT_EQ(f.host->valueReads(), 0u);
    EXPECT_EQ(f.viewModel->selectedIndex.get(), 0);
    f.setUp();
    EXPECT_EQ(f.viewModel->selectedIndex.get(), 2);
}

TEST(TWGenericSegmentedControlInteractor, APickWritesAndTheSelectionFollowsTheHost) {
    SegmentedFixture f;
    f.host->store(kParameter, 2);
    f.setUp();
    // Deferring the announcement separates the write from its echo. After the pick of 0 the host
    // has been called but the index still shows 2; the flush moves it to 0.
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    f.viewModel->action(0);
    EXPECT_EQ(f.host->calls(), Calls{"setValue(LFO.waveform, 0)"});
    EXPECT_EQ(f.viewModel->selectedIndex.get(), 2);
    f.host->flushAnnouncements();
    EXPECT_EQ(f.viewModel->selectedIndex.get(), 0);
}

TEST(TWGenericSegmentedControlInteractor, AnOffsetShiftsBothWays) {
    // With an offset of 1 the host's 1 shows as index 0, and a pick of index 2 is written as 3.
    SegmentedFixture f(std::make_shared<const TWValueTransformerOffset<std::int64_t>>(1));
    f.host->store(kParameter, 1);
    f.setUp();
    EXPECT_EQ(f.viewModel->selectedIndex.get(), 0);
    f.viewModel->action(2);
    EXPECT_EQ(f.host->calls(), Calls{"setValue(LFO.waveform, 3)"});
}

TEST(TWGenericSegmentedControlInteractor, OnlyIntegersMoveTheSelection) {
    SegmentedFixture f;
    f.host->store(kParameter, 1);
    f.setUp();
    // The numeric string "2" is not parsed and 1.5 is not rounded; like the list, they leave index
    // 1 in place.
    for (const base::AnyValue& value : {base::AnyValue(1.5), base::AnyValue("2"), base::AnyValue(base::AnyValue::List{})}) {
        f.host->change(kParameter, value);
        EXPECT_EQ(f.viewModel->selectedIndex.get(), 1);
    }
    // There are three segments, yet 7 is kept as it is. Code that indexes items with the selection
    // has to check the range itself.
    f.host->change(kParameter, 7);
    EXPECT_EQ(f.viewModel->selectedIndex.get(), 7) << "stored unchecked";
    EXPECT_EQ(f.viewModel->items.get().size(), 3u);
}

TEST(TWGenericSegmentedControlInteractor, EachAllValuesMessageInstallsAFreshActionAndAReleasedOneIsInert) {
    SegmentedFixture f;
    f.setUp();
    // A do-nothing action stands in for the installed one. The write that follows the second setUp
    // can therefore come only from a newly installed action.
    f.viewModel->action = [](std::int64_t) {};
    f.setUp();
    f.viewModel->action(1);
    EXPECT_EQ(f.host->calls(), Calls{"setValue(LFO.waveform, 1)"});
    // The view model outlives the interactor, so its action must stay callable; the call count
    // stays at 1.
    f.interactor.reset();
    f.viewModel->action(2);
    EXPECT_EQ(f.host->calls().size(), 1u);
}

TEST(TWSegmentedControlItem, EqualityAndHashCoverEveryField) {
    const TWSegmentedControlItem plain{"A", std::nullopt, "BDE_001_A", "a"};
    // This item and the system one share the name "img", so the kind of glyph has to count as well
    // as its name.
    const TWSegmentedControlItem withoutBundle{"A", Glyph::custom("img"), "BDE_001_A", "a"};
    const TWSegmentedControlItem withBundle{"A", Glyph::custom("img", base::Bundle("/b")), "BDE_001_A", "a"};
    const TWSegmentedControlItem otherBundle{"A", Glyph::custom("img", base::Bundle("/c")), "BDE_001_A", "a"};
    const TWSegmentedControlItem system{"A", Glyph::systemImage("img"), "BDE_001_A", "a"};

    EXPECT_NE(withoutBundle, withBundle);
    EXPECT_NE(withBundle, otherBundle);
    EXPECT_NE(system, withoutBundle);
    EXPECT_NE(plain, system);
    EXPECT_EQ(withBundle, (TWSegmentedControlItem{"A", Glyph::custom("img", base::Bundle("/b")), "BDE_001_A", "a"}));
    EXPECT_NE(plain, (TWSegmentedControlItem{"A", std::nullopt, "BDE_001_A", "b"}));

    // The list has six entries with plain given twice, so five remain.
    std::unordered_set<TWSegmentedControlItem> set{plain, withoutBundle, withBundle, otherBundle, system, plain};
    EXPECT_EQ(set.size(), 5u);
    // Equal items built separately must hash alike, or a lookup in an unordered set could miss
    // them.
    EXPECT_EQ(std::hash<TWSegmentedControlItem>{}(withBundle),
              std::hash<TWSegmentedControlItem>{}(
                  TWSegmentedControlItem{"A", Glyph::custom("img", base::Bundle("/b")), "BDE_001_A", "a"}));
}

} // namespace
