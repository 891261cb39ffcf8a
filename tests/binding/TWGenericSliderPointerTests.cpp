// A slider view driven by the pointer, bound to a slider interactor over the sample host: the seam
// from a press in the window to the host's edit, with the tree rebuilt or cut in the middle.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "binding/BindingTestSupport.hpp"
#include "binding/TWGenericSliderInteractor.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "ui/ui.hpp"

namespace {

using namespace binding_test;
namespace t = ui::testing;

const std::string kParameter = "Test.slider";

using ViewModel = TWGenericSliderViewModel<double>;
using Action = ViewModel::SliderAction;

// What the view reported, apart from the host's calls.
using Reports = std::vector<std::string>;

// A slider that shows its view model and reports every gesture to it, as the editor's sliders do.
struct ParameterSlider {
    std::shared_ptr<ViewModel> model;
    // Shared, so that copies of the view and their callbacks append to one list, which can still
    // be read after the window is gone.
    std::shared_ptr<Reports> reports;
    int generation = 0; // a new one is a new view identity
    ui::View body(ui::Context& ctx) const {
        ctx.observe(model);
        // The callbacks capture these copies rather than this, because they may run after the view
        // struct itself has gone.
        auto m = model;
        auto r = reports;
        ui::Slider slider(ui::Binding<double>([m] { return m->value.get(); }, [m](double value) { m->sliderAction(Action::setValue(value)); }),
                          {m->minValue, m->maxValue}, [m, r](bool editing) {
                              // Records the gesture before the interactor can filter it, so a test
                              // can tell what the view reported from what the host received.
                              r->push_back(editing ? "editing" : "done");
                              m->sliderAction(editing ? Action::startEditing() : Action::endEditing());
                          });
        slider.step = m->step;
        // The fixed width of 200 lets pointer positions map to values, and the id makes a changed
        // generation count as a different slider.
        return ui::View(slider).frame(200).id(generation).accessibilityIdentifier("slider");
    }
};

// Binds a 200 wide slider to a range of 0 to 100, so a value is half the pointer's x: 50 gives 25,
// 100 gives 50 and 150 gives 75.
struct PointerSliderFixture : HostedBinding {
    PointerSliderFixture() {
        host->setRange(kParameter, {0.0, 100.0, std::nullopt, std::nullopt});
        host->store(kParameter, 10.0);
        interactor = registered(TWGenericSliderInteractor<double>::make(host, viewModel, kParameter));
        // setUp comes before the window is made, so the first build of the view already sees the
        // real range and the stored 10.
        setUp();
        window = std::make_unique<ui::ViewHost>(slider(), ui::Size{200, 20});
    }
    ui::View slider(int generation = 0) const { return ParameterSlider{viewModel, reports, generation}; }
    // Looks the slider up afresh on each call, since a rebuild may have replaced the one found
    // before.
    double shown() const { return t::findByType<ui::Slider>(*window)->as<ui::Slider>()->value.get(); }
    std::size_t calls(const std::string& call) const { return static_cast<std::size_t>(std::count(host->calls().begin(), host->calls().end(), call)); }

    std::shared_ptr<ViewModel> viewModel = ViewModel::make();
    std::shared_ptr<TWGenericSliderInteractor<double>> interactor;
    std::shared_ptr<Reports> reports = std::make_shared<Reports>();
    // Declared last and so destroyed first: a slider that closes its edit on the way out still
    // finds the interactor and the report list alive.
    std::unique_ptr<ui::ViewHost> window;
};

TEST(TWGenericSliderPointer, ADragIsOneHostEditAndTheSliderShowsEachAnnouncedValue) {
    PointerSliderFixture f;
    EXPECT_EQ(f.shown(), 10.0);
    t::mouseDown(*f.window, {50, 10});
    EXPECT_EQ(f.shown(), 25.0) << "the host's answer rebuilt the slider while it is pressed";
    t::moveMouse(*f.window, {100, 10});
    EXPECT_EQ(f.shown(), 50.0);
    t::mouseUp(*f.window, {100, 10});
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.slider, 25)", "setValue(Test.slider, 50)", "endEditing"}));
    EXPECT_EQ(*f.reports, (Reports{"editing", "done"}));
}

TEST(TWGenericSliderPointer, ARebuildOfTheWholeTreeMidDragKeepsTheEditOpenUntilTheRelease) {
    PointerSliderFixture f;
    t::mouseDown(*f.window, {50, 10});
    // The new root has the same generation, so the slider keeps its identity and the press goes
    // on. The edit depth stays at 1, and the move to 150 still writes 75.
    f.window->setRoot(f.slider());
    EXPECT_EQ(f.host->editDepth(), 1);
    t::moveMouse(*f.window, {150, 10});
    t::mouseUp(*f.window, {150, 10});
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.slider, 25)", "setValue(Test.slider, 75)", "endEditing"}));
    EXPECT_EQ(*f.reports, (Reports{"editing", "done"}));
}

TEST(TWGenericSliderPointer, ARebuildThatReplacesTheSliderMidDragClosesTheEditOnceThere) {
    PointerSliderFixture f;
    t::mouseDown(*f.window, {50, 10});
    // Generation 1 is a new identity, so the pressed slider leaves the tree and reports its end at
    // once.
    f.window->setRoot(f.slider(1));
    EXPECT_EQ(f.host->editDepth(), 0) << "the edit closed with the slider that held it";
    // The new slider was never pressed, so this move and the release write nothing and the value
    // stays at 25.
    t::moveMouse(*f.window, {150, 10});
    t::mouseUp(*f.window, {150, 10});
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.slider, 25)", "endEditing"}));
    EXPECT_EQ(*f.reports, (Reports{"editing", "done"}));
    EXPECT_EQ(f.shown(), 25.0);
}

TEST(TWGenericSliderPointer, AHostWindowThatGoesMidDragClosesTheEditOnce) {
    PointerSliderFixture f;
    t::mouseDown(*f.window, {50, 10});
    t::moveMouse(*f.window, {60, 10});
    // No mouse up ever arrives, so the end has to come from the view being torn down. Just the
    // start and end calls are counted here, not the values written in between.
    f.window.reset();
    EXPECT_EQ(f.calls("startEditing"), 1u);
    EXPECT_EQ(f.calls("endEditing"), 1u);
    EXPECT_EQ(*f.reports, (Reports{"editing", "done"}));
}

TEST(TWGenericSliderPointer, ACancelClosesTheEditOnceAndTheReleaseAfterItDoesNothing) {
    PointerSliderFixture f;
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    t::mouseDown(*f.window, {50, 10});
    // The answer arrives during the press but outside any pointer event, so the window needs an
    // explicit update before the slider shows 25.
    f.host->flushAnnouncements();
    f.window->update();
    EXPECT_EQ(f.shown(), 25.0);
    t::cancelPointer(*f.window);
    // At x 190 a live drag would write 95. The cancel has already closed the edit, so neither a
    // write nor a second end may follow.
    t::mouseUp(*f.window, {190, 10});
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.slider, 25)", "endEditing"}));
    EXPECT_EQ(*f.reports, (Reports{"editing", "done"}));
}

} // namespace
