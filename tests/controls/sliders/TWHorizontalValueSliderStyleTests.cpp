// The editor's flat horizontal value slider: its fixed height, where the bar handle stands for a
// value, and what a press, a drag and a reset send through the slider.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/sliders/TWHorizontalValueSliderStyle.hpp"
#include "controls/sliders/TWSliderPieces.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/PointerModifiers.hpp"
#include "vistaform/ValueSlider.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;
using Log = std::vector<std::string>;

// Stands in for a model: the slider's binding and its editing callback share one recorder through
// captured shared pointers, so values and editing reports land in a single log in the order they
// happen, and the recorder lives as long as the view does.
struct Recorder {
    double value = 0;
    Log log;
};

// A 0...100 slider in the style; writes are stored at once and logged with the editing reports.
ui::View styledSlider(const std::shared_ptr<Recorder>& r, double defaultValue = 40) {
    return ui::View(vf::ValueSlider(ui::Binding<double>([r] { return r->value; },
                                                        [r](double v) {
                                                            // Stored before it is logged, so the getter returns
                                                            // the new value from then on and the handle can
                                                            // follow the drag.
                                                            r->value = v;
                                                            r->log.push_back("set " + vf::sliderValueText(v));
                                                        }),
                                    "", {0, 100}, 0, std::nullopt, 0, defaultValue,
                                    [r](bool editing) { r->log.push_back(editing ? "begin" : "end"); }))
        .modifier(vf::valueSliderStyle(std::make_shared<TWHorizontalValueSliderStyle>()));
}

TEST(TWHorizontalValueSliderStyle, IsExactly30PointsHighWhateverHeightItIsOffered) {
    for (const double offered : {10.0, 30.0, 200.0}) {
        auto r = std::make_shared<Recorder>();
        // The stack inside a fixed frame is what hands the slider the height under test. 10 is too
        // little and 200 too much, and the track must come out at 30 for both.
        ui::ViewHost host(ui::View(ui::VStack({styledSlider(r)})).frame(300, offered), {300, 400});
        const auto track = t::findByType<TWSliderTrack>(host);
        ASSERT_TRUE(track);
        EXPECT_EQ(track->frame().size, (ui::Size{300, 30})) << offered;
    }
}

// The leading edge is the value's share of the range times 200, so 50 gives 100. Values outside
// the range are held at the ends: -10 stands at 0 and 250 at 200. Vertically, 2 + 26 leaves
// another 2 points below the bar within the height of 30.
TEST(TWHorizontalValueSliderStyle, TheBarHandleIs4By26Points2BelowTheTopAndTravelsTheWidthLeftBesideIt) {
    struct Case {
        double value, leading;
    };
    // 204 wide: 200 points beside the 4-point handle.
    for (const auto& c : {Case{0, 0}, Case{50, 100}, Case{100, 200}, Case{-10, 0}, Case{250, 200}}) {
        auto r = std::make_shared<Recorder>();
        r->value = c.value;
        ui::ViewHost host(styledSlider(r), {204, 30});
        const auto handle = t::findByType<TWSliderHandle>(host);
        ASSERT_TRUE(handle);
        const auto bar = t::findByType<ui::ShapeView>(handle);
        EXPECT_EQ(bar->contentFrame(), (ui::Rect{{c.leading, 2}, {4, 26}})) << c.value;
        EXPECT_EQ(t::findByType<TWSliderTrack>(host)->as<TWSliderTrack>()->cornerRadius, 3);
        EXPECT_EQ(handle->as<TWSliderHandle>()->cornerRadius, 2);
    }
}

TEST(TWHorizontalValueSliderStyle, APressOnTheTrackAwayFromTheHandleDragsFromThere) {
    auto r = std::make_shared<Recorder>();
    ui::ViewHost host(styledSlider(r), {204, 30});
    // The handle stands at 0; the press lands three quarters along, near the bottom edge.
    t::dragFrom(host, {152, 28}, {102, 5});
    EXPECT_EQ(r->log.front(), "begin");
    // The first write is the pressed point itself, so the bar jumps there instead of being dragged
    // from 0. Writes between this one and the last are left open.
    EXPECT_EQ(r->log[1], "set 75");
    EXPECT_EQ(r->log.back(), "end");
    EXPECT_EQ(r->value, 50);
}

TEST(TWHorizontalValueSliderStyle, AResetIsBeginTheDefaultEndAlsoAtTheDefault) {
    for (const double start : {80.0, 40.0}) {
        auto r = std::make_shared<Recorder>();
        r->value = start;
        ui::ViewHost host(styledSlider(r, 40), {204, 30});
        // A press at 20 would stand for (20 - 2) / 2 = 9, yet the exact log has no such write: the
        // double click gives the default alone, also when the value is 40 already.
        t::click(host, {20, 15}, 2);
        EXPECT_EQ(r->log, (Log{"begin", "set 40", "end"})) << start;
    }
}

TEST(TWHorizontalValueSliderStyle, TakesTheFirstClickAndAPressAnywhereInItsRectangleBeforeItsGestures) {
    auto r = std::make_shared<Recorder>();
    ui::ViewHost host(styledSlider(r), {204, 30});
    // The node is found by its drag gesture rather than by its type, so the test holds whichever
    // container carries the modifiers.
    const auto stack = t::find(host.root(), [](const ui::Node& node) { return node.modifier<ui::DragGestureModifier>() != nullptr; });
    ASSERT_TRUE(stack);
    std::vector<std::string> names;
    for (const auto& modifier : stack->modifiers()) names.emplace_back(modifier.name());
    // The order matters as well as the presence: the content shape comes before the gestures so
    // that they respond across the whole rectangle, including places where nothing is drawn.
    EXPECT_EQ(names, (std::vector<std::string>{"acceptsFirstMouse", "contentShape", "dragGesture", "onTapGesture"}))
        << "the drag, then the reset's double click";
    EXPECT_EQ(stack->modifier<ui::DragGestureModifier>()->mask, ui::GestureMask::all);
}

} // namespace
