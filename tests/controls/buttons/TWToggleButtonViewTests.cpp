/*
 * Exercises toggle buttons from their colour sets up to a click that reaches the sample host and
 * comes back as a redraw. In the bound tests a click makes the interactor send the host a setValue
 * request; the host's announcement then updates the view model, and the view draws that. The order
 * matters: store the parameter, call setUp() so that the interactor learns the value, then click.
 * The last test leaves out the host and drives a button by a plain action callback and a view
 * model that the test itself sets.
 */
#include <gtest/gtest.h>

#include "ButtonsTesting.hpp"
#include "controls/ControlsTesting.hpp"
#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "controls/buttons/TWToggleButtonColors.hpp"
#include "controls/buttons/TWToggleButtonView.hpp"
#include "controls/buttons/TWToggleStyle.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "vistaform/GenericToggleStyle.hpp"

namespace {

using namespace ZRTonewrightUI;
using namespace buttons_testing;
using binding_test::AnnouncementMode;
using binding_test::Calls;
using binding_test::HostedBinding;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

// Used to store the value and to bind the interactor; the expected calls repeat the name as
// literal text, so a new name has to be changed there as well.
const std::string kParameter = "ElectricBass.pickupHits";

// Locking is shown by opacity alone: fills and labels drop to 0.5 of their standard colour, while
// the shadow stays black at 0.2 and the border gradient is the same in both sets.
TEST(TWToggleButtonColors, TheLockedSetHalvesOnlyTheFillsAndLabels) {
    const auto standard = TWToggleButtonColors::standard();
    const auto locked = TWToggleButtonColors::locked();
    const auto shadow = ui::Color::black().opacity(0.2);
    const struct {
        // Printed when a comparison fails, since the loop gives the same source position for each
        // row.
        const char* field;
        ui::Color standard, locked, expectedStandard, expectedLocked;
    } cases[] = {
        {"backgroundOff", standard.backgroundOff(), locked.backgroundOff(), TWColors::controlButtonOff(), TWColors::controlButtonOff().opacity(0.5)},
        {"backgroundOn", standard.backgroundOn(), locked.backgroundOn(), TWColors::controlButtonOn(), TWColors::controlButtonOn().opacity(0.5)},
        {"labelOff", standard.labelOff(), locked.labelOff(), TWColors::controlButtonLabelOff(), TWColors::controlButtonLabelOff().opacity(0.5)},
        {"labelOn", standard.labelOn(), locked.labelOn(), TWColors::controlButtonLabelOn(), TWColors::controlButtonLabelOn().opacity(0.5)},
        {"shadow", standard.shadow(), locked.shadow(), shadow, shadow},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.standard, c.expectedStandard) << c.field;
        EXPECT_EQ(c.locked, c.expectedLocked) << c.field;
    }
    EXPECT_EQ(standard.borderGradient(), TWColors::controlBorderGradient());
    EXPECT_EQ(locked.borderGradient(), TWColors::controlBorderGradient());
}

// The toggle bound end to end: the view, its interactor, the dispatcher and the sample host.
struct HostedToggleButton : HostedBinding {
    // Leaves setUp() to the test, so that a value can be stored before the interactor first hears
    // from the host. The interactor is made before the view because the view takes it as an
    // argument.
    explicit HostedToggleButton(std::string title = "Pickup Hits", ui::Size window = {300, 100}) {
        interactor = registered(TWGenericToggleInteractor<TWGenericBooleanViewModel>::make(host, viewModel, &TWGenericBooleanViewModel::isOn,
                                                                                          kParameter));
        view = std::make_unique<ui::ViewHost>(ui::View(TWToggleButtonView(std::move(title), viewModel, interactor, "pickupHits")), window);
    }
    // Searches the tree at each call, so a test that asks again after an update gets the node of
    // the current tree.
    ui::NodePtr button() const { return t::findByIdentifier(*view, "pickupHits"); }
    ui::NodePtr plate() const { return t::findByType<TWToggleViewInternal>(*view); }
    // The result says that the click landed on something, not that a request followed: a parameter
    // that is no bool gives true here and still no call.
    bool click() { return t::click(*view, t::centre(plate())); }
    // The drawn fill says which state the plate shows.
    ui::Color fill() const { return *colorOf(drawing(*view).fills.at(0)); }

