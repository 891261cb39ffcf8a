/*
 * Shows the notice for an old region and checks its text, style, layout and the host commands
 * behind its two buttons. The Notice fixture builds a sample host, a factory over it and a view
 * host for the factory's view, so a tap travels from the button through the factory to a command
 * that the host logs. That path lasts as long as the factory does: once it is released, the view
 * still shows but its buttons log nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "host/SampleHost.hpp"
#include "shell/TonewrightUIFactory_LegacyCompatibility.hpp"
#include "ui/testing/Inspector.hpp"
#include "vistaform/BeveledButtonStyle.hpp"

namespace {

using namespace ZRTonewrightUI;
using sample_host::SampleDatasource;
using Strings = std::vector<std::string>;
namespace t = ui::testing;

const std::string explanation = "This Drummer region was created in a previous version of Studiora.";
const std::string question = "Convert to MIDI to preserve the original state, or update to new Bandling performance.";

struct Notice {
    std::shared_ptr<SampleDatasource> host = std::make_shared<SampleDatasource>();
    // Held as the host holds it: through the protocol.
    std::shared_ptr<TonewrightUIFactory> factory = TonewrightUIFactory_LegacyCompatibility::make(host);
    // Must stay the last member: members are initialised in the order they are declared, and this
    // one needs the factory, which needs the host.
    ui::ViewHost shown{factory->view(), {600, 400}};

    // Returns the first button node that has the label somewhere inside it, so callers can tap or
    // measure the button and not its text. It gives null when no button has the label.
    ui::NodePtr button(std::string_view label) const {
        for (const auto& node : t::findAllByType<ui::Button>(shown.root())) {
            if (t::findByText(node, label)) return node;
        }
        return nullptr;
    }
};

TEST(LegacyCompatibilityNotice, ExplainsAndOffersBothWaysInTheNoticeStyle) {
    Notice n;
    EXPECT_EQ(t::texts(n.shown.root()), (Strings{explanation, question, "Convert", "Update"}));
    for (const auto& line : {explanation, question}) {
        const auto text = t::findByText(n.shown, line);
        EXPECT_EQ(text->environment().get<ui::ForegroundStyleKey>(), ui::Paint(TWColors::EmptyEditor::buttonExplanationText()));
        EXPECT_EQ(text->environment().get<ui::FontKey>(), TWFont::bodyFont());
        EXPECT_EQ(text->environment().get<ui::MultilineTextAlignmentKey>(), ui::TextAlignment::center);
    }
    for (const auto* label : {"Convert", "Update"}) {
        const auto button = n.button(label);
        ASSERT_TRUE(button) << label;
        // The environment holds the style through a general pointer, so the cast proves the
        // concrete type; it gives null for another style.
        EXPECT_TRUE(std::dynamic_pointer_cast<const ZRVistaformControls::BeveledButtonStyle>(
            button->environment().get<ui::ButtonStyleKey>()))
            << label;
    }
    const auto convert = n.button("Convert")->frame();
    const auto update = n.button("Update")->frame();
    EXPECT_DOUBLE_EQ(convert.origin.y, update.origin.y) << "side by side";
    EXPECT_LT(convert.origin.x, update.origin.x) << "Convert first";
}

TEST(LegacyCompatibilityNotice, EachButtonCallsItsHostCommandOnceAndNothingElse) {
    struct Case {
        const char* label;
        Strings calls;
    };
    for (const auto& c : {Case{"Convert", {"convertRegionToMIDI"}}, Case{"Update", {"updateLegacyRegion"}}}) {
        // A new notice for each case, so the log holds this button's command alone.
        Notice n;
        ASSERT_TRUE(t::tap(n.shown, n.button(c.label))) << c.label;
        EXPECT_EQ(n.host->calls(), c.calls) << c.label;
        // Two lines of text and two button labels make four.
        EXPECT_EQ(t::texts(n.shown.root()).size(), 4u) << c.label << ": the notice stays as it is";
    }
}

TEST(LegacyCompatibilityNotice, AfterTheHostReleasesTheFactoryTheNoticeShowsButReachesNothing) {
    Notice n;
    // Releases the factory while its view is still on screen. The taps below still find their
    // buttons, but no command may reach the host.
    n.factory.reset();
    n.shown.update();
    EXPECT_EQ(t::texts(n.shown.root()), (Strings{explanation, question, "Convert", "Update"}));
    EXPECT_TRUE(t::tap(n.shown, n.button("Convert")));
    EXPECT_TRUE(t::tap(n.shown, n.button("Update")));
    EXPECT_EQ(n.host->calls(), Strings{});
    // The fixture's own pointer is the one left, so the view that is still shown holds none.
    EXPECT_EQ(n.host.use_count(), 1) << "the notice does not keep the host's data source";
}

TEST(LegacyCompatibilityNotice, FillsTheOfferedSpaceWithItsContentCentred) {
    // Two sizes, so a layout with a fixed size or position cannot pass both.
    for (const ui::Size window : {ui::Size{600, 400}, ui::Size{900, 700}}) {
        auto host = std::make_shared<SampleDatasource>();
        auto factory = TonewrightUIFactory_LegacyCompatibility::make(host);
        ui::ViewHost shown(factory->view(), window);
        const auto background = t::find(shown.root(), [](const ui::Node& node) {
            return node.as<ui::Color>() != nullptr;
        });
        ASSERT_TRUE(background) << t::dumpTree(shown);
        EXPECT_EQ(background->frame().size, window);
        // The first stack found stands for the whole content. Its midpoint must match the
        // window's, which is (300, 200) for the 600 by 400 window, within half a point.
        const auto stacks = t::findAllByType<ui::VStack>(shown.root());
        ASSERT_FALSE(stacks.empty());
        const auto content = stacks.front()->frame();
        EXPECT_NEAR(content.origin.x + content.size.width / 2, window.width / 2, 0.5);
        EXPECT_NEAR(content.origin.y + content.size.height / 2, window.height / 2, 0.5);
    }
}

TEST(LegacyCompatibilityNotice, EveryReadMakesANewNoticeOverTheSameFactory) {
    Notice n;
    ui::ViewHost second(n.factory->view(), {600, 400});
    // Taps the first button in the second notice, which is Convert. The other tap goes to the
    // first notice, yet both commands must end up in the one host's log.
    ASSERT_TRUE(t::tap(second, t::find(second.root(), [](const ui::Node& node) { return node.as<ui::Button>() != nullptr; })));
    ASSERT_TRUE(t::tap(n.shown, n.button("Update")));
    EXPECT_EQ(n.host->calls(), (Strings{"convertRegionToMIDI", "updateLegacyRegion"}));
}

} // namespace
