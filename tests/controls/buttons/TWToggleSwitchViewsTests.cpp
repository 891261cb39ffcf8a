/*
 * Exercises three switches that differ in where a flip goes: to a toggle controller, or to the
 * action callback of one of two view models. In each the flip is only a request, and the switch
 * goes on showing its view model until that changes. Further tests bind one switch to the sample
 * host, count how often a row asks for an update as its popover opens, and flip controls whose
 * callbacks are empty.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ButtonsTesting.hpp"
#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericToggleInteractor.hpp"
#include "controls/buttons/TWToggleButtonView.hpp"
#include "controls/buttons/TWToggleSwitchViews.hpp"

namespace {

using namespace ZRTonewrightUI;
using namespace buttons_testing;
using binding_test::Calls;
using binding_test::HostedBinding;
namespace t = ui::testing;

// Takes the first toggle in the tree, so it suits windows with a single switch. Callers ask again
// after an update instead of keeping the old node.
ui::NodePtr toggleOf(const ui::ViewHost& host) { return t::find(host.root(), [](const ui::Node& n) { return n.as<ui::Toggle>() != nullptr; }); }

// Each switch with what a flip asks for, whatever value the platform writes.
struct SwitchCase {
    const char* name;
    // Builds the switch and fills in `show`, through which the test writes the view model. That
    // hides the different view model types, so one loop can run all the cases.
    std::function<ui::View(std::shared_ptr<RecordingToggleController>, Requests&, std::function<void(bool)>& show)> make;
    // What a single flip asks for; the loop flips twice and expects it twice.
    Requests afterFlip;
};

TEST(TWToggleSwitches, AFlipAsksForTheChangeAndTheSwitchShowsOnlyItsViewModel) {
    const SwitchCase cases[] = {
        {"TWToggleView",
         [](auto controller, Requests&, std::function<void(bool)>& show) {
             auto model = TWGenericBooleanViewModel::make(false);
             show = [model](bool on) { model->isOn.set(on); };
             return ui::View(TWToggleView{"Brushes", model, controller});
         },
         {"toggle"}},
        {"TWToggleItemView",
         [](auto, Requests& log, std::function<void(bool)>& show) {
             auto model = TWToggleButtonViewModel::make(false, [&log] { log.emplace_back("action"); }, [] {});
             show = [model](bool on) { model->isOn.set(on); };
             return ui::View(TWToggleItemView{"Swing", model});
         },
         {"action"}},
        {"TWPopoverToggleView",
         [](auto, Requests& log, std::function<void(bool)>& show) {
             auto model = TWButtonViewModel::make();
             model->action = [&log] { log.emplace_back("action"); };
             show = [model](bool on) { model->isOn.set(on); };
             return ui::View(TWPopoverToggleView{"S-Curve", model});
         },
         {"action"}},
    };
    for (const auto& c : cases) {
        // Passed to each case, though only the first uses it; for the others its request list
        // stays empty and the log holds the entries.
        auto controller = std::make_shared<RecordingToggleController>();
        // Declared before the window because the actions keep a reference to it: locals are
        // destroyed in reverse order, so the log outlives the view.
        Requests log;
        std::function<void(bool)> show;
        ui::ViewHost host(c.make(controller, log, show), {300, 100});
        const auto toggle = toggleOf(host);
        ASSERT_TRUE(toggle) << c.name;
        EXPECT_EQ(t::modifier<ui::Tint>(toggle)->color, ui::Color::blue()) << c.name;
        ASSERT_TRUE(t::click(host, t::centre(toggle))) << c.name;
        // The second flip goes through the toggle itself instead of the pointer, so both ways in
        // must lead to one request.
        ASSERT_TRUE(t::toggle(host, toggleOf(host))) << c.name;
        // Joins both places where a request can land. For the first case this gives "toggle"
        // twice, for the other two "action" twice; a flip that reported to both places would make
        // the list too long.
        Requests asked = controller->requests;
        asked.insert(asked.end(), log.begin(), log.end());
        Requests expected = c.afterFlip;
        expected.insert(expected.end(), c.afterFlip.begin(), c.afterFlip.end());
        EXPECT_EQ(asked, expected) << c.name << ": one request per flip";
        // Nothing has written the view model so far, neither the recording controller nor the
        // logging action, so the switch must still be off.
        EXPECT_FALSE(toggleOf(host)->as<ui::Toggle>()->isOn.get()) << c.name;
        show(true);
        host.update();
        EXPECT_TRUE(toggleOf(host)->as<ui::Toggle>()->isOn.get()) << c.name;
        EXPECT_EQ(t::accessibilityElement(host, toggleOf(host))->properties.value, "on") << c.name;
        EXPECT_FALSE(t::accessibilityElement(host, toggleOf(host))->properties.identifier) << c.name << " sets no identifier";
    }
}

// Here the real interactor closes the circle: the stored true makes the flip ask for false, and
// the host's answer turns the switch off.
TEST(TWToggleView, SwitchesAHostBoolThroughItsInteractor) {
    HostedBinding f;
    auto model = TWGenericBooleanViewModel::make();
    auto interactor = f.registered(TWGenericToggleInteractor<TWGenericBooleanViewModel>::make(f.host, model, &TWGenericBooleanViewModel::isOn,
                                                                                            "AcousticDrummer.brushes"));
    f.host->store("AcousticDrummer.brushes", true);
    f.setUp();
    // Built after setUp(), so the switch starts with the host's value and not with the view
    // model's default.
    ui::ViewHost host(ui::View(TWToggleView{"Brushes", model, interactor}), {300, 100});
    EXPECT_TRUE(t::text(t::findByText(host, "Brushes")));
    ASSERT_TRUE(t::click(host, t::centre(toggleOf(host))));
    EXPECT_EQ(f.host->calls(), (Calls{"setValue(AcousticDrummer.brushes, false)"}));
    EXPECT_FALSE(toggleOf(host)->as<ui::Toggle>()->isOn.get());
}

// The third argument of the view model is its update callback. It has to run when the row appears:
// 0 times while the popover is closed, once after the first opening and twice after the second,
// with a redraw in between adding nothing.
TEST(TWToggleItemView, UpdatesItsRowEachTimeItIsShown) {
    int updates = 0;
    auto model = TWToggleButtonViewModel::make(false, [] {}, [&updates] { ++updates; });
    bool shown = false;
    struct Popover {
        std::shared_ptr<TWToggleButtonViewModel> model;
        // A pointer, so that copies of this view share the one flag of the test, which is declared
        // before the window and outlives it.
        bool* shown;
        ui::View body(ui::Context&) const {
            // The lambdas copy the pointer instead of capturing `this`, and so do not depend on
            // how long this view value lives.
            ui::Binding<bool> isPresented([s = shown] { return *s; }, [s = shown](bool v) { *s = v; });
            return ui::View(ui::Text("Lock")).popover(isPresented, [m = model] { return ui::View(TWToggleItemView{"Swing", m}); });
        }
    };
    ui::ViewHost host(ui::View(Popover{model, &shown}), {400, 300});
    const auto anchor = t::findByText(host, "Lock");
    EXPECT_EQ(updates, 0);
    for (int opening = 1; opening <= 2; ++opening) {
        ASSERT_TRUE(t::openPopover(host, anchor));
        EXPECT_EQ(updates, opening);
        host.update();
        EXPECT_EQ(updates, opening) << "once per appearance, not per redraw";
        ASSERT_TRUE(t::dismissPopover(host, anchor));
    }
}

// Callbacks can be set to null after construction, and each control must then skip the call. The
// row's update is emptied too, since it would run on appearance, before any click.
TEST(TWToggleSwitches, AViewModelWhoseCallbacksWereEmptiedIgnoresTheFlip) {
    auto button = TWButtonViewModel::make();
    button->action = nullptr;
    auto row = TWToggleButtonViewModel::make();
    row->action = nullptr;
    row->update = nullptr;
    // The first and the last control share one view model, so a state change caused by either
    // would show in both.
    ui::ViewHost host(ui::View(ui::VStack({TWPopoverToggleView{"S-Curve", button}, TWToggleItemView{"Swing", row},
                                           TWToggleButton{button, "Steady Eighths", "steadyEighths"}})),
                      {300, 200});
    for (const auto& toggle : t::findAllByType<ui::Toggle>(host)) {
        EXPECT_NO_THROW(t::click(host, t::centre(toggle)));
        EXPECT_FALSE(toggle->as<ui::Toggle>()->isOn.get());
    }
}

} // namespace
