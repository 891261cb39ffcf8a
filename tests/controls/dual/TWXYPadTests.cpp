// The XY pad over the sample host: x writes the lower parameter and y the upper one, both axes on
// the view model's one range and step, drawn in the editor's pad colours.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "controls/dual/DualSliderHosting.hpp"
#include "controls/dual/TWXYPad.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/ControlsTesting.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/XYPad.hpp"
#include "vistaform/XYPadColors.hpp"

namespace {

using namespace dual_testing;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

// Where the large (18-point) handle, kept 2 clear of the field's edges, has its centre for x and y
// of 0...100, in the window.
ui::Point at(const ui::ViewHost& host, double x, double y) {
    // Looks for the first node with a drag gesture, since positions must be relative to the field
    // that takes the drag and not to the whole pad. The node has to be there, so call this before
    // a test removes the pad from the window.
    const auto field =
        t::find(host.root(), [](const ui::Node& node) { return node.modifier<ui::DragGestureModifier>() != nullptr; })->frame();
    // The 11 is the 2-point gap plus half of the 18-point handle, and 22 is that on both sides.
    // Values of y grow upwards while window coordinates grow downwards: in a field 100 high, y = 0
    // is 89 points below the field's top and y = 100 is 11 below it.
    return {field.origin.x + 11 + (field.size.width - 22) * x / 100,
            field.origin.y + field.size.height - (11 + (field.size.height - 22) * y / 100)};
}

// Both values start at 50, in the middle, so a drag can move either axis up or down without
// meeting an end of the range.
struct PadFixture : HostedDualSlider<std::int64_t> {
    PadFixture() : HostedDualSlider(50, 50) {
        window = std::make_unique<ui::ViewHost>(ui::View(TWXYPad{viewModel, {.x = "Melody", .y = "Octave"}}).frame(100, 100), ui::Size{100, 100});
        host->clearCalls();
    }
    // Looks the pad up anew at each call, so a test reads what the latest redraw produced. The
    // pointer belongs to the window's tree and shouldn't be kept across an update.
    const vf::XYPad<std::int64_t>* pad() const { return t::findByType<vf::XYPad<std::int64_t>>(*window)->as<vf::XYPad<std::int64_t>>(); }
    std::unique_ptr<ui::ViewHost> window;
};

// The two axes get different targets, 70 and 80, so swapped parameters would show. One move writes
// both values inside a single edit, the x value first.
TEST(TWXYPad, XMovesTheLowerValueAndYTheUpperOneInOneHostEdit) {
    PadFixture f;
    t::dragFrom(*f.window, at(*f.window, 50, 50), at(*f.window, 70, 80), 1);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lower, 70)", "setValue(Test.upper, 80)", "endEditing"}));
    EXPECT_EQ(f.viewModel->lowerValue.get(), 70);
    EXPECT_EQ(f.viewModel->upperValue.get(), 80);
    EXPECT_EQ(f.pad()->x.value.get(), 70) << "the pad shows the announced values";
    EXPECT_EQ(f.pad()->y.value.get(), 80);
}

// Bounds, step and defaults all differ from the fixture's set-up values, so a pad with a fixed
// range would fail. One notification after the last assignment, then the update, brings them to
// the pad together.
TEST(TWXYPad, BothAxesShareTheViewModelsRangeAndStep) {
    PadFixture f;
    f.viewModel->minValue = 10;
    f.viewModel->maxValue = 90;
    f.viewModel->step = 5;
    f.viewModel->defaultLowerValue = 20;
    f.viewModel->defaultUpperValue = 70;
    f.viewModel->sendObjectDidChange();
    f.window->update();
    const auto configuration = f.pad()->configuration();
    for (const auto* axis : {&configuration.x, &configuration.y}) {
        EXPECT_EQ(axis->bounds, (vf::ClosedRange<double>{10, 90}));
        EXPECT_EQ(axis->step, 5);
        EXPECT_EQ(axis->valueString, "");
    }
    // The range and step are shared but the defaults are not: x takes the lower one and y the
    // upper one.
    EXPECT_EQ(configuration.x.defaultValue, 20);
    EXPECT_EQ(configuration.y.defaultValue, 70);
    EXPECT_EQ(configuration.x.label, "Melody");
    EXPECT_EQ(configuration.y.label, "Octave");
    EXPECT_EQ(configuration.x.shortLabel, "X");
    EXPECT_EQ(configuration.y.shortLabel, "Y");
}

// Style and colours are read from the pad's environment, where its modifiers have put them. The
// border is compared with a default-constructed library set to show that it is left as it was,
// while the shadow is the one the sliders use.
TEST(TWXYPad, DrawsWithTheLargeDefaultStyleInThePadColours) {
    PadFixture f;
    const auto node = t::findByType<vf::XYPad<std::int64_t>>(*f.window);
    EXPECT_EQ(controls_testing::modifierNames(node), (std::vector<std::string>{"xyPadStyle", "xyPadColors"}));
    const auto style = std::dynamic_pointer_cast<const vf::DefaultXYPadStyle>(node->environment().get<vf::XYPadStyleKey>());
    ASSERT_TRUE(style);
    EXPECT_EQ(style->size(), vf::XYPadSize::large);
    EXPECT_EQ(style->font(), vf::ScaleableFont::system(11, ui::FontWeight::regular));
    const auto colors = node->environment().get<vf::XYPadColorsKey>();
    EXPECT_EQ(colors->background(), TWColors::XYPad::background());
    EXPECT_EQ(colors->handle(), TWColors::XYPad::handle());
    EXPECT_EQ(colors->label(), TWColors::XYPad::label());
    EXPECT_EQ(colors->shadow(), TWColors::Slider::trackShadow());
    EXPECT_EQ(colors->border(), vf::DefaultXYPadColors().border()) << "the library's border";
}