    // Created by its initializer, thus before the constructor body hands it to the interactor and
    // the view.
    std::shared_ptr<TWGenericBooleanViewModel> viewModel = TWGenericBooleanViewModel::make();
    std::shared_ptr<TWGenericToggleInteractor<TWGenericBooleanViewModel>> interactor;
    // Declared last and therefore destroyed first, while the view model and the interactor are
    // still held.
    std::unique_ptr<ui::ViewHost> view;
};

TEST(TWToggleButtonView, AClickAsksTheHostAndTheButtonShowsOnlyWhatTheHostAnnounces) {
    HostedToggleButton f;
    f.host->store(kParameter, false);
    f.setUp();
    // Splits the request from its answer, which lets the test look at the button in between.
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    ASSERT_TRUE(f.click());
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(ElectricBass.pickupHits, true)"}));
    // Redraws before the announcement, so the off fill below cannot be explained by a view that
    // was merely not updated.
    f.view->update();
    EXPECT_EQ(f.fill(), TWColors::controlButtonOff()) << "not before the host announces it";
    f.host->flushAnnouncements();
    f.view->update();
    EXPECT_EQ(f.fill(), TWColors::controlButtonOn());
    EXPECT_EQ(t::accessibilityElement(*f.view, f.button())->properties.value, "on");
}

// Starting from false, the first click asks for true and the host takes it at once; the second
// therefore finds true and asks for false, which leaves the button off. Had both clicks read the
// value of the start, the log would show true twice.
TEST(TWToggleButtonView, TwoQuickClicksAreTwoRequestsEachNegatingTheHostsValueThen) {
    HostedToggleButton f;
    f.host->store(kParameter, false);
    f.setUp();
    const auto centre = t::centre(f.plate());
    ASSERT_TRUE(t::click(*f.view, centre, 2));
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(ElectricBass.pickupHits, true)", "setValue(ElectricBass.pickupHits, false)"}));
    EXPECT_EQ(f.fill(), TWColors::controlButtonOff());
    // Assistive technologies flip it the same way: one request.
    f.host->clearCalls();
    ASSERT_TRUE(ui::activate(*f.view, *t::accessibilityElement(*f.view, f.button())));
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(ElectricBass.pickupHits, true)"}));
}

TEST(TWToggleButtonView, AParameterThatIsNoBoolIgnoresTheClick) {
    // Nothing stored, a string and a real number: three ways for the parameter to hold no bool.
    const std::optional<base::AnyValue> stored[] = {std::nullopt, base::AnyValue("on"), base::AnyValue(2.5)};
    for (const auto& value : stored) {
        HostedToggleButton f;
        // An empty optional stores nothing, which is the case of a parameter unknown to the host.
        if (value) f.host->store(kParameter, *value);
        f.setUp();
        // Empties the log after set-up, so that whatever it holds later comes from the click.
        f.host->clearCalls();
        ASSERT_TRUE(f.click());
        EXPECT_EQ(f.host->calls(), Calls{});
        EXPECT_EQ(f.fill(), TWColors::controlButtonOff());
    }
}

TEST(TWToggleButtonView, IsALabel1ToggleOfTheToggleStyleInTheStandardColoursFortyPointsHigh) {
    HostedToggleButton f;
    const auto button = f.button();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->as<ui::Toggle>());
    // Each lookup is asserted before it is dereferenced, because a missing modifier should fail
    // the test and not crash it.
    const auto* style = t::modifier<ui::ToggleStyleModifier>(button);
    ASSERT_TRUE(style);
    // The modifier holds its style through a base pointer; the cast proves which concrete style
    // was installed and gives access to its metrics.
    const auto* toggleStyle = dynamic_cast<const TWToggleStyle*>(style->style.get());
    ASSERT_TRUE(toggleStyle);
    EXPECT_EQ(toggleStyle->metrics(), TWButtonMetrics::toggle);
    const auto* colors = t::modifier<vf::ToggleColorsModifier>(button);
    ASSERT_TRUE(colors);
    EXPECT_TRUE(dynamic_cast<const TWToggleButtonColors*>(colors->colors.get()));
    const auto* identifier = t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(button);
    ASSERT_TRUE(identifier);
    EXPECT_FALSE(identifier->isRoot);
    EXPECT_EQ(identifier->scope, ZRAccessibility::IdentifierScope::element);
    // Style, colours and identifier inside the frame, so the frame holds the identified toggle.
    EXPECT_EQ(controls_testing::modifierNames(button),
              (std::vector<std::string>{"toggleStyle", "toggleColors", "zrAccessibilityIdentifier", "frame"}));
    EXPECT_EQ(button->frame().size.height, 40);
    const auto title = t::findByText(*f.view, "Pickup Hits");
    EXPECT_EQ(t::modifier<ui::FontModifier>(title)->font, TWFont::label1.font());
    const auto element = t::accessibilityElement(*f.view, button);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->role, ui::AccessibilityRole::toggle);
    EXPECT_EQ(element->properties.label, "Pickup Hits");
    EXPECT_EQ(element->properties.identifier, "pickupHits");
}

