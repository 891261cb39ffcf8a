/*
 * Hosts toggles in a ViewHost and reads their look back from the laid-out nodes: the check box's
 * fill and mark, the switch's track and knob, the bare label in a menu. A test builds a view,
 * finds its parts with the t:: finders, and compares their frames, shapes or images with the
 * toggle's state. Where clicks matter they go through the same host, and PlainToggle receives the
 * writes through a binding that refers back to it, so the model is declared before the host and
 * outlives it.
 */
#include <gtest/gtest.h>

#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

// The binding captures `this`, so a PlainToggle must stay where it is while a host uses it. A copy
// would hold its own state, while bindings made earlier kept writing to the original.
struct PlainToggle {
    bool isOn = false;
    // Counts setter calls, since two clicks leave `isOn` where it started and the state alone
    // could not show that both arrived.
    int writes = 0;
    ui::Binding<bool> binding() {
        return ui::Binding<bool>([this] { return isOn; }, [this](bool value) {
            isOn = value;
            ++writes;
        });
    }
};

// The pointers are borrowed from the nodes and hold only while the tree keeps them. Callers rely
// on the order found: index 0 is the filled shape of a check box, and index 1 the outline of an
// unchecked one.
std::vector<const ui::ShapeView*> shapesBelow(const ui::NodePtr& node) {
    std::vector<const ui::ShapeView*> found;
    for (const auto& shape : t::findAll(node, [](const ui::Node& n) { return n.as<ui::ShapeView>() != nullptr; })) {
        found.push_back(shape->as<ui::ShapeView>());
    }
    return found;
}

TEST(PlatformToggleLook, ACheckBoxStandsBeforeTheLabelFilledWithTheTintWhenOn) {
    const struct {
        const char* name;
        std::shared_ptr<const ui::ToggleStyle> style; // null: the platform's default
    } styles[] = {{"default", nullptr}, {"check box", std::make_shared<const ui::CheckboxToggleStyle>()}};
    for (const auto& style : styles) {
        for (bool on : {false, true}) {
            PlainToggle model{on};
            ui::View toggle = ui::View(ui::Toggle("Brushes", model.binding())).tint(ui::Color::blue());
            // Without a style to test, the modifier is left off altogether, so the platform's own
            // choice has to pass the same checks as the explicit check box.
            if (style.style) toggle = toggle.toggleStyle(style.style);
            ui::ViewHost host(toggle, {300, 100});
            const auto body = t::findByType<ui::CheckboxToggleBody>(host);
            ASSERT_TRUE(body) << style.name;
            const auto label = t::findByText(host, "Brushes");
            const auto box = t::find(body, [](const ui::Node& n) { return n.as<ui::ZStack>() != nullptr; });
            ASSERT_TRUE(box);
            EXPECT_EQ(box->frame().size, (ui::Size{14, 14}));
            // 14 is the box's width, so this compares the box's right edge with the label's left
            // edge and asks for a gap between them.
            EXPECT_LT(box->frame().origin.x + 14, label->frame().origin.x) << style.name;
            const auto shapes = shapesBelow(box);
            ASSERT_FALSE(shapes.empty());
            // Comparing with `on` checks both states in one line: the tint must be there when on,
            // and when off a missing fill or another colour both pass.
            EXPECT_EQ(shapes[0]->fill && *shapes[0]->fill->color() == ui::Color::blue(), on) << style.name << on;
            const bool marked = t::find(box, [](const ui::Node& n) {
                                    const auto* image = n.as<ui::Image>();
                                    return image && image->imageName() == "checkmark";
                                }) != nullptr;
            EXPECT_EQ(marked, on) << style.name << on;
            // The box and the label both take the click.
            ASSERT_TRUE(t::click(host, t::centre(box)));
            ASSERT_TRUE(t::click(host, t::centre(label)));
            // The model is new in each round, so two clicks mean exactly two writes; a click
            // handled twice, or one that missed, changes the count.
            EXPECT_EQ(model.writes, 2) << style.name;
        }
    }
}

