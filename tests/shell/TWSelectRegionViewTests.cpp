/*
 * Drives the select-region view through its view model inside a 400 by 300 test host. Each test
 * writes label, button text, hidden flag or action to the shared model and then reads the node
 * tree, the frames or the accessibility dump. Writes to the observable fields are followed by a
 * host update before anything is read, whereas a new action is picked up without one. The tests
 * pin down the styles, the fixed layout when the button is hidden, and the silence of the second
 * message copy.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/style/TWColors.hpp"
#include "shell/TWSelectRegionView.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
using Strings = std::vector<std::string>;
namespace t = ui::testing;

struct Placeholder {
    std::shared_ptr<TWSelectRegionViewViewModel> model = TWSelectRegionViewViewModel::make();
    // Built from the model above, so the model has to stay declared first: members are initialised
    // in declaration order.
    ui::ViewHost host{TWSelectRegionView(model), {400, 300}};

    ui::NodePtr button() const { return t::findByType<ui::Button>(host); }
    // The two copies of the message: the one shown, then the clear one below the button.
    std::vector<ui::NodePtr> messages() const {
        auto all = t::findAllByType<ui::Text>(host.root());
        // The button's label is a text node too. It is dropped by node address rather than by
        // wording, so a message that happened to equal the button label would still be kept.
        std::erase_if(all, [&](const ui::NodePtr& text) { return t::find(button(), [&](const ui::Node& n) { return &n == text.get(); }); });
        return all;
    }
    // Both writes come before a single update, so the frames and texts read afterwards belong to
    // the new pair.
    void fill(const std::string& label, const std::string& buttonLabel) {
        model->label.set(label);
        model->buttonLabel.set(buttonLabel);
        host.update();
    }
};

TEST(TWSelectRegionView, ShowsTheHostsTextsInTheirStylesAndFollowsEveryWrite) {
    Placeholder p;
    // Three texts in tree order: the message, the button label and the clear copy of the message.
    EXPECT_EQ(t::texts(p.host.root()), (Strings{"", "", ""})) << "empty until the host writes";
    ASSERT_TRUE(p.button());
    const auto platter = t::findByType<ui::ShapeView>(p.button());
    ASSERT_TRUE(platter) << "an empty button still shows its platter";
    EXPECT_EQ(platter->as<ui::ShapeView>()->shape.description(), "roundedRectangle(5, continuous)");
    EXPECT_EQ(platter->as<ui::ShapeView>()->fill, ui::Paint(TWColors::buttonPlatter()));
    // 8 above and 8 below give 16 without any text, so a height over 16 shows that even an empty
    // label keeps a line height.
    EXPECT_GT(platter->frame().size.height, 16) << "the platter pads the label by 8";

    p.fill("Select a region to edit its player.", "Create");
    EXPECT_EQ(t::texts(p.host.root()), (Strings{"Select a region to edit its player.", "Create", "Select a region to edit its player."}));
    const auto messages = p.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0]->environment().get<ui::FontKey>(), ui::Font::subheadline());
    EXPECT_EQ(messages[0]->environment().get<ui::ForegroundStyleKey>(), ui::Paint(ui::Color::secondary()));
    EXPECT_EQ(messages[1]->environment().get<ui::ForegroundStyleKey>(), ui::Paint(ui::Color::clear()));
    EXPECT_EQ(messages[0]->environment().get<ui::MultilineTextAlignmentKey>(), ui::TextAlignment::center);

    const auto buttonText = t::findByText(p.button(), "Create");
    EXPECT_EQ(buttonText->environment().get<ui::FontKey>(), ui::Font::caption2());
    EXPECT_EQ(buttonText->environment().get<ui::ForegroundStyleKey>(), ui::Paint(TWColors::gray()));

    p.fill("Select a cell.", "");
    EXPECT_EQ(t::texts(p.host.root()), (Strings{"Select a cell.", "", "Select a cell."}));
}

TEST(TWSelectRegionView, AHiddenButtonKeepsItsPlaceButCannotBePressedOrFound) {
    Placeholder p;
    int presses = 0;
    p.model->action = [&] { ++presses; };
    p.fill("Select a region.", "Create");
    // Both positions are taken while the button is visible, as the reference for the comparison
    // after hiding it.
    const auto shownMessageY = p.messages()[0]->frame().origin.y;
    const auto shownButton = p.button()->frame();

    p.model->buttonIsHidden.set(true);
    p.host.update();
    // The button node is still in the tree, so the tap has a target; it has to be refused, and the
    // action must not run.
    EXPECT_FALSE(t::tap(p.host, p.button()));
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(t::dumpAccessibilityTree(p.host).find("Create"), std::string::npos) << t::dumpAccessibilityTree(p.host);
    EXPECT_DOUBLE_EQ(p.messages()[0]->frame().origin.y, shownMessageY) << "the message does not move";
    EXPECT_EQ(p.button()->frame(), shownButton) << "the hidden button keeps its place";

    // Showing the button again proves that hiding left the stored action intact: the count goes
    // from 0 to 1.
    p.model->buttonIsHidden.set(false);
    p.host.update();
    ASSERT_TRUE(t::tap(p.host, p.button()));
    EXPECT_EQ(presses, 1);
}

TEST(TWSelectRegionView, APressCallsTheActionStoredAtThatMoment) {
    Placeholder p;
    p.fill("Select a region.", "Create");
    EXPECT_TRUE(t::tap(p.host, p.button())) << "the initial action does nothing";

    Strings calls;
    // The action is replaced between taps with no host update, so the button has to look it up in
    // the model when pressed instead of keeping the one it was drawn with.
    p.model->action = [&] { calls.emplace_back("first"); };
    ASSERT_TRUE(t::tap(p.host, p.button()));
    p.model->action = [&] { calls.emplace_back("second"); };
    ASSERT_TRUE(t::tap(p.host, p.button()));
    EXPECT_EQ(calls, (Strings{"first", "second"})) << "no redraw needed for a new action";

    // An empty std::function throws when called, so the press has to check for it first. The tap
    // itself still counts as handled.
    p.model->action = nullptr;
    EXPECT_TRUE(t::tap(p.host, p.button())) << "an empty action does nothing";
    EXPECT_EQ(calls.size(), 2u);
}

TEST(TWSelectRegionView, TheMessageIsAnnouncedOnce) {
    Placeholder p;
    p.fill("Select a region.", "Create");
    const auto tree = t::dumpAccessibilityTree(p.host);
    const auto first = tree.find("Select a region.");
    ASSERT_NE(first, std::string::npos) << tree;
    // Searching from one past the first hit finds a second occurrence if there is one; npos means
    // that the message is announced once.
    EXPECT_EQ(tree.find("Select a region.", first + 1), std::string::npos) << "the clear balancing copy is silent\n" << tree;
}

} // namespace