TEST(TWXYPad, AddsNoIdentifiersOfItsOwnAndStepsEachAxisAsOneHostEdit) {
    PadFixture f;
    // Searches the whole tree for a node with an identifier or a help identifier and expects to
    // find none.
    EXPECT_FALSE(t::find(f.window->root(), [](const ui::Node& node) {
        const auto p = node.accessibility();
        return p.identifier.has_value() || p.helpIdentifier.has_value();
    }));
    std::vector<ui::AccessibilityElement> axes;
    for (const auto& element : t::accessibilityTree(f.window->root())) {
        if (element.isAdjustable) axes.push_back(element);
    }
    // Guards the indexing below and fixes the order in which the axes are met, x before y.
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].properties.label, "Melody");
    EXPECT_EQ(axes[1].properties.label, "Octave");
    ui::increment(*f.window, axes[0]);
    ui::increment(*f.window, axes[1]);
    // Unlike a drag, a step concerns one axis: each goes from 50 to 51 in an edit of its own.
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lower, 51)", "endEditing", "startEditing",
                                      "setValue(Test.upper, 51)", "endEditing"}));
}

TEST(TWXYPad, ADragCutByThePadLeavingIsOneHostEdit) {
    PadFixture f;
    // Worked out while the pad is still in the window, because the lookup of its field fails once
    // the text has replaced it.
    const auto far = at(*f.window, 90, 90);
    t::mouseDown(*f.window, at(*f.window, 50, 50));
    t::moveMouse(*f.window, at(*f.window, 60, 40));
    // Removing the pad must close the edit by itself. The move and release that follow reach no
    // pad, so the values stay at 60 and 40 and no second endEditing appears.
    f.window->setRoot(ui::Text("elsewhere"));
    t::moveMouse(*f.window, far);
    t::mouseUp(*f.window, far);
    EXPECT_EQ(f.host->calls(), (Calls{"startEditing", "setValue(Test.lower, 60)", "setValue(Test.upper, 40)", "endEditing"}));
}

TEST(TWXYPad, ADragStaysOneHostEditWhateverHappensToThePadMeanwhile) {
    // The cases capture this lambda by reference, which works because both live until the end of
    // the test.
    auto pad = [](const std::shared_ptr<PadFixture::ViewModel>& viewModel) {
        return ui::View(TWXYPad{viewModel, {"Melody", "Octave"}}).frame(100, 100);
    };
    struct Case {
        const char* name;
        std::function<void(PadFixture&)> meanwhile;
    };
    // Each case interferes between two moves of the same drag, while the button is held down.
    const Case cases[] = {
        {"the whole tree rebuilt", [&](PadFixture& f) { f.window->setRoot(pad(f.viewModel)); }},
        {"a region selected", [](PadFixture& f) { f.setUp(); }},
        {"the player changed",
         [&](PadFixture& f) {
             // The new interactor is bound to the same host and the same two parameters. It takes
             // the old one's place before setUp runs, and the tree is rebuilt last, so the new pad
             // starts from a view model that is already filled.
             auto viewModel = PadFixture::ViewModel::make();
             f.interactor = f.registered(TWGenericDualSliderInteractor<std::int64_t>::make(f.host, viewModel, kLower, kUpper,
                                                                                         percentFormatter()));
             f.viewModel = viewModel;
             f.setUp();
             f.window->setRoot(pad(viewModel));
         }},
        {"a step from assistive technologies",
         [](PadFixture& f) {
             // Outside a drag each step would be an edit of its own. Here the steps arrive while
             // the drag's edit is open and must not start another.
             for (const auto& element : t::accessibilityTree(f.window->root())) ui::increment(*f.window, element);
         }},
    };
    for (const auto& c : cases) {
        PadFixture f;
        // The target is fixed before the interference, which may replace the node that the
        // position is computed from.
        const auto to = at(*f.window, 80, 20);
        t::mouseDown(*f.window, at(*f.window, 50, 50));
        t::moveMouse(*f.window, at(*f.window, 60, 40));
        c.meanwhile(f);
        t::moveMouse(*f.window, to);
        t::mouseUp(*f.window, to);
        const auto calls = f.host->calls();
        // Counts are compared instead of a full call list, since the writes differ from case to
        // case. What has to hold in each is one start, one end and no write outside them.
        EXPECT_EQ(count(calls, "startEditing"), 1u) << c.name;
        EXPECT_EQ(count(calls, "endEditing"), 1u) << c.name;
        EXPECT_EQ(writesOutsideEdits(calls), Calls{}) << c.name;
    }
}

} // namespace
