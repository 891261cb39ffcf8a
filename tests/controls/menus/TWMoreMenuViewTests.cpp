/*
 * Checks the ellipsis label and the two controls built around it: a menu of commands, and a button
 * that opens a popover. The menu tests click the image, choose an entry and read the log its
 * action wrote. The popover tests set a horizontal size class around the view, open it by a click,
 * and look at the presentation style that reaches the content, either through StyleProbe or
 * through the Done button of a real form. Dismissal is tested by a press outside and by Done.
 */
#include "controls/menus/TWMoreMenuView.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/popover/TWPopoverFormView.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/PointerModifiers.hpp"
#include "vistaform/PresentationStyleEnvironment.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

TEST(TWMoreMenuLabelView, IsTheEllipsisInTheAccentFontAndTheLabelColour) {
    ui::ViewHost host(TWMoreMenuLabelView{}, {100, 100});
    const auto image = t::findByType<ui::Image>(host);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->as<ui::Image>()->imageName(), "ellipsis.circle");
    EXPECT_EQ(image->environment().get<ui::FontKey>(), TWFont::accent.font());
    EXPECT_EQ(image->environment().get<ui::FontWeightKey>(), ui::FontWeight::regular);
    EXPECT_EQ(image->environment().get<ui::ForegroundStyleKey>(), ui::Paint(TWColors::controlLabel()));
}

// Each command appends its name to the log, so the log shows which ones ran and how often. The
// actions capture this, so the fixture has to outlive the window; the tests declare it first.
struct MoreMenuFixture {
    std::vector<std::string> log;
    ui::View view() {
        auto record = [this](std::string name) { return [this, name] { log.push_back(name); }; };
        return TWMoreMenuView(ui::Group({ui::Button("Copy", record("copy")), ui::Button("Paste", record("paste"))}));
    }
};

TEST(TWMoreMenuView, AClickOnTheEllipsisOpensTheCommandsAndChoosingOneRunsItOnce) {
    MoreMenuFixture f;
    ui::ViewHost host(f.view(), {300, 200});
    EXPECT_FALSE(t::findByText(host, "Copy")) << "closed, the menu shows only its ellipsis";
    const auto ellipsis = t::findByType<ui::Image>(host);
    ASSERT_TRUE(ellipsis);
    EXPECT_TRUE(t::findByType<TWMoreMenuLabelView>(host));
    // The click goes to the centre of the image, so the trigger is tried by position, as a pointer
    // would reach it.
    ASSERT_TRUE(t::click(host, t::centre(ellipsis)));
    const auto menu = t::findByType<ui::Menu>(host);
    const auto entries = t::menuEntries(host, menu);
    ASSERT_EQ(entries.size(), 2u);
    // The ellipsis style dresses the trigger only: the entries show their own titles.
    EXPECT_EQ(t::text(entries[0]), "Copy");
    EXPECT_EQ(t::findAllByType<ui::Image>(host.presentations().at(0).content).size(), 0u);

    ASSERT_TRUE(t::click(host, t::centre(entries[1])));
    // Comparing the whole log proves both that Paste ran once and that Copy did not run.
    EXPECT_EQ(f.log, std::vector<std::string>{"paste"});
    EXPECT_TRUE(host.presentations().empty());
}

TEST(TWMoreMenuView, HidesTheMenuIndicatorAndHighlightsOnHover) {
    MoreMenuFixture f;
    ui::ViewHost host(f.view(), {300, 200});
    const auto menu = t::findByType<ui::Menu>(host);
    EXPECT_EQ(menu->environment().get<ui::MenuIndicatorKey>(), ui::Visibility::hidden);
    // The search starts at the menu node, so a hover effect placed on something around the menu
    // would not satisfy it.
    const auto hover = t::find(menu, [](const ui::Node& node) { return node.modifier<vf::HoverEffectModifier>() != nullptr; });
    ASSERT_TRUE(hover);
    EXPECT_EQ(hover->modifier<vf::HoverEffectModifier>()->effect, vf::InternalHoverEffect::highlight);
}

// Notes the presentation style found in the environment when its body runs. body() is const and
// the view may be copied, so the result goes through a shared pointer; it stays empty until the
// content is first shown.
struct StyleProbe {
    std::shared_ptr<std::optional<vf::PresentationStyle>> seen;
    ui::View body(ui::Context& ctx) const {
        *seen = ctx.environment<vf::PresentationStyleKey>();
        return ui::Text("settings");
    }
};

