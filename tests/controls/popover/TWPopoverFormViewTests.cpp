/*
 * Shows a form inside a popover and checks when its Done button appears, how large it gets and
 * where its rows start. Presenter supplies the surroundings: it opens the popover at once and puts
 * a chosen presentation style into the environment that the form reads. The size tests also place
 * the form straight into a window, where no popover proposes a size. The last test covers the Done
 * helper on a plain view, without a form.
 */
#include "controls/popover/TWPopoverFormView.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/NavigationBar.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

// A button that opens the form in a popover, in a presentation style.
struct Presenter {
    vf::PresentationStyle style;
    std::function<ui::View()> rows;
    double height = 144;
    ui::View body(ui::Context& ctx) const {
        // The state starts as true, so the popover is already open once the window exists and the
        // tests need no click first.
        auto isPresented = ctx.state<bool>("isPresented", true);
        // The popover's builder copies the style, rows and height instead of capturing this, so it
        // does not depend on the Presenter that made it.
        return ui::Button("Settings", [isPresented] { isPresented.set(true); })
            .popover(isPresented, [style = style, rows = rows, height = height] {
                // The style is applied around the form, so the form receives it through the
                // environment as it would from a real presenter.
                return ui::View(TWPopoverFormView("LFO Settings", height, rows)).modifier(vf::presentationStyle(style));
            });
    }
};

std::function<ui::View()> twoRows() {
    return [] { return ui::View(ui::Group({ui::Toggle("Sync", ui::Binding<bool>::constant(true)), ui::Text("Rate")})); };
}

TEST(TWPopoverFormView, ShowsDoneInTheConfirmationPlaceOnlyWhenPresentedAsASheet) {
    struct Case {
        vf::PresentationStyle style;
        bool done;
    };
    // Automatic is treated like a popover: only an explicit sheet gets the button.
    for (const auto& c : {Case{vf::PresentationStyle::sheet, true}, Case{vf::PresentationStyle::popover, false},
                          Case{vf::PresentationStyle::automatic, false}}) {
        ui::ViewHost host(Presenter{c.style, twoRows()}, {600, 500});
        ASSERT_EQ(host.presentations().size(), 1u);
        const auto content = host.presentations()[0].content;
        // Looking for the modifier and not just for the text shows that the other styles have no
        // toolbar at all, as opposed to an empty one.
        const auto toolbars = t::findAll(content, [](const ui::Node& node) { return node.modifier<ui::Toolbar>() != nullptr; });
        ASSERT_EQ(toolbars.size(), c.done ? 1u : 0u) << vf::nameOf(c.style);
        if (!c.done) {
            EXPECT_FALSE(t::findByText(content, "Done"));
            continue;
        }
        const auto* toolbar = toolbars[0]->modifier<ui::Toolbar>();
        ASSERT_EQ(toolbar->items.size(), 1u);
        EXPECT_EQ(toolbar->items[0].placement, ui::ToolbarPlacement::confirmationAction);
        const auto done = t::findByText(content, "Done");
        ASSERT_TRUE(done);
        EXPECT_EQ(done->environment().get<ui::FontKey>(), ui::Font::headline());
        // The tap has to travel from the toolbar item through the dismissal to Presenter's state,
        // which then takes the popover away.
        ASSERT_TRUE(t::tap(host, done));
        EXPECT_TRUE(host.presentations().empty()) << "Done dismisses";
    }
}

