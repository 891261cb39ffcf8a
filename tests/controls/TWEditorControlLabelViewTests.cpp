/*
 * Checks the caption label of the editor controls: its font, truncation, line limit and colour,
 * and that it follows a bound string. Each test hosts the label, finds its text node by content
 * and reads the modifiers attached to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "controls/ControlsTesting.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/style/TWColors.hpp"
#include "ui/testing/Inspector.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace testing = ui::testing;

TEST(TWEditorControlLabelView, IsOneLineTruncatedInTheMiddleInTheControlLabelColour) {
    ui::ViewHost host(TWEditorControlLabelView("A rather long caption for a knob"), {800, 600});
    auto text = testing::findByText(host, "A rather long caption for a knob");
    ASSERT_TRUE(text);
    EXPECT_EQ(testing::modifier<ui::FontModifier>(text)->font, ui::Font::body());
    EXPECT_EQ(testing::modifier<ui::TruncationModeModifier>(text)->mode, ui::TruncationMode::middle);
    EXPECT_EQ(testing::modifier<ui::LineLimit>(text)->lines, 1);
    EXPECT_EQ(testing::modifier<ui::ForegroundColor>(text)->color, TWColors::controlLabel());
    // The whole list is compared, innermost first, so an added, missing or reordered modifier
    // fails even when the single values above still match.
    EXPECT_EQ(controls_testing::modifierNames(text),
              (std::vector<std::string>{"font", "truncationMode", "lineLimit", "foregroundColor"}));
}

// The role chooses the font: label2 gives subheadline, and the bound form, made without a role,
// keeps body. The colour is passed in both forms and must replace the default.
TEST(TWEditorControlLabelView, TakesItsOwnColourAndRole) {
    const struct {
        const char* form;
        TWEditorControlLabelView view;
        ui::Font font;
    } cases[] = {
        {"text", TWEditorControlLabelView("Swing", TWColors::yellow(), TWFont::label2), ui::Font::subheadline()},
        {"bound text", TWEditorControlLabelView(ui::Binding<std::string>::constant("Swing"), TWColors::yellow()),
         ui::Font::body()},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(c.view, {800, 600});
        auto text = testing::findByText(host, "Swing");
        ASSERT_TRUE(text) << c.form;
        EXPECT_EQ(testing::modifier<ui::FontModifier>(text)->font, c.font) << c.form;
        EXPECT_EQ(testing::modifier<ui::ForegroundColor>(text)->color, TWColors::yellow()) << c.form;
    }
}

// The published text is tied to its owner through `this`, so observing the Caption is enough to
// learn of a change to the text.
struct Caption : rx::ObservableObject {
    rx::Published<std::string> text{this, std::string("Pattern 1")};
};

struct BoundLabel {
    std::shared_ptr<Caption> caption;
    ui::View body(ui::Context& ctx) const {
        // Observing the caption is what makes the host evaluate this body again after a change.
        // The binding's setter is empty because the label only reads, and the getter holds its own
        // shared pointer to the caption.
        ctx.observe(caption);
        return TWEditorControlLabelView(
            ui::Binding<std::string>([caption = caption] { return caption->text.get(); }, [](std::string) {}));
    }
};

TEST(TWEditorControlLabelView, FollowsTheBoundString) {
    auto caption = std::make_shared<Caption>();
    ui::ViewHost host(BoundLabel{caption}, {800, 600});
    EXPECT_TRUE(testing::findByText(host, "Pattern 1"));
    caption->text.set("Pattern 2");
    // The change shows once the host updates. The old text must also be gone, and the new node
    // must still have the default colour.
    host.update();
    EXPECT_TRUE(testing::findByText(host, "Pattern 2"));
    EXPECT_FALSE(testing::findByText(host, "Pattern 1"));
    EXPECT_EQ(testing::modifier<ui::ForegroundColor>(testing::findByText(host, "Pattern 2"))->color,
              TWColors::controlLabel());
}

} // namespace