TEST(TWPopoverMoreMenuView, ThePopoverContentLearnsHowItIsPresentedFromTheSizeClass) {
    struct Case {
        const char* name;
        std::optional<ui::UserInterfaceSizeClass> sizeClass;
        vf::PresentationStyle expected;
    };
    // Only the compact class leads to a sheet. With no size class at all the content is told it is
    // a popover, the same as for regular.
    for (const auto& c : {Case{"compact", ui::UserInterfaceSizeClass::compact, vf::PresentationStyle::sheet},
                          Case{"regular", ui::UserInterfaceSizeClass::regular, vf::PresentationStyle::popover},
                          Case{"none", std::nullopt, vf::PresentationStyle::popover}}) {
        auto seen = std::make_shared<std::optional<vf::PresentationStyle>>();
        int builds = 0;
        // The builder captures locals by reference, so they are declared before the view. The
        // count is 1 while the popover is still closed, which means that the content is built
        // together with the view and not on opening.
        ui::View more = TWPopoverMoreMenuView([&] {
            ++builds;
            return ui::View(StyleProbe{seen});
        });
        ui::ViewHost host(more.environment<ui::HorizontalSizeClassKey>(c.sizeClass), {400, 300});
        EXPECT_EQ(builds, 1) << c.name;
        EXPECT_TRUE(host.presentations().empty()) << "closed when first shown";
        ASSERT_TRUE(t::click(host, t::centre(t::findByType<ui::Image>(host)))) << c.name;
        ASSERT_EQ(host.presentations().size(), 1u) << c.name;
        // The kind is popover even in the compact case; what differs there is the style handed to
        // the content through the environment.
        EXPECT_EQ(host.presentations()[0].kind, ui::PresentationKind::popover);
        EXPECT_EQ(*seen, c.expected) << c.name;

        // The point is just inside the far corner of the 400 by 300 window, away from the popover,
        // so it counts as a press outside.
        EXPECT_TRUE(host.handleOutsidePress({399, 299})) << c.name;
        EXPECT_TRUE(host.presentations().empty()) << "the platform closes it";
        // Opening again after the platform closed it shows that the view's own state was reset by
        // the dismissal; had it stayed open, this click would change nothing.
        ASSERT_TRUE(t::click(host, t::centre(t::findByType<ui::Image>(host))));
        EXPECT_EQ(host.presentations().size(), 1u) << "and it opens again";
        EXPECT_EQ(builds, 1) << "the content is the one built with the view";
    }
}

TEST(TWPopoverMoreMenuView, AFormInsideShowsDoneOnlyWhenPresentedAsASheet) {
    for (const auto sizeClass : {ui::UserInterfaceSizeClass::compact, ui::UserInterfaceSizeClass::regular}) {
        // The form is given no style directly. It reads the one that the surrounding popover menu
        // derives from the size class.
        ui::View more = TWPopoverMoreMenuView([] { return ui::View(TWPopoverFormView("LFO Settings", 96, [] { return ui::View(ui::Text("Rate")); })); });
        ui::ViewHost host(more.environment<ui::HorizontalSizeClassKey>(sizeClass), {500, 400});
        ASSERT_TRUE(t::click(host, t::centre(t::findByType<ui::Image>(host))));
        const auto done = t::findByText(host, "Done");
        EXPECT_EQ(static_cast<bool>(done), sizeClass == ui::UserInterfaceSizeClass::compact);
        // In the regular case the missing button is the expected result, so there is nothing left
        // to press.
        if (!done) continue;
        ASSERT_TRUE(t::tap(host, done));
        EXPECT_TRUE(host.presentations().empty()) << "Done dismisses the popover";
    }
}

TEST(TWPopoverMoreMenuView, IsABorderlessEllipsisButtonWithAHoverHighlight) {
    ui::ViewHost host(TWPopoverMoreMenuView([] { return ui::View(ui::Text("x")); }), {300, 200});
    const auto button = t::findByType<ui::Button>(host);
    ASSERT_TRUE(button);
    // The environment holds the style through a base pointer, so the check is a cast to the
    // expected type and not a comparison of values.
    EXPECT_TRUE(std::dynamic_pointer_cast<const ui::BorderlessButtonStyle>(button->environment().get<ui::ButtonStyleKey>()));
    EXPECT_EQ(button->environment().get<ui::TintKey>(), TWColors::controlLabel());
    const auto hovered = t::find(host.root(), [](const ui::Node& node) { return node.modifier<vf::HoverEffectModifier>() != nullptr; });
    ASSERT_TRUE(hovered);
    EXPECT_EQ(hovered->modifier<vf::HoverEffectModifier>()->effect, vf::InternalHoverEffect::highlight);
    // The popover is a modifier on some node inside the view, so the node is found by that
    // modifier and its options are read from there.
    const auto anchor = t::find(host.root(), [](const ui::Node& node) { return node.modifier<ui::Popover>() != nullptr; });
    ASSERT_TRUE(anchor);
    const auto* popover = anchor->modifier<ui::Popover>();
    EXPECT_FALSE(popover->options.arrowEdge) << "the platform's arrow edge";
    EXPECT_FALSE(popover->options.detachable);
}

} // namespace
