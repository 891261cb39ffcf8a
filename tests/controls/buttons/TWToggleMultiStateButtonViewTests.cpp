/*
 * Exercises a button that shows one of two labels for a host bool. Two host parameters reach it
 * through two interactors: the swing type chooses the label, and the lock dims the button and
 * disables it. A display state, fixed when the view is built, chooses the on or off colours
 * independently of the value. Each test stores both parameters and calls setUp() before it clicks;
 * requests are read from the host's call log, and the answers from the drawing and the
 * accessibility element.
 */
#include <gtest/gtest.h>

#include "ButtonsTesting.hpp"
#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "controls/ControlsTesting.hpp"
#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "controls/buttons/TWToggleButtonColors.hpp"
#include "controls/buttons/TWToggleMultiStateButtonView.hpp"
#include "controls/buttons/TWToggleStyle.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"

namespace {

using namespace ZRTonewrightUI;
using namespace buttons_testing;
using binding_test::Calls;
using binding_test::HostedBinding;
namespace t = ui::testing;

const std::string kSwingType = "Common.swingType";
const std::string kSwingLock = "Common.swingLock";

// The swing type button as the common controls build it, bound to the sample host.
struct SwingTypeButton : HostedBinding {
    // The display state is a constructor argument because the view takes it as a plain value, not
    // from a view model; a test of the other look needs a new fixture.
    explicit SwingTypeButton(bool displayState = false) {
        interactor = registered(TWGenericToggleInteractor<TWGenericBooleanViewModel>::make(host, viewModel, &TWGenericBooleanViewModel::isOn,
                                                                                          kSwingType));
        // The lock is an ordinary bool parameter with a view model of its own. Both interactors
        // are registered before any test calls setUp(), so one call serves both.
        lockInteractor = registered(TWGenericToggleInteractor<TWGenericBooleanViewModel>::make(host, isLocked, &TWGenericBooleanViewModel::isOn,
                                                                                              kSwingLock));
        // The label for true comes first: a stored true shows "16th", a stored false "8th".
        view = std::make_unique<ui::ViewHost>(ui::View(TWToggleMultiStateButtonView{viewModel, {"16th", "8th"}, displayState, interactor,
                                                                                      isLocked, "Swing Type", "eighthSixteenthNoteButton"}),
                                              ui::Size{300, 100});
    }
    ui::NodePtr button() const { return t::findByIdentifier(*view, "eighthSixteenthNoteButton"); }
    // Looked up anew and returned by value, so call it again after a change to see the new
    // properties. The button must be in the tree, as the result is dereferenced unchecked.
    ui::AccessibilityElement element() const { return *t::accessibilityElement(*view, button()); }
    bool click() { return t::click(*view, t::centre(t::findByType<TWToggleViewInternal>(*view))); }