// Check boxes look alike and may share their drawing; one tinted otherwise still shows its own tint.
TEST(PlatformToggleLook, EachCheckBoxTakesItsOwnTint) {
    // Red returns after blue, so a shared drawing that kept the first tint fails at index 1, and
    // one that kept the latest fails at index 0.
    const ui::Color tints[] = {ui::Color::red(), ui::Color::blue(), ui::Color::red()};
    std::vector<ui::View> toggles;
    for (const auto& tint : tints) toggles.push_back(ui::View(ui::Toggle("Swing", ui::Binding<bool>::constant(true))).tint(tint));
    toggles.push_back(ui::Toggle("Off", ui::Binding<bool>::constant(false)));
    ui::ViewHost host(ui::VStack(std::move(toggles)), {300, 200});
    const auto bodies = t::findAll(host.root(), [](const ui::Node& n) { return n.as<ui::CheckboxToggleBody>() != nullptr; });
    ASSERT_EQ(bodies.size(), 4u);
    for (std::size_t index = 0; index < 3; ++index) {
        const auto shapes = shapesBelow(bodies[index]);
        ASSERT_FALSE(shapes.empty());
        // Both the fill and its colour are asserted before the next line dereferences them.
        ASSERT_TRUE(shapes[0]->fill && shapes[0]->fill->color());
        EXPECT_EQ(*shapes[0]->fill->color(), tints[index]) << index;
    }
    const auto off = shapesBelow(bodies[3]);
    ASSERT_EQ(off.size(), 2u);
    EXPECT_TRUE(off[1]->stroke) << "an unchecked box is outlined";
}

TEST(PlatformToggleLook, InAMenuTheDefaultToggleIsItsLabelAlone) {
    PlainToggle model{true};
    ui::ViewHost host(ui::Menu("More", ui::Toggle("S-Curve", model.binding())), {300, 200});
    const auto menu = t::findByType<ui::Menu>(host);
    // The entries exist only while the menu is open, so opening comes before asking for them.
    ASSERT_TRUE(t::openMenu(host, menu));
    const auto entries = t::menuEntries(host, menu);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_FALSE(t::findByType<ui::ZStack>(entries[0])) << "no check box: the menu marks it";
    EXPECT_TRUE(t::findByText(entries[0], "S-Curve"));
}

TEST(PlatformToggleLook, ASwitchFollowsItsLabelWithTheKnobAtTheEndOfItsState) {
    for (bool on : {false, true}) {
        PlainToggle model{on};
        ui::ViewHost host(ui::View(ui::Toggle("Lock Swing", model.binding())).toggleStyle(std::make_shared<const ui::SwitchToggleStyle>()),
                          {300, 100});
        const auto body = t::findByType<ui::SwitchToggleBody>(host);
        ASSERT_TRUE(body);
        const auto track = t::find(body, [](const ui::Node& n) { return n.as<ui::ZStack>() != nullptr; });
        ASSERT_TRUE(track);
        EXPECT_EQ(track->frame().size, (ui::Size{26, 15}));
        EXPECT_GT(track->frame().origin.x, t::findByText(host, "Lock Swing")->frame().origin.x);
        const auto knob = t::find(track, [](const ui::Node& n) {
            const auto* shape = n.as<ui::ShapeView>();
            return shape && shape->shape.kind() == ui::Shape::Kind::circle;
        });
        ASSERT_TRUE(knob);
        const double knobCentre = knob->frame().origin.x + knob->frame().size.width / 2;
        // 13 is half the track's width of 26. The knob's centre must lie right of it when on, and
        // at or left of it when off.
        const double trackCentre = track->frame().origin.x + 13;
        EXPECT_EQ(knobCentre > trackCentre, on);
        ASSERT_TRUE(t::click(host, t::centre(track)));
        EXPECT_EQ(model.isOn, !on);
    }
}

