// The plain range sliders over the sample host: what a drag or a step sends, when the handles
// move, and that every drag stays one host edit whatever happens to the view meanwhile.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/dual/DualSliderHosting.hpp"
#include "controls/dual/TWDualSliderViews.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/DualSlider.hpp"

namespace {

using namespace dual_testing;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;
using IntSlider = HostedDualSlider<std::int64_t>;

// 200 wide in the library's own look: a value v of 0...100 has its handle's centre at 6 + 1.88 v.
double xOf(double value) { return 6 + 1.88 * value; }

// The size has to stay 200 by 20, since xOf() is worked out for that width. The generation is the
// view's identity: the same number lets a rebuilt tree keep its slider, another number makes it a
// new one.
ui::View intSlider(const std::shared_ptr<IntSlider::ViewModel>& viewModel, int generation = 0) {
    return ui::View(TWDualSliderIntView<std::int64_t>{viewModel}).frame(200, 20).id(generation);
}

struct WindowedSlider : IntSlider {
    // The base class has stored 20 and 80 and run the set-up before this body starts, so the
    // window is built with the host's values and not with placeholders.
    WindowedSlider() : IntSlider(20, 80) { window = std::make_unique<ui::ViewHost>(intSlider(viewModel), ui::Size{200, 20}); }
    std::unique_ptr<ui::ViewHost> window;
};

// The last argument of dragFrom is the number of moves. From 20 to 40 in two moves the pointer
// passes x = 62.4, halfway between 43.6 and 81.2, which is the value 30; hence one write of 30 and
// one of 40, framed by a single edit.
TEST(TWDualSliderViews, ADragOfAHandleIsOneHostEditOfItsParameter) {
    struct Case {
        double from, to;
        Calls expected;
    };
    const Case cases[] = {
        {xOf(20), xOf(40), {"startEditing", "setValue(Test.lower, 30)", "setValue(Test.lower, 40)", "endEditing"}},
        {xOf(80), xOf(60), {"startEditing", "setValue(Test.upper, 70)", "setValue(Test.upper, 60)", "endEditing"}},
    };
    for (const auto& c : cases) {
        WindowedSlider f;
        f.host->clearCalls();
        t::dragFrom(*f.window, {c.from, 10}, {c.to, 10}, 2);
        EXPECT_EQ(f.host->calls(), c.expected);
    }
}

TEST(TWDualSliderViews, TheHandleMovesOnlyWhenTheHostAnnouncesTheValue) {
    WindowedSlider f;
    // Holds back the host's answer, so the handle can be observed after the request and before the
    // announcement.
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    t::mouseDown(*f.window, {xOf(20), 10});
    t::moveMouse(*f.window, {xOf(50), 10});
    const auto slider = [&] { return t::findByType<vf::DualSlider<std::int64_t>>(*f.window)->as<vf::DualSlider<std::int64_t>>(); };
    // The lower handle's element lies where the handle is drawn: its leading edge at 2 + 1.88 v.
    const auto lowerHandleX = [&] {
        // The lower handle comes first among the adjustable elements, so the first match is the
        // one wanted.
        for (const auto& element : t::accessibilityTree(f.window->root())) {
            if (element.isAdjustable && element.frame) return element.frame->origin.x;
        }
        // No handle can be there, as the leading edge starts at 2 for the value 0; a missing
        // handle thus fails the comparison.
        return -1.0;
    };
    // The drag has already asked for 50, yet the slider, the view model and the drawn handle all
    // remain at 20, with the edge at 39.6. After the flush the edge is at 96.
    EXPECT_EQ(slider()->valueLo.get(), 20);
    EXPECT_EQ(f.viewModel->lowerValue.get(), 20);
    EXPECT_NEAR(lowerHandleX(), 2 + 1.88 * 20, 1e-9);
    f.host->flushAnnouncements();
    f.window->update();
    EXPECT_EQ(slider()->valueLo.get(), 50);
    EXPECT_NEAR(lowerHandleX(), 2 + 1.88 * 50, 1e-9);
    t::mouseUp(*f.window, {xOf(50), 10});
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lower, 50)", "endEditing"}));
}

