// The XY pad driven by the pointer and by assistive technologies: where a press puts the handle,
// how each axis's edit is framed, what it shows and says.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "ui/ui.hpp"
#include "vistaform/XYPad.hpp"
#include "vistaform/XYPadColors.hpp"

namespace {

using namespace ZRVistaformControls;
namespace t = ui::testing;
using Events = std::vector<std::string>;

// The stored pair of values behind the pad, with one log for both axes, so the order of x and y
// events can be compared.
struct Point2 : rx::ObservableObject {
    std::int64_t x = 50;
    std::int64_t y = 50;
    Events events;
    // Logs, then stores, then announces. The announcement comes last so that a body rebuilt
    // because of it reads the new value.
    void write(const char* name, std::int64_t& value, std::int64_t written) {
        events.push_back(std::string(name) + "=" + std::to_string(written));
        value = written;
        sendObjectDidChange();
    }
};

// The point may be left null when a test fills in this struct, because the fixture sets it before
// hosting. Hosted directly, it needs a real one, since body() dereferences it through its
// bindings.
struct Pad {
    std::shared_ptr<Point2> point;
    std::int64_t minimum = 0;
    std::int64_t maximum = 100;
    std::int64_t step = 1;
    std::string xLabel = "Melody";
    std::string xString = "";
    ui::View body(ui::Context& ctx) const {
        // Ties the body to the change signal Point2::write sends, so the pad is shown again with
        // the values just written.
        ctx.observe(point);
        auto p = point;
        // The returned closure keeps the point alive through its shared pointer. The axis name is
        // kept as a bare pointer, which is fine for the string literals passed below, as they live
        // as long as the program.
        auto edit = [p](const char* axis) {
            return [p, axis](bool began) { p->events.push_back(std::string(began ? "begin " : "end ") + axis); };
        };
        return XYPad<std::int64_t>(
            {.value = ui::Binding<std::int64_t>([p] { return p->x; }, [p](std::int64_t v) { p->write("x", p->x, v); }),
             .defaultValue = 0, .bounds = {minimum, maximum}, .step = step, .valueString = xString, .label = xLabel,
             .shortLabel = "X", .onEditingChanged = edit("x")},
            {.value = ui::Binding<std::int64_t>([p] { return p->y; }, [p](std::int64_t v) { p->write("y", p->y, v); }),
             .defaultValue = 0, .bounds = {minimum, maximum}, .step = step, .valueString = "", .label = "Octave",
             .shortLabel = "Y", .onEditingChanged = edit("y")});
    }
};

// The field: the view that takes the drag, between the labels.
ui::NodePtr fieldOf(const ui::ViewHost& host) {
    // The field is recognised by its drag gesture, so this relies on that modifier being on no
    // node that comes earlier in the tree.
    return t::find(host.root(), [](const ui::Node& node) { return node.modifier<ui::DragGestureModifier>() != nullptr; });
}

// Where the handle's centre lies for x and y at the medium size (a 14-point handle kept 2 clear
// of the edges), in the field's own coordinates and in the window's.
ui::Point local(const ui::ViewHost& host, double x, double y) {
    const auto size = fieldOf(host)->frame().size;
    // 9 is the clear 2 points plus half of the 14-point handle, and 18 is that for both sides. In
    // a field 118 wide, x = 50 gives 9 + 50 = 59. The y term is taken from the height because
    // values grow upwards while coordinates grow downwards. Dividing by 100 assumes the range
    // 0...100, and values outside it give points beyond the ends.
    return {9 + (size.width - 18) * x / 100, size.height - (9 + (size.height - 18) * y / 100)};
}
ui::Point at(const ui::ViewHost& host, double x, double y) {
    const auto origin = fieldOf(host)->frame().origin;
    const auto point = local(host, x, y);
    return {origin.x + point.x, origin.y + point.y};
}

// Frames the pad at 100 by 100 in a window of the same size and keeps one point across show(), so
// a new pad continues with the stored values and the same log.
struct XYPadFixture {
    explicit XYPadFixture(Pad pad = {}) {
        pad.point = point;
        host = std::make_unique<ui::ViewHost>(ui::View(pad).frame(100, 100, ui::Alignment::topLeading()), ui::Size{100, 100});
    }
    void show(Pad pad) {
        pad.point = point;
        host->setRoot(ui::View(pad).frame(100, 100, ui::Alignment::topLeading()));
    }
    std::shared_ptr<Point2> point = std::make_shared<Point2>();
    std::unique_ptr<ui::ViewHost> host;
};

TEST(XYPad, APressPutsTheHandleUnderThePointerAndTheDragFramesBothAxes) {
    struct Case {
        const char* name;
        ui::Point from, to; // in values, x and y
        Events expected;
    };
    // The point starts at 50, 50. A press there opens both edits but writes nothing, while the
    // press at 10, 20 writes both axes at once, before any move. In that case x then stays at 10,
    // so only y is written again. Positions past the edges are held to 0 or 100.
    const Case cases[] = {
        {"right and up", {50, 50}, {70, 80}, {"begin x", "begin y", "x=70", "y=80", "end x", "end y"}},
        {"jump then move", {10, 20}, {10, 30}, {"begin x", "begin y", "x=10", "y=20", "y=30", "end x", "end y"}},
        {"past the bottom left", {50, 50}, {-60, -300}, {"begin x", "begin y", "x=0", "y=0", "end x", "end y"}},
        {"past the top right", {50, 50}, {300, 400}, {"begin x", "begin y", "x=100", "y=100", "end x", "end y"}},
    };
    for (const auto& c : cases) {
        XYPadFixture f;
        t::dragFrom(*f.host, at(*f.host, c.from.x, c.from.y), at(*f.host, c.to.x, c.to.y), 1);
        EXPECT_EQ(f.point->events, c.expected) << c.name;
    }
}

TEST(XYPad, EachAxisSnapsToItsStepAndAnEmptyRangeHoldsOnlyItsMinimum) {
    // On steps of 25, x = 60 is nearest to 50, its current value, and is not written; y = 90 is
    // nearest to 100.
    XYPadFixture f(Pad{.point = nullptr, .minimum = 0, .maximum = 100, .step = 25});
    t::dragFrom(*f.host, at(*f.host, 50, 50), at(*f.host, 60, 90), 1);
    EXPECT_EQ(f.point->events, (Events{"begin x", "begin y", "y=100", "end x", "end y"}));

    // The reversed bounds leave only 40. The press moves both axes there from 50, and the rest of
    // the drag means 40 again and writes nothing.
    XYPadFixture empty(Pad{.point = nullptr, .minimum = 40, .maximum = 10});
    t::dragFrom(*empty.host, at(*empty.host, 90, 10), at(*empty.host, 20, 80), 1);
    EXPECT_EQ(empty.point->events, (Events{"begin x", "begin y", "x=40", "y=40", "end x", "end y"}));
}

TEST(XYPad, ASecondPressWhileOneDragsIsIgnoredAndACutDragEndsOnce) {
    XYPadFixture f;
    // The drags below are aimed straight at this node, so they take the field's own coordinates
    // from local(), not the window's from at().
    auto gestureNode = fieldOf(*f.host);
    ASSERT_TRUE(gestureNode);
    {
        t::Drag first(*f.host, gestureNode, local(*f.host, 50, 50));
        // Had this press been accepted, it would have written x=0 and y=0. Its end must not close
        // the edit the first drag still holds.
        t::Drag second(*f.host, gestureNode, local(*f.host, 0, 0));
        second.end();
        first.moveTo(local(*f.host, 60, 50));
        // Takes the pad away in the middle of the first drag, which is never ended by the test.
        // The pad has to close both edits itself, and the drag leaving its scope afterwards must
        // not add a second end.
        f.host->setRoot(ui::Text("gone"));
    }
    EXPECT_EQ(f.point->events, (Events{"begin x", "begin y", "x=60", "end x", "end y"}));
}

// Keeps only the adjustable elements, in tree order; the tests rely on x coming before y.
std::vector<ui::AccessibilityElement> axisElements(const ui::ViewHost& host) {
    std::vector<ui::AccessibilityElement> found;
    for (const auto& element : t::accessibilityTree(host.root())) {
        if (element.isAdjustable) found.push_back(element);
    }
    return found;
}

TEST(XYPad, EachAxisIsAnAdjustableElementSteppingAsAWholeEdit) {
    // The stored x is 50 while its text says "40 %", which shows that a given text is spoken as it
    // stands. The text for y is empty, so its number is spoken.
    XYPadFixture f(Pad{.point = nullptr, .minimum = 0, .maximum = 100, .step = 1, .xLabel = "Melody", .xString = "40 %"});
    const auto axes = axisElements(*f.host);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].properties.label, "Melody");
    EXPECT_EQ(axes[0].properties.value, "40 %");
    EXPECT_EQ(axes[1].properties.label, "Octave");
    EXPECT_EQ(axes[1].properties.value, "50");
    EXPECT_EQ(t::accessibilityTree(f.host->root()).size(), 2u) << "the drawn labels are not spoken again";

    ui::increment(*f.host, axes[0]);
    // The elements are collected again because the first adjustment has changed the pad they were
    // read from.
    ui::decrement(*f.host, axisElements(*f.host)[1]);
    EXPECT_EQ(f.point->events, (Events{"begin x", "x=51", "end x", "begin y", "y=49", "end y"}));

    f.point->events.clear();
    // Assigned directly, past write(), so nothing is logged or announced; show() then hosts a new
    // pad that reads these values.
    f.point->x = 100;
    f.point->y = 0;
    f.show(Pad{});
    ui::increment(*f.host, axisElements(*f.host)[0]);
    ui::decrement(*f.host, axisElements(*f.host)[1]);
    EXPECT_EQ(f.point->events, Events{}) << "nothing at the ends";
}

