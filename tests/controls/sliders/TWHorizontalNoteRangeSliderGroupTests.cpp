// The note-range slider group over a dual-slider interactor and the sample host: the row of the
// name and the range, hidden from assistive technologies that meet the two handles themselves.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "controls/dual/DualSliderHosting.hpp"
#include "controls/dual/TWNoteRangeDualSlider.hpp"
#include "controls/sliders/TWHorizontalNoteRangeSliderGroup.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"

namespace {

using namespace dual_testing;
namespace t = ui::testing;

// Starts from a host that holds 48 to 72 within 0 to 127, which the row shows as C2 - C4. The
// window belongs to this derived struct, so it is destroyed before the base's host and view model
// that its view works with.
struct RangeGroupFixture : HostedDualSlider<std::int64_t> {
    RangeGroupFixture() : HostedDualSlider<std::int64_t>(48, 72, 0, 127) {
        window = std::make_unique<ui::ViewHost>(TWHorizontalNoteRangeSliderGroup::makeRangeSlider(
                                                    "Note Range", "Lowest Note", "Highest Note", viewModel, "noteRange",
                                                    "BDE_302_NoteRange"),
                                                ui::Size{208, 80});
        // Clears the log after the view is built, so the drag test counts nothing but its own
        // calls.
        host->clearCalls();
    }
    std::unique_ptr<ui::ViewHost> window;
};

TEST(TWHorizontalNoteRangeSliderGroup, ShowsTheRangeOfNoteNamesAndFollowsTheHost) {
    RangeGroupFixture f;
    EXPECT_TRUE(t::findByText(*f.window, "Note Range"));
    EXPECT_TRUE(t::findByText(*f.window, "C2 - C4"));
    // The new value goes into the host first, is then announced, and is looked for in the window
    // after an update. 73 is one semitone above 72, hence C#4 in place of C4.
    f.host->store(kUpper, std::int64_t{73});
    f.host->announce(kUpper);
    f.window->update();
    EXPECT_TRUE(t::findByText(*f.window, "C2 - C#4"));
}

TEST(TWHorizontalNoteRangeSliderGroup, HidesTheRowAndKeepsTheHandlesSeparateElements) {
    RangeGroupFixture f;
    const auto tree = t::accessibilityTree(f.window->root());
    ASSERT_EQ(tree.size(), 1u) << t::dumpAccessibilityTree(*f.window);
    const auto& group = tree.front();
    EXPECT_EQ(group.properties.helpIdentifier, "BDE_302_NoteRange");
    EXPECT_FALSE(group.properties.identifier) << "the handles carry the identifiers";
    std::vector<std::string> identifiers;
    for (const auto& child : group.children) {
        EXPECT_NE(child.properties.label, "Note Range, C2 - C4");
        if (child.properties.identifier) identifiers.push_back(*child.properties.identifier);
    }
    EXPECT_NE(std::find(identifiers.begin(), identifiers.end(), "noteRangeLeft"), identifiers.end()) << t::dumpAccessibilityTree(*f.window);
    EXPECT_NE(std::find(identifiers.begin(), identifiers.end(), "noteRangeRight"), identifiers.end());
    // The name given to the builder is a stem: the handles add Left and Right to it, and no
    // element answers to the bare form.
    EXPECT_FALSE(t::findByIdentifier(*f.window, "noteRange"));
    const auto dump = t::dumpAccessibilityTree(*f.window);
    // Searching the whole dump also catches the range text where the label check on the direct
    // children would not look.
    EXPECT_EQ(dump.find("C2 - C4"), std::string::npos) << dump;
}

TEST(TWHorizontalNoteRangeSliderGroup, AHandleDragUnderTheRowIsOneHostEdit) {
    RangeGroupFixture f;
    const auto handle = t::findByIdentifier(*f.window, "noteRangeLeft");
    ASSERT_TRUE(handle);
    const auto from = t::centre(handle);
    // Moving left must lower the bottom note. The last check asks for less than 48 and no exact
    // note, so it does not depend on the handle's width.
    t::dragFrom(*f.window, from, {from.x - 40, from.y});
    EXPECT_EQ(count(f.host->calls(), "startEditing"), 1u);
    EXPECT_EQ(count(f.host->calls(), "endEditing"), 1u);
    // With one start and one end counted above, an empty list here means that the drag's writes
    // all lie between the two.
    EXPECT_EQ(writesOutsideEdits(f.host->calls()), std::vector<std::string>{});
    EXPECT_LT(f.viewModel->lowerValue.get(), 48);
}

} // namespace