// Works without a host: the view model's action is replaced by a recorder, and the library's
// callbacks are called directly. The library reports a handle and a began flag; the view has to
// turn them into a start or end action for the matching boundary, and a mix-up of the two handles
// would show here.
TEST(TWDualSliderViews, TheLibrarysEditNamesTheHandleFirstUpperThenLower) {
    using Action = IntSlider::ViewModel::DualSliderAction;
    auto viewModel = IntSlider::ViewModel::make();
    std::vector<Action> reported;
    viewModel->sliderAction = [&reported](const Action& action) { reported.push_back(action); };
    ui::ViewHost window(intSlider(viewModel), {200, 20});
    const auto configuration =
        t::findByType<vf::DualSlider<std::int64_t>>(window)->as<vf::DualSlider<std::int64_t>>()->configuration();
    struct Case {
        vf::DualSliderEdit edit;
        bool began;
        Action expected;
    };
    const Case cases[] = {
        {vf::DualSliderEdit::upper, true, Action::startEditing(TWDualSliderBoundary::upper)},
        {vf::DualSliderEdit::upper, false, Action::endEditing(TWDualSliderBoundary::upper)},
        {vf::DualSliderEdit::lower, true, Action::startEditing(TWDualSliderBoundary::lower)},
        {vf::DualSliderEdit::lower, false, Action::endEditing(TWDualSliderBoundary::lower)},
    };
    for (const auto& c : cases) {
        reported.clear();
        configuration.onEditingChanged(c.edit, c.began);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_EQ(reported.front(), c.expected);
    }
    reported.clear();
    // Writing through the slider's bindings must come out as setValue actions, in the order of the
    // writes, and leave the view model alone.
    configuration.upperValue.set(64);
    configuration.lowerValue.set(12);
    EXPECT_EQ(reported, (std::vector<Action>{Action::setValue(64, TWDualSliderBoundary::upper),
                                             Action::setValue(12, TWDualSliderBoundary::lower)}));
    EXPECT_EQ(viewModel->upperValue.get(), 100) << "the view never writes its view model";
}

TEST(TWDualSliderViews, TheRealFormWritesRealsOnItsFineStep) {
    HostedDualSlider<double> f(0.2, 0.8, 0, 1);
    ASSERT_EQ(f.viewModel->step, 0.001);
    ui::ViewHost window(ui::View(TWDualSliderFloatView<double>{f.viewModel}).frame(200, 20), {200, 20});
    f.host->clearCalls();
    t::dragFrom(window, {xOf(80), 10}, {xOf(100), 10}, 1);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.upper, 1)", "endEditing"}));
    EXPECT_EQ(f.viewModel->upperValue.get(), 1.0);
}

// A range of 50 to 50 has one value, and 70 to 30 is treated as holding just its minimum, 70. The
// stored 20 and 90 lie outside both. The drag makes two moves, but both lead to the same value and
// only one write is sent.
TEST(TWDualSliderViews, AnEmptyOrReversedRangeFromTheHostIsBuiltAndHoldsOnlyItsMinimum) {
    struct Case {
        double minimum, maximum;
        const char* expectedWrite;
    };
    for (const auto& c : {Case{50, 50, "setValue(Test.upper, 50)"}, Case{70, 30, "setValue(Test.upper, 70)"}}) {
        IntSlider f(20, 90, c.minimum, c.maximum);
        ui::ViewHost window(intSlider(f.viewModel), {200, 20});
        ASSERT_TRUE(t::findByType<vf::DualSlider<std::int64_t>>(window));
        f.host->clearCalls();
        t::dragFrom(window, {150, 10}, {190, 10}, 2);
        EXPECT_EQ(f.host->calls(), (Calls{"startEditing", c.expectedWrite, "endEditing"})) << c.minimum << "..." << c.maximum;
    }
}