TEST(XYPad, TheLabelsShortenWhereTheyDoNotFitAndCarryTheirValueTexts) {
    XYPadFixture f(Pad{.point = nullptr, .minimum = 0, .maximum = 100, .step = 1, .xLabel = "Melody", .xString = "12"});
    // A value text is joined to the label with a space. The y axis has none, so its label stands
    // alone with no trailing space.
    EXPECT_TRUE(t::findByText(*f.host, "Melody 12"));
    EXPECT_TRUE(t::findByText(*f.host, "Octave"));
    // The long label cannot fit across the 100-point pad, so the short label "X" takes its place.
    f.show(Pad{.point = nullptr, .minimum = 0, .maximum = 100, .step = 1, .xLabel = "A label far too long for the pad"});
    EXPECT_TRUE(t::findByText(*f.host, "X"));
}

TEST(XYPad, DrawsFromItsColoursWithAHandleSizedByTheStyle) {
    // Each part gets a colour of its own, so a mix-up between them shows in the comparisons below.
    struct Colors final : XYPadColors {
        ui::Color background() const override { return ui::Color::rgb(0.1, 0.2, 0.3); }
        ui::Color handle() const override { return ui::Color::rgb(1, 1, 0); }
        ui::Color label() const override { return ui::Color::rgb(0, 1, 1); }
        ui::Color shadow() const override { return ui::Color::rgb(0, 0, 0, 0.5); }
    };
    struct Case {
        XYPadSize size;
        double diameter;
    };
    for (const auto& c : {Case{XYPadSize::small, 10}, Case{XYPadSize::medium, 14}, Case{XYPadSize::large, 18}}) {
        auto point = std::make_shared<Point2>();
        ui::ViewHost host(ui::View(Pad{point})
                              .modifier(xyPadStyle(DefaultXYPadStyle(c.size, ScaleableFont::system(11, ui::FontWeight::regular))))
                              .modifier(xyPadColors(Colors{}))
                              .frame(100, 100),
                          {100, 100});
        std::vector<std::string> fills;
        ui::NodePtr handle;
        for (const auto& node : t::findAllByType<ui::ShapeView>(host)) {
            const auto* shape = node->as<ui::ShapeView>();
            // Shapes without a fill are left out, so the list holds only the field's background
            // and the handle, in drawing order.
            if (shape->fill) fills.push_back(shape->fill->description());
            if (shape->shape.kind() == ui::Shape::Kind::circle) handle = node;
        }
        // Comparing descriptions covers the shadows as well as the colours: an inner one on the
        // field and a dropped one under the handle.
        EXPECT_EQ(fills, (std::vector<std::string>{ui::Paint(Colors{}.background()).innerShadow(Colors{}.shadow(), 2).description(),
                                                   ui::Paint(Colors{}.handle()).dropShadow(Colors{}.shadow(), 2, 0, 1).description()}));
        ASSERT_TRUE(handle);
        EXPECT_EQ(handle->frame().size, (ui::Size{c.diameter, c.diameter})) << nameOf(c.size);
        // The value 50 lies in the middle of the field.
        const auto field = fieldOf(host)->frame();
        // Half the diameter added to the frame's origin gives the handle's centre. With the same
        // margin on both sides, the middle value falls on the field's middle at every handle size.
        EXPECT_DOUBLE_EQ(handle->frame().origin.x + c.diameter / 2, field.origin.x + field.size.width / 2);
        EXPECT_DOUBLE_EQ(handle->frame().origin.y + c.diameter / 2, field.origin.y + field.size.height / 2);
        // The labels stand outside the field: y above, x below.
        EXPECT_LE(t::findByText(host, "Octave")->frame().origin.y + t::findByText(host, "Octave")->frame().size.height, field.origin.y);
        EXPECT_GE(t::findByText(host, "Melody")->frame().origin.y, field.origin.y + field.size.height);
        const auto label = t::findByText(host, "Octave");
        ASSERT_TRUE(label);
        // The label colour is read from the text node's environment, as the pad hands it down as a
        // foreground style.
        const auto foreground = label->environment().get<ui::ForegroundStyleKey>();
        ASSERT_TRUE(foreground);
        EXPECT_EQ(*foreground, ui::Paint(Colors{}.label()));
    }
}

} // namespace