// In a window 140 wide the title needs two lines and still does not fit, so the middle is cut: the
// first line begins with "Automatic", the second ends with "Song" and has the ellipsis somewhere
// before that.
TEST(TWToggleButtonView, ALongTitleKeepsItsStartAndEndInsideFortyPoints) {
    const std::string title = "Automatic Root Note on Every Chord Change of the Song";
    HostedToggleButton f(title, {140, 100});
    const auto drawn = drawing(*f.view);
    ASSERT_EQ(drawn.texts.size(), 1u);
    const auto& text = drawn.texts[0];
    EXPECT_TRUE(text.layout.truncated);
    // Two lines of the label font fill the plate inside the 40 points; the second is shortened.
    ASSERT_EQ(text.layout.lines.size(), 2u);
    // The plate may be lower than 40 points, whereas the frame around it, checked further down, is
    // exactly 40.
    EXPECT_LE(f.plate()->frame().size.height, 40);
    // rfind with position 0 can match only at the start, which makes this a test for a prefix.
    EXPECT_EQ(text.layout.lines[0].text.rfind("Automatic", 0), 0u) << text.layout.lines[0].text;
    const auto& shown = text.layout.lines[1].text;
    EXPECT_EQ(shown.substr(shown.size() - 4), "Song") << shown;
    EXPECT_NE(shown.find("…"), std::string::npos) << shown;
    EXPECT_EQ(f.button()->frame().size.height, 40);
    EXPECT_LE(f.plate()->frame().size.width, 140);
}

// Without an interactor the click just runs the view model's action. That action only counts, so
// isOn stays false and the button reads "off" until the test sets it.
TEST(TWToggleButton, AClickRunsTheButtonsActionOnceAndShowsItsState) {
    auto viewModel = TWButtonViewModel::make();
    int actions = 0;
    viewModel->action = [&actions] { ++actions; };
    ui::ViewHost host(ui::View(TWToggleButton{viewModel, "Steady Eighths", "steadyEighths"}), {300, 100});
    const auto button = t::findByIdentifier(host, "steadyEighths");
    ASSERT_TRUE(button);
    const auto* style = t::modifier<ui::ToggleStyleModifier>(button);
    ASSERT_TRUE(style);
    const auto* generic = dynamic_cast<const vf::GenericToggleStyle*>(style->style.get());
    ASSERT_TRUE(generic);
    // Default metrics of the generic style, unlike the bound button above, which uses the toggle
    // metrics of its own style.
    EXPECT_EQ(generic->metrics(), vf::ButtonMetrics{});
    EXPECT_TRUE(dynamic_cast<const TWToggleButtonColors*>(t::modifier<vf::ToggleColorsModifier>(button)->colors.get()));

    ASSERT_TRUE(t::click(host, t::centre(button)));
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(t::accessibilityElement(host, button)->properties.value, "off") << "the view model, not the click, sets the state";
    // Stands in for whatever would answer the action; update() then brings the new state into the
    // tree.
    viewModel->isOn.set(true);
    host.update();
    EXPECT_EQ(t::accessibilityElement(host, button)->properties.value, "on");
    EXPECT_EQ(drawing(host).texts.at(0).color, TWColors::controlButtonLabelOn());
}

} // namespace