// Interrupts a drag between two moves and then lets it go on. Whatever the interruption, the host
// must see one start, one end and no write outside them; which values arrive in between is left
// open, since that differs from case to case.
TEST(TWDualSliderViews, ADragStaysOneHostEditWhateverHappensToTheViewMeanwhile) {
    struct Case {
        const char* name;
        std::function<void(WindowedSlider&)> meanwhile;
    };
    const Case cases[] = {
        {"the whole tree rebuilt", [](WindowedSlider& f) { f.window->setRoot(intSlider(f.viewModel)); }},
        {"the slider replaced by a new one", [](WindowedSlider& f) { f.window->setRoot(intSlider(f.viewModel, 1)); }},
        {"the slider removed", [](WindowedSlider& f) { f.window->setRoot(ui::Text("elsewhere")); }},
        {"the pointer cancelled", [](WindowedSlider& f) { t::cancelPointer(*f.window); }},
        {"a region selected", [](WindowedSlider& f) { f.setUp(); }},
        {"the player changed",
         [](WindowedSlider& f) {
             // The editor is built anew: a new view model and interactor, the old ones released.
             auto viewModel = IntSlider::ViewModel::make();
             auto interactor = f.registered(TWGenericDualSliderInteractor<std::int64_t>::make(f.host, viewModel, kLower, kUpper,
                                                                                             percentFormatter()));
             f.interactor = interactor;
             f.viewModel = viewModel;
             f.setUp();
             f.window->setRoot(intSlider(viewModel));
         }},
        {"a step from assistive technologies",
         [](WindowedSlider& f) {
             // Steps each element during the drag. The steps must join the open edit and not start
             // one of their own, or the counts below would exceed one.
             for (const auto& element : t::accessibilityTree(f.window->root())) ui::increment(*f.window, element);
         }},
    };
    for (const auto& c : cases) {
        WindowedSlider f;
        f.host->clearCalls();
        t::mouseDown(*f.window, {xOf(20), 10});
        t::moveMouse(*f.window, {xOf(30), 10});
        c.meanwhile(f);
        t::moveMouse(*f.window, {xOf(45), 10});
        t::mouseUp(*f.window, {xOf(45), 10});
        const auto calls = f.host->calls();
        EXPECT_EQ(count(calls, "startEditing"), 1u) << c.name;
        EXPECT_EQ(count(calls, "endEditing"), 1u) << c.name;
        // The counts alone would miss a write that comes after the end or before the start, so the
        // order is checked separately.
        EXPECT_EQ(writesOutsideEdits(calls), Calls{}) << c.name;
        // Asks the host itself whether an edit is left open, independently of the log.
        EXPECT_EQ(f.host->editDepth(), 0) << c.name;
    }
}

// The press and the move to 30 happen before set-up and send nothing, not even a start. The first
// move after setUp() opens the edit and writes 35, so the host never hears of 30 and still gets a
// start before its first write.
TEST(TWDualSliderViews, ADragBegunBeforeTheEditorIsSetUpWritesOnlyInsideAHostEdit) {
    // The last argument suppresses the set-up in the constructor, although ranges and values are
    // already stored in the host.
    IntSlider f(20, 80, 0, 100, false);
    ui::ViewHost window(intSlider(f.viewModel), {200, 20});
    t::mouseDown(window, {xOf(20), 10});
    t::moveMouse(window, {xOf(30), 10});
    EXPECT_EQ(f.host->calls(), Calls{}) << "the placeholders ignore the user";
    f.setUp();
    t::moveMouse(window, {xOf(35), 10});
    t::mouseUp(window, {xOf(35), 10});
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lower, 35)", "endEditing"}));
}

// A step has no press or release to frame it, so each one must open and close its own edit: 20
// goes up to 21, then 80 down to 79.
TEST(TWDualSliderViews, AStepOfAHandleIsOneHostEdit) {
    WindowedSlider f;
    f.host->clearCalls();
    std::vector<ui::AccessibilityElement> handles;
    for (const auto& element : t::accessibilityTree(f.window->root())) {
        if (element.isAdjustable) handles.push_back(element);
    }
    // Exactly two adjustable elements, lower first; the indices below rely on that order.
    ASSERT_EQ(handles.size(), 2u);
    ui::increment(*f.window, handles[0]);
    ui::decrement(*f.window, handles[1]);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lower, 21)", "endEditing", "startEditing",
                                      "setValue(Test.upper, 79)", "endEditing"}));
}

} // namespace