    std::shared_ptr<TWGenericBooleanViewModel> viewModel = TWGenericBooleanViewModel::make();
    std::shared_ptr<TWGenericBooleanViewModel> isLocked = TWGenericBooleanViewModel::make();
    std::shared_ptr<TWGenericToggleInteractor<TWGenericBooleanViewModel>> interactor, lockInteractor;
    std::unique_ptr<ui::ViewHost> view;
};

// Covers the four pairs of value and display state to show that they do not mix. A stored true
// with display state false reads "16th" in the off colours; a stored false with display state true
// reads "8th" in the on colours.
TEST(TWToggleMultiStateButtonView, NamesTheHostsValueWithItsLabelInTheDisplayStatesColours) {
    const struct {
        bool stored;
        bool displayState;
        const char* label;
        ui::Color fill;
        ui::Color labelColor;
    } cases[] = {
        {false, false, "8th", TWColors::controlButtonOff(), TWColors::controlButtonLabelOff()},
        {true, false, "16th", TWColors::controlButtonOff(), TWColors::controlButtonLabelOff()},
        {true, true, "16th", TWColors::controlButtonOn(), TWColors::controlButtonLabelOn()},
        {false, true, "8th", TWColors::controlButtonOn(), TWColors::controlButtonLabelOn()},
    };
    for (const auto& c : cases) {
        SwingTypeButton f(c.displayState);
        f.host->store(kSwingType, c.stored);
        f.host->store(kSwingLock, false);
        f.setUp();
        f.view->update();
        const auto drawn = drawing(*f.view);
        // One text only: the label not in use must not be drawn as well.
        ASSERT_EQ(drawn.texts.size(), 1u);
        EXPECT_EQ(drawn.texts[0].layout.lines.at(0).text, c.label);
        EXPECT_EQ(drawn.texts[0].color, c.labelColor) << c.label;
        EXPECT_EQ(colorOf(drawn.fills.at(0)), c.fill) << c.label;
        EXPECT_EQ(f.element().properties.value, c.label);
        // The label is also attached to the identifier as its "value" parameter, which has to keep
        // step with the accessibility value.
        EXPECT_EQ(t::identifierParameter(f.button(), "value"), c.label);
    }
}

TEST(TWToggleMultiStateButtonView, EachClickAsksForOneToggleAndTheTextFollowsTheHost) {
    SwingTypeButton f;
    f.host->store(kSwingType, false);
    f.host->store(kSwingLock, false);
    f.setUp();
    ASSERT_TRUE(f.click());
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(Common.swingType, true)"}));
    // The host is in its default mode here and has answered by the time the click returns, so the
    // label is already the new one.
    EXPECT_EQ(t::identifierParameter(f.button(), "value"), "16th");
    ASSERT_TRUE(f.click());
    // The log is not cleared between the clicks and holds both requests in order: false became
    // true, then true became false.
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(Common.swingType, true)", "setValue(Common.swingType, false)"}));
    EXPECT_EQ(f.element().properties.value, "8th");
    EXPECT_EQ(colorOf(drawing(*f.view).fills.at(0)), TWColors::controlButtonOff()) << "the look never follows the value";
}

// Follows the lock both ways. While it is on, fill and label are at half opacity and neither a
// pointer nor an activation sends anything; once the host turns it off, the same view is back in
// its full colours and a click asks for true.
TEST(TWToggleMultiStateButtonView, WhileLockedItIsDrawnLockedAndIgnoresClicks) {
    SwingTypeButton f;
    f.host->store(kSwingType, false);
    f.host->store(kSwingLock, true);
    f.setUp();
    f.view->update();
    auto drawn = drawing(*f.view);
    EXPECT_EQ(colorOf(drawn.fills.at(0)), TWColors::controlButtonOff().opacity(0.5));
    EXPECT_EQ(drawn.texts.at(0).color, TWColors::controlButtonLabelOff().opacity(0.5));
    EXPECT_FALSE(t::isEnabled(f.button()));
    f.host->clearCalls();
    // The result is dropped on purpose: whether a disabled button counts as hit does not matter
    // here, only that the log stays empty.
    f.click();
    EXPECT_FALSE(ui::activate(*f.view, f.element()));
    EXPECT_EQ(f.host->calls(), Calls{});

    // A change made by the host itself, which reaches the lock's view model through its interactor
    // without a new setUp().
    f.host->change(kSwingLock, false);
    f.view->update();
    drawn = drawing(*f.view);
    EXPECT_EQ(colorOf(drawn.fills.at(0)), TWColors::controlButtonOff());
    EXPECT_EQ(drawn.texts.at(0).color, TWColors::controlButtonLabelOff());
    ASSERT_TRUE(f.click());
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(Common.swingType, true)"}));
}

// Although a toggle is drawn, assistive technologies are given a button: "Swing Type" is its fixed
// name and the current label its value, because "on" or "off" would say nothing about which of the
// two is chosen.
TEST(TWToggleMultiStateButtonView, AssistiveTechnologiesMeetANamedButtonThatAsksForTheToggle) {
    SwingTypeButton f;
    f.host->store(kSwingType, true);
    f.host->store(kSwingLock, false);
    f.setUp();
    f.view->update();
    const auto element = f.element();
    EXPECT_EQ(element.role, ui::AccessibilityRole::button);
    EXPECT_EQ(element.properties.label, "Swing Type");
    EXPECT_EQ(element.properties.value, "16th");
    EXPECT_EQ(element.properties.identifier, "eighthSixteenthNoteButton");
    const auto* identifier = t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(f.button());
    ASSERT_TRUE(identifier);
    EXPECT_FALSE(identifier->isRoot);
    EXPECT_EQ(identifier->scope, ZRAccessibility::IdentifierScope::element);
    // The style draws the toggle; what assistive technology meets, and its identifier, wrap it.
    EXPECT_EQ(controls_testing::modifierNames(f.button()),
              (std::vector<std::string>{"toggleStyle", "accessibilityRepresentation", "accessibilityLabel", "accessibilityValue",
                                        "zrAccessibilityIdentifier", "zrIdentifierAdditionalParameters"}));
    // Colours and the lock wrap the whole button.
    EXPECT_EQ(controls_testing::modifierNames(t::findByType<TWToggleMultiStateButtonInternalView>(*f.view)),
              (std::vector<std::string>{"toggleColors", "disabled"}));
    f.host->clearCalls();
    // The activation uses the element read earlier, when the value was true, so the request is for
    // false and the text found below is "8th".
    ASSERT_TRUE(ui::activate(*f.view, element));
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(Common.swingType, false)"}));
    const auto title = t::findByText(*f.view, "8th");
    ASSERT_TRUE(title);
    EXPECT_EQ(t::modifier<ui::FontModifier>(title)->font, TWFont::label1.font());
}

} // namespace
