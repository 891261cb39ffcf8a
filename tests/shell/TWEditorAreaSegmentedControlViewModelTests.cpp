/*
 * Checks how the view model turns the selected page into a position and when it notifies
 * observers. The selected page and the offered items are set independently, so a page that is not
 * offered is a normal state, and the index then falls back to 0.
 */
#include <gtest/gtest.h>

#include "shell/TWEditorAreaSegmentedControlViewModel.hpp"

namespace {

using namespace ZRTonewrightUI;
using enum TWEditorPage;
using Pages = std::vector<TWEditorPage>;

TEST(TWEditorAreaSegmentedControlViewModel, SelectedIndexIsTheFirstPositionOfTheSelectedPage) {
    // The index is searched from the front, so of two lfo entries at 1 and 3 the answer is 1. It
    // is not limited to the six slots of the page area: the seventh page gives 6.
    const struct {
        const char* name;
        Pages items;
        TWEditorPage selected;
        std::int64_t index;
    } cases[] = {
        {"first", {main, details, manual, generic}, main, 0},
        {"last", {main, details, manual, generic}, generic, 3},
        {"sixth", {main, details, slides, lfo, manual, generic}, generic, 5},
        {"notOffered", {main, details, manual}, slides, 0},
        {"emptyList", {}, details, 0},
        {"twice", {main, lfo, details, lfo}, lfo, 1},
        {"beyondSixSlots", {main, details, envelope, slides, lfo, manual, generic}, generic, 6},
    };
    for (const auto& c : cases) {
        auto model = TWEditorAreaSegmentedControlViewModel::make(c.items);
        model->selectedPage.set(c.selected);
        EXPECT_EQ(model->selectedIndex(), c.index) << c.name;
    }
}

TEST(TWEditorAreaSegmentedControlViewModel, StartsOnTheMainPageAndAnnouncesEveryChange) {
    auto model = TWEditorAreaSegmentedControlViewModel::make({details, lfo});
    EXPECT_EQ(model->selectedPage.get(), main);
    EXPECT_EQ(model->selectedIndex(), 0);
    // Three sets make three notices, although the last one selects the page that is already
    // selected: a set is announced even when the value stays the same, and a change of the items
    // counts like one of the page.
    int changes = 0;
    auto subscription = model->objectDidChange().sink([&] { ++changes; });
    model->selectedPage.set(lfo);
    model->items.set({lfo});
    model->selectedPage.set(lfo);
    EXPECT_EQ(changes, 3);
    model->action(4); // the initial action does nothing, and nothing fails
    EXPECT_EQ(model->selectedPage.get(), lfo);
}

} // namespace