TEST(PlatformToggleLook, InAFormASwitchEndsItsRowButNotInWhatTheFormPresents) {
    PlainToggle model;
    PlainToggle inPopover;
    bool presented = false;
    const auto switchStyle = std::make_shared<const ui::SwitchToggleStyle>();
    // The content is built when the popover is presented, not here, so what it captures by
    // reference must outlive the host. The frame of 200 is wider than label and switch need: a
    // switch pushed to the row's end would stand clearly away from its label.
    auto popoverSwitch = [&] {
        return ui::View(ui::Toggle("Swing Lock", inPopover.binding())).toggleStyle(switchStyle).frame(200, 40);
    };
    ui::ViewHost host(ui::View(ui::Form(ui::Section(ui::View(ui::Toggle("Chords", model.binding())).toggleStyle(switchStyle)
                                                        .popover(ui::Binding<bool>([&] { return presented; },
                                                                                   [&](bool value) { presented = value; }),
                                                                 popoverSwitch))))
                          .frame(320, 200),
                      {400, 400});
    const auto trackOf = [](const ui::NodePtr& toggle) {
        return t::find(t::findByType<ui::SwitchToggleBody>(toggle), [](const ui::Node& n) { return n.as<ui::ZStack>() != nullptr; });
    };
    const auto rowToggle = t::findByType<ui::Toggle>(t::findByType<ui::Form>(host));
    const auto form = t::findByType<ui::Form>(host)->frame();
    const auto track = trackOf(rowToggle)->frame();
    // Right edge against right edge: the track ends one inset short of the form, as the label
    // starts one inset in.
    EXPECT_DOUBLE_EQ(track.origin.x + track.size.width, form.origin.x + form.size.width - ui::Form::horizontalInset);
    EXPECT_DOUBLE_EQ(t::findByText(rowToggle, "Chords")->frame().origin.x, form.origin.x + ui::Form::horizontalInset);
    ASSERT_TRUE(t::click(host, t::centre(trackOf(rowToggle))));
    EXPECT_TRUE(model.isOn);

    // `presented` is a plain variable that tells nobody it changed, so the toggle carrying the
    // popover is marked by hand before the update.
    presented = true;
    t::findByType<ui::Toggle>(host)->setNeedsUpdate();
    host.update();
    ASSERT_EQ(host.presentations().size(), 1u);
    // Searched within the presentation's content, because a search from the host finds the row's
    // toggle first.
    const auto presentedToggle = t::findByType<ui::Toggle>(host.presentations()[0].content);
    const auto label = t::findByText(presentedToggle, "Swing Lock")->frame();
    EXPECT_DOUBLE_EQ(trackOf(presentedToggle)->frame().origin.x, label.origin.x + label.size.width + 6) << "beside its label";
}

TEST(PlatformToggleLook, HiddenLabelsLeaveTheIndicatorAlone) {
    PlainToggle model;
    ui::ViewHost host(ui::View(ui::Toggle("Brushes", model.binding())).labelsHidden(), {300, 100});
    // A hidden label stays in the tree: it is made transparent and sized to nothing, which leaves
    // the toggle the 14 by 14 of its box, and its text still names the toggle for accessibility.
    const auto label = t::findByText(host, "Brushes");
    ASSERT_TRUE(label);
    EXPECT_EQ(t::modifier<ui::Opacity>(label)->value, 0) << "not drawn";
    EXPECT_EQ(label->frame().size, (ui::Size{0, 0})) << "and in no place";
    EXPECT_EQ(t::findByType<ui::Toggle>(host)->frame().size, (ui::Size{14, 14}));
    EXPECT_EQ(t::accessibilityElement(host, t::findByType<ui::Toggle>(host))->properties.label, "Brushes") << "still spoken";
}

} // namespace