TEST(TWPopoverFormView, IsAGroupedFormThatDoesNotScrollAtLeast320WideAsking370) {
    ui::ViewHost host(Presenter{vf::PresentationStyle::popover, twoRows()}, {600, 500});
    const auto content = host.presentations().at(0).content;
    const auto form = t::findByType<ui::Form>(content);
    ASSERT_TRUE(form);
    EXPECT_TRUE(t::findByType<ui::NavigationStack>(content));
    EXPECT_TRUE(form->environment().get<ui::ScrollDisabledKey>());
    EXPECT_EQ(form->environment().get<ui::FormStyleKey>(), ui::FormStyle::grouped);
    EXPECT_DOUBLE_EQ(host.presentations()[0].frame.size.width, 370) << "a popover takes its content's ideal size";

    // A frame of 200 proposes less than the form accepts, so the form keeps 320 and is wider than
    // the frame around it.
    ui::ViewHost narrow(ui::View(TWPopoverFormView("LFO Settings", 144, twoRows())).frame(200, std::nullopt), {600, 500});
    EXPECT_DOUBLE_EQ(t::findByType<ui::NavigationStack>(narrow)->frame().size.width, 320) << "never narrower than 320";
    // The ideal width of 370 matters only where the content is asked for its own size; given a
    // window of 600, the form fills it.
    ui::ViewHost wide(TWPopoverFormView("LFO Settings", 144, twoRows()), {600, 500});
    EXPECT_DOUBLE_EQ(t::findByType<ui::NavigationStack>(wide)->frame().size.width, 600) << "no maximum width";
}

TEST(TWPopoverFormView, IsAsHighAsItsCreatorSaysWithItsRowsAtTheTop) {
    const auto oneRow = [] { return ui::View(ui::Text("Rate")); };
    // Six rows are paired with a height of 96, so their content is meant to exceed the form's
    // height without stretching the popover.
    const auto sixRows = [] {
        std::vector<ui::View> rows;
        for (int row = 0; row < 6; ++row) rows.emplace_back(ui::Toggle("Sync", ui::Binding<bool>::constant(true)));
        return ui::View(ui::Group(std::move(rows)));
    };
    struct Case {
        const char* name;
        vf::PresentationStyle style;
        std::function<ui::View()> rows;
        double height;
        double formTop; // below the popover's top edge
    };
    // In the sheet case the bar takes its height from the 144 and pushes the form down by that
    // much; the popover as a whole stays 144 high.
    const Case cases[] = {
        {"rows shorter than the popover", vf::PresentationStyle::popover, oneRow, 144, 0},
        {"rows taller than the popover", vf::PresentationStyle::popover, sixRows, 96, 0},
        {"a sheet, its Done bar inside the height", vf::PresentationStyle::sheet, oneRow, 144, ui::navigationBarHeight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ViewHost host(Presenter{c.style, c.rows, c.height}, {600, 500});
        ASSERT_EQ(host.presentations().size(), 1u);
        const auto& popover = host.presentations()[0];
        EXPECT_DOUBLE_EQ(popover.frame.size.height, c.height);
        const auto form = t::findByType<ui::Form>(popover.content);
        ASSERT_TRUE(form);
        // Both frames are in window coordinates, so the difference is the form's offset inside the
        // popover. The tolerance of half a point allows for rounding in the layout.
        EXPECT_NEAR(form->frame().origin.y - popover.frame.origin.y, c.formTop, 0.5);
    }
}

TEST(TWPopoverFormView, BuildsItsRowsOnceWithTheView) {
    int builds = 0;
    TWPopoverFormView form("LFO Settings", 96, [&] {
        ++builds;
        return ui::View(ui::Text("Rate"));
    });
    ui::ViewHost host(form, {600, 500});
    // Marks the root as changed so that update() has a reason to evaluate it again; without this
    // the count could stay at 1 merely because nothing ran.
    host.root()->setNeedsUpdate();
    host.update();
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(t::findByText(host, "Rate"));
}

TEST(NavigationDoneButton, AddsTheDoneItemOnlyWhenAsked) {
    int presses = 0;
    const auto plain = ui::View(ui::Text("Lock"));
    // When not asked, the helper returns the view with no modifier added, not even an empty
    // toolbar.
    EXPECT_TRUE(navigationDoneButton(plain, false, [&] { ++presses; }).modifiers().empty());
    ui::ViewHost host(navigationDoneButton(plain, true, [&] { ++presses; }), {300, 200});
    ASSERT_TRUE(t::tap(host, t::findByText(host, "Done")));
    EXPECT_EQ(presses, 1);
}

} // namespace
