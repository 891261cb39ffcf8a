/*
 * Puts small views in a host and checks the accessibility elements read from them: what each says,
 * how they nest and which actions and adjustments reach the view behind them. Many tests are
 * tables of a name, a view and an expected text, which expectDumps compares with the dump of a new
 * host. Tests that need more than the text shows, such as frames, nodes or the effect of an
 * adjustment, call buildAccessibilityTree and read the elements directly. Where a tree is built
 * that way, its host is made first and stays in scope while the elements are used.
 */
#include "ui/AccessibilityTree.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

// The dump is compared as a whole, so an element too many fails a row just as a wrong label does.
// The name only tells the rows apart in a failure message.
struct TreeCase {
    std::string name;
    ui::View view;
    // One line per element, each ended by a newline, with children indented two spaces under their
    // parent. A view that yields no element gives an empty string, as the row "hidden wins"
    // expects.
    std::string dump;
};

// Failures are reported with EXPECT, so a wrong row does not keep the later rows from being
// checked.
void expectDumps(const std::vector<TreeCase>& cases) {
    for (const auto& c : cases) {
        ui::ViewHost host(c.view, {400, 300});
        EXPECT_EQ(t::dumpAccessibilityTree(host), c.dump) << c.name;
    }
}

// A constant binding is enough where a control is only read. True is printed as "on" in the value
// of a toggle.
ui::Binding<bool> on() { return ui::Binding<bool>::constant(true); }
// 0.25 has an exact binary form, so the expected text "0.25" does not depend on rounding.
ui::Binding<double> quarter() { return ui::Binding<double>::constant(0.25); }
// Fills the place of an action in views that are never activated here. Tests that check an action
// runs record it through CombinedSliderProbe instead.
void nothing() {}
// Having this handler attached is what makes an element adjustable in the dump; the circle
// labelled "Knob" prints "adjustable" although the handler does nothing.
void adjustNothing(ui::AccessibilityAdjustmentDirection) {}

// A missing part is left out of the line, while an empty value is still printed: the unlabelled
// slider shows no label, but the empty text field shows value="". The traits a control brings
// itself are not listed either, so plain text prints no isStaticText and only the added isHeader
// appears.
TEST(AccessibilityTree, ControlsSayWhatTheyAreAndWhatTheyHold) {
    // The picker joins its title and the chosen row into "Type, Two" and gives the tag, 2, as its
    // value. Disabling the stack around a toggle marks the toggle itself, and named actions keep
    // the order in which they were attached.
    expectDumps({
        {"text", ui::Text("Swing"), "text \"Swing\"\n"},
        {"header", ui::Text("Details").accessibilityAddTraits(ui::AccessibilityTraits::isHeader), "text \"Details\" traits(isHeader)\n"},
        {"button labelled by its content", ui::Button(nothing, ui::HStack({ui::Image::system("lock"), ui::Text("Lock")})),
         "button \"Lock\"\n"},
        {"image", ui::Image::system("lock.fill"), "image\n"},
        {"toggle", ui::Toggle("Follow", on()), "toggle \"Follow\" value=\"on\"\n"},
        {"slider", ui::Slider(quarter(), {0, 1}), "slider value=\"0.25\"\n"},
        {"picker", ui::Picker("Type", ui::Binding<int>::constant(2), ui::Text("Two").tag(2)),
         "picker \"Type, Two\" value=\"2\"\n"},
        {"text field named by its prompt", ui::TextField("Steps", ui::Binding<std::string>::constant("12")),
         "textField \"Steps\" value=\"12\"\n"},
        {"text field labelled", ui::TextField("Steps", ui::Binding<std::string>::constant("")).accessibilityLabel("Step count"),
         "textField \"Step count\" value=\"\"\n"},
        {"own settings over the control's", ui::Slider(quarter(), {0, 1}).accessibilityLabel("Swing").accessibilityValue("25%"),
         "slider \"Swing\" value=\"25%\"\n"},
        {"disabled", ui::VStack({ui::Toggle("Lock", on())}).disabled(), "toggle \"Lock\" value=\"on\" disabled\n"},
        {"hint", ui::Button("Go", nothing).accessibilityHint("Starts the pattern"), "button \"Go\" hint=\"Starts the pattern\"\n"},
        {"named actions", ui::Text("Swing").accessibilityAction("Reset Value", nothing).accessibilityAction("Lock", nothing),
         "text \"Swing\" actions(\"Reset Value\", \"Lock\")\n"},
        {"adjustable", ui::Circle().accessibilityLabel("Knob").accessibilityAdjustableAction(adjustNothing),
         "group \"Knob\" adjustable\n"},
        {"activation point", ui::Button("Go", nothing).accessibilityActivationPoint(ui::UnitPoint::topLeading()),
         "button \"Go\" activationPoint(0, 0)\n"},
    });
}

TEST(AccessibilityTree, OwnTraitsAddToAndRemoveFromWhatTheControlBrings) {
    const struct {
        std::string name;
        ui::View view;
        // The whole set expected, not just the change: the "added" row needs isStaticText from the
        // text as well as isHeader from the modifier.
        ui::AccessibilityTraits traits;
    } cases[] = {
        {"added", ui::Text("a").accessibilityAddTraits(ui::AccessibilityTraits::isHeader),
         ui::AccessibilityTraits::isStaticText | ui::AccessibilityTraits::isHeader},
        {"removed", ui::Button("Go", nothing).accessibilityRemoveTraits(ui::AccessibilityTraits::isButton), ui::AccessibilityTraits::none},
        {"removed, then added", ui::Button("Go", nothing)
                                    .accessibilityRemoveTraits(ui::AccessibilityTraits::isButton)
                                    .accessibilityAddTraits(ui::AccessibilityTraits::isButton),
         ui::AccessibilityTraits::isButton},
        {"removed from a representation", ui::Rectangle()
                                              .accessibilityRepresentation(ui::Text("a"))
                                              .accessibilityRemoveTraits(ui::AccessibilityTraits::isStaticText),
         ui::AccessibilityTraits::none},
    };
    for (const auto& c : cases) {
        ui::ViewHost host(c.view, {100, 100});
        const auto tree = ui::buildAccessibilityTree(host);
        // Stops the test here if the count is wrong, because tree[0] below would read past the end
        // of an empty tree.
        ASSERT_EQ(tree.size(), 1u) << c.name;
        EXPECT_EQ(tree[0].properties.traits, c.traits) << c.name;
    }
}

// Combining joins the child labels with a comma, skips the empty text and takes over the toggle's
// value, giving "Lock, Pads" with value "on". Containing keeps the children one level down; the
// plain inner stack adds no level, so "a" and "b" are siblings. Ignoring drops the children, so
// only the label set on the stack itself is left to speak.
TEST(AccessibilityTree, ElementsCombineContainOrIgnoreTheirChildren) {
    expectDumps({
        {"plain stacks add nothing", ui::VStack({ui::HStack({ui::Text("a")}), ui::Text("b")}), "text \"a\"\ntext \"b\"\n"},
        {"combine speaks labels and values", ui::HStack({ui::Text("Lock"), ui::Toggle("Pads", on()), ui::Text("")})
                                                  .accessibilityElement(ui::AccessibilityChildBehavior::combine),
         "group \"Lock, Pads\" value=\"on\"\n"},
        {"combine, own label wins", ui::HStack({ui::Text("a"), ui::Text("b")})
                                        .accessibilityElement(ui::AccessibilityChildBehavior::combine)
                                        .accessibilityLabel("Both"),
         "group \"Both\"\n"},
        {"contain groups", ui::VStack({ui::Text("a"), ui::VStack({ui::Text("b")})})
                               .accessibilityElement(ui::AccessibilityChildBehavior::contain)
                               .accessibilityLabel("Panel"),
         "group \"Panel\"\n  text \"a\"\n  text \"b\"\n"},
        {"contain on a control makes a group of it", ui::Button("Go", nothing).accessibilityElement(ui::AccessibilityChildBehavior::contain),
         "group\n  text \"Go\"\n"},
        {"ignore silences", ui::VStack({ui::Text("a"), ui::Button("b", nothing)})
                                .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
                                .accessibilityLabel("Knob"),
         "group \"Knob\"\n"},
        {"a labelled stack groups", ui::VStack({ui::Text("a")}).accessibilityLabel("Panel"), "group \"Panel\"\n  text \"a\"\n"},
    });
}

// Hiding covers everything below the view: the button disappears although only the stack around it
// is hidden. On the same view the later setting replaces the earlier one, so
// accessibilityHidden(false) brings the text back.
TEST(AccessibilityTree, HiddenViewsAndTheirSubtreesAreLeftOut) {
    expectDumps({
        {"accessibility hidden", ui::VStack({ui::Text("a"), ui::Text("b").accessibilityHidden()}), "text \"a\"\n"},
        {"hidden", ui::VStack({ui::Text("a").hidden(), ui::Text("b")}), "text \"b\"\n"},
        {"hidden ancestor", ui::VStack({ui::VStack({ui::Button("Go", nothing)}).accessibilityHidden(), ui::Text("b")}), "text \"b\"\n"},
        {"shown again by a later modifier", ui::Text("a").accessibilityHidden().accessibilityHidden(false), "text \"a\"\n"},
    });
}

TEST(AccessibilityTree, ARepresentationStandsInForTheContent) {
    // Shared by two rows that differ only in the label, which shows that the label alone brings in
    // the group.
    auto two = ui::VStack({ui::Text("low"), ui::Text("high")});
    expectDumps({
        {"one element takes the view's settings on top", ui::Rectangle()
                                                             .accessibilityRepresentation(ui::Slider(quarter(), {0, 1}))
                                                             .accessibilityLabel("Complexity")
                                                             .accessibilityIdentifier("complexitySlider")
                                                             .accessibilityAction("Reset Value", nothing),
         "slider \"Complexity\" value=\"0.25\" id=\"complexitySlider\" actions(\"Reset Value\")\n"},
        {"the content is not read", ui::VStack({ui::Text("drawn")}).accessibilityRepresentation(ui::Text("read")), "text \"read\"\n"},
        {"several elements in a labelled group", ui::Rectangle().accessibilityRepresentation(two).accessibilityLabel("Range"),
         "group \"Range\"\n  text \"low\"\n  text \"high\"\n"},
        {"several elements, nothing of its own", ui::Rectangle().accessibilityRepresentation(two), "text \"low\"\ntext \"high\"\n"},
        {"a disabled view's representation", ui::Rectangle().accessibilityRepresentation(ui::Slider(quarter(), {0, 1})).disabled(),
         "slider value=\"0.25\" disabled\n"},
        {"hidden wins", ui::Rectangle().accessibilityRepresentation(ui::Text("read")).accessibilityHidden(), ""},
    });
}

TEST(AccessibilityTree, ARepresentationTakesTheFrameOfTheViewItStandsFor) {
    // A picker chooses the size of its label, here none; as a stand-in it still covers the view.
    auto drawn = ui::Rectangle().frame(120, 24);
    // The host is larger than the rectangle, so a frame taken from the host by mistake would not
    // pass as 120 by 24.
    ui::ViewHost host(ui::VStack({std::move(drawn).accessibilityRepresentation(
                          ui::Picker("", ui::Binding<int>::constant(0), ui::Text("row").tag(ui::AnyEquatable(0))))}),
                      {400, 100});
    const auto tree = ui::buildAccessibilityTree(host);
    ASSERT_EQ(tree.size(), 1u);
    // The frame is optional and is dereferenced below, so it has to be present before the test
    // goes on.
    ASSERT_TRUE(tree[0].frame);
    const auto shape = t::findByType<ui::Shape>(host);
    ASSERT_TRUE(shape);
    EXPECT_EQ(*tree[0].frame, shape->frame());
    // Checks the size against fixed numbers as well; otherwise an element and a shape that were
    // wrong in the same way would agree.
    EXPECT_EQ(tree[0].frame->size, (ui::Size{120, 24}));
}

TEST(AccessibilityTree, ElementsKnowTheirNodeAndWhatTheyTake) {
    ui::ViewHost host(ui::VStack({ui::Button("Go", nothing), ui::Text("Plain"), ui::Toggle("Lock", on()),
                                  ui::Rectangle().accessibilityRepresentation(ui::Slider(quarter(), {0, 1})).accessibilityLabel("Swing")}),
                      {400, 300});
    const auto tree = ui::buildAccessibilityTree(host);
    // The elements come in the order of the stack: button, text, toggle, then the slider standing
    // in for the rectangle. The indexes below rely on this order and on the count.
    ASSERT_EQ(tree.size(), 4u);
    EXPECT_EQ(tree[0].node, t::findByType<ui::Button>(host));
    EXPECT_TRUE(tree[0].isActivatable);
    EXPECT_FALSE(tree[1].isActivatable);
    EXPECT_TRUE(tree[2].isActivatable);
    // Being activatable and being adjustable are separate: the toggle takes activation only, and
    // the plain text above does not.
    EXPECT_FALSE(tree[2].isAdjustable);
    // The represented slider: its node is the slider, and the rectangle holding it is one of its sources.
    EXPECT_EQ(tree[3].node, t::findByType<ui::Slider>(host));
    ASSERT_EQ(tree[3].sources.size(), 2u);
    EXPECT_EQ(tree[3].sources[1].get(), tree[3].node->parent());
    EXPECT_TRUE(tree[3].isAdjustable);
    // The inspector finds an element from the node, from above it or from a view it took in.
    EXPECT_EQ(t::accessibilityElement(host, tree[3].sources[1])->node, tree[3].node);
    // The root lies above all four elements, and the search from there gives the first in tree
    // order, the button.
    EXPECT_EQ(t::accessibilityElement(host, host.root())->node, tree[0].node);
    // The text "Go" is no element of its own, because the button took it in as its label; starting
    // from it leads to the button.
    EXPECT_EQ(t::accessibilityElement(host, t::findByText(host, "Go"))->node, tree[0].node);
    EXPECT_FALSE(t::accessibilityElement(host, nullptr));
}

TEST(AccessibilityTree, ActivationLandsAtItsPointInTheFrameOnceThereIsOne) {
    // Filled in by hand without a host, since the location is worked out from the element's frame
    // and activation point.
    ui::AccessibilityElement element;
    EXPECT_EQ(ui::activationLocation(element), std::nullopt) << "no frame before layout";
    element.frame = ui::Rect{{10, 20}, {100, 50}};
    // With no activation point set, the centre is used: 10 + 100 / 2 = 60 and 20 + 50 / 2 = 45.
    EXPECT_EQ(ui::activationLocation(element), (ui::Point{60, 45}));
    element.activationPoint = ui::UnitPoint::topLeading();
    // The point is a fraction of the size added to the origin. The top leading corner is (0, 0),
    // which leaves the origin (10, 20).
    EXPECT_EQ(ui::activationLocation(element), (ui::Point{10, 20}));
}

// ---- Identifier parameters

// Sets its identifier inside; callers add parameters from outside.
struct IdentifiedButton {
    std::string identifier;
    ui::View body(ui::Context&) const { return ui::Button("Go", nothing).accessibilityIdentifier(identifier); }
};

// Its body makes exactly one element, labelled "Speed, Normal", with a parameter but no
// identifier, so an identifier set from outside can land on that same element beside the
// parameter.
struct CombinedRow {
    ui::View body(ui::Context&) const {
        return ui::HStack({ui::Text("Speed"), ui::Text("Normal")})
            .accessibilityElement(ui::AccessibilityChildBehavior::combine)
            .accessibilityIdentifierParameter("value", "Normal");
    }
};
// Its body makes two elements with no container around them, so a setting from outside has no
// single element to go to.
struct TwoTexts {
    ui::View body(ui::Context&) const { return ui::Group({ui::Text("a"), ui::Text("b")}); }
};

// An outer identifier never replaces one set inside the body: "outer" goes on a group and the
// button keeps "inner". A stack given directly is not treated like a composite; even with a single
// child it becomes a group that carries the identifier.
TEST(AccessibilityTree, WhatIsSetOnACompositeGoesToTheOneElementItsBodyMakes) {
    expectDumps({
        {"one element", ui::View(CombinedRow{}).accessibilityIdentifier("speedMenu").accessibilityHint("Tempo"),
         "group \"Speed, Normal\" hint=\"Tempo\" id=\"speedMenu\" params(value: \"Normal\")\n"},
        {"several elements stay grouped", ui::View(TwoTexts{}).accessibilityIdentifier("pair"),
         "group id=\"pair\"\n  text \"a\"\n  text \"b\"\n"},
        {"an element with an identifier of its own keeps it", ui::View(IdentifiedButton{"inner"}).accessibilityIdentifier("outer"),
         "group id=\"outer\"\n  button \"Go\" id=\"inner\"\n"},
        {"a stack is an element of its own", ui::View(ui::VStack({ui::Text("a")})).accessibilityIdentifier("stack"),
         "group id=\"stack\"\n  text \"a\"\n"},
    });
}

// A parameter moves down to the nearest identified views and stops there, so "page" reaches
// "outer" but not "inner" beneath it. With no identified view below, it stays where it was set,
// and a stack of several views becomes a group to hold it.
TEST(AccessibilityTreeParameters, ParametersAboveBelongToTheNearestIdentifiedViews) {
    // When a name is set twice the outer value wins but the entry keeps its place: "own" becomes
    // "wrapper" and still comes before "unit". New names are added after the inner ones, so "step"
    // precedes "value" in the last row.
    expectDumps({
        {"around an identified view", ui::View(IdentifiedButton{"menu"}).accessibilityIdentifierParameter("isOn", "true"),
         "button \"Go\" id=\"menu\" params(isOn: \"true\")\n"},
        {"alone on a view, its own", ui::Text("loose").accessibilityIdentifierParameter("value", "1"),
         "text \"loose\" params(value: \"1\")\n"},
        {"alone around views, a group", ui::VStack({ui::Text("a"), ui::Text("b")}).accessibilityIdentifierParameter("page", "2"),
         "group params(page: \"2\")\n  text \"a\"\n  text \"b\"\n"},
        {"not past another identified view",
         ui::VStack({ui::VStack({ui::View(IdentifiedButton{"inner"})})
                         .accessibilityElement(ui::AccessibilityChildBehavior::contain)
                         .accessibilityIdentifier("outer")})
             .accessibilityIdentifierParameter("page", "2"),
         "group id=\"outer\" params(page: \"2\")\n  button \"Go\" id=\"inner\"\n"},
        {"the outer setting wins",
         ui::View(ui::View(IdentifiedButton{"menu"}).accessibilityIdentifierParameter("value", "inner"))
             .accessibilityIdentifierParameter("value", "outer"),
         "button \"Go\" id=\"menu\" params(value: \"outer\")\n"},
        {"into a representation",
         ui::VStack({ui::Rectangle().accessibilityRepresentation(ui::Slider(quarter(), {0, 1}).accessibilityIdentifier("slider"))})
             .accessibilityIdentifierParameter("value", "25"),
         "slider value=\"0.25\" id=\"slider\" params(value: \"25\")\n"},
        {"the representing view's own, under a wrapper's",
         ui::VStack({ui::Rectangle()
                         .accessibilityRepresentation(ui::Slider(quarter(), {0, 1}).accessibilityIdentifier("slider"))
                         .accessibilityIdentifierParameter("value", "own")
                         .accessibilityIdentifierParameter("unit", "%")})
             .accessibilityIdentifierParameter("value", "wrapper"),
         "slider value=\"0.25\" id=\"slider\" params(value: \"wrapper\", unit: \"%\")\n"},
        {"the representing view's identifier takes the wrapper's",
         ui::VStack({ui::Rectangle()
                         .accessibilityRepresentation(ui::Slider(quarter(), {0, 1}).accessibilityIdentifierParameter("step", "1"))
                         .accessibilityIdentifier("knob")})
             .accessibilityIdentifierParameter("value", "25"),
         "slider value=\"0.25\" id=\"knob\" params(step: \"1\", value: \"25\")\n"},
    });
}

// Identifier parameters can be read from an element of a built tree or straight from a node with
// accessibilityProperties. Both readings have to settle inherited and overridden values alike.
TEST(AccessibilityTreeParameters, TheNodeReadingAgreesWithTheTree) {
    auto rows = ui::VStack({ui::Button("A", nothing).accessibilityIdentifier("first"),
                            ui::VStack({ui::Button("B", nothing).accessibilityIdentifier("inner")})
                                .accessibilityElement(ui::AccessibilityChildBehavior::contain)
                                .accessibilityIdentifier("second")})
                    .accessibilityIdentifierParameter("section", "tone")
                    .accessibilityIdentifierParameter("page", "1");
    // Sets "page" again further out than the inner stack's "1", so both readings must handle an
    // override as well as plain inheritance.
    ui::ViewHost host(ui::VStack({rows}).accessibilityLabel("Tone").accessibilityIdentifierParameter("page", "2"), {200, 200});
    // Points into the tree built below, so the entries are good only while that tree is alive and
    // unchanged.
    std::vector<const ui::AccessibilityElement*> identified;
    // Held in a std::function so that the lambda can call itself by name for the children.
    std::function<void(const std::vector<ui::AccessibilityElement>&)> gather = [&](const auto& elements) {
        for (const auto& element : elements) {
            if (element.properties.identifier) identified.push_back(&element);
            gather(element.children);
        }
    };
    const auto tree = ui::buildAccessibilityTree(host);
    gather(tree);
    // These are "first", "second" and "inner". The outermost stack has a label but no identifier,
    // so it is not gathered.
    ASSERT_EQ(identified.size(), 3u);
    for (const auto* element : identified) {
        SCOPED_TRACE(*element->properties.identifier);
        EXPECT_EQ(element->properties.identifierParameters, ui::accessibilityProperties(*element->node).identifierParameters);
    }
    // "section" comes from the inner stack alone, while the outer "page" of "2" replaces the inner
    // "1". The order of entries is compared too.
    const std::vector<ui::IdentifierParameterText> nearest{{"section", "tone"}, {"page", "2"}};
    EXPECT_EQ(ui::accessibilityProperties(*t::findByIdentifier(host, "first")).identifierParameters, nearest);
    // The view "second" lies between and has an identifier of its own, so it takes the parameters
    // and none get through to "inner".
    EXPECT_TRUE(ui::accessibilityProperties(*t::findByIdentifier(host, "inner")).identifierParameters.empty());
}

} // namespace

namespace {

// A value a combined slider writes to, and the names of the actions it ran.
struct CombinedSliderProbe {
    // Shared, so that the test can read through the probe what the slider's callbacks wrote to
    // their own copies of the pointer.
    std::shared_ptr<double> value = std::make_shared<double>(0.5);
    std::shared_ptr<std::vector<std::string>> ran = std::make_shared<std::vector<std::string>>();

    ui::View slider(const std::string& action) const {
        // The lambdas capture these local copies rather than the probe itself, so the view does
        // not depend on how long the probe lives.
        auto v = value;
        auto r = ran;
        return ui::View(ui::Slider(ui::Binding<double>([v] { return *v; }, [v](double x) { *v = x; }), {0, 1}))
            .accessibilityAction(action, [r, action] { r->push_back(action); });
    }
};

// The slider is the only adjustable child, so the combined element can pass an adjustment on to it
// without doubt about the target. The named action is taken over as well and stays callable by its
// name.
TEST(AccessibilityTree, ACombiningElementOffersTheNamedActionsAndTheOneAdjustmentItTookIn) {
    CombinedSliderProbe probe;
    ui::ViewHost host(ui::VStack({ui::Text("Level"), probe.slider("Reset Value")})
                          .accessibilityElement(ui::AccessibilityChildBehavior::combine),
                      {200, 100});
    const auto tree = ui::buildAccessibilityTree(host);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_TRUE(tree.front().isAdjustable);
    ASSERT_EQ(tree.front().properties.actions.size(), 1u);
    EXPECT_EQ(tree.front().properties.actions.front().name, "Reset Value");
    EXPECT_TRUE(ui::increment(host, tree.front()));
    // One increment moves the value from its starting 0.5 to 0.6. The comparison allows a tiny
    // rounding difference, as 0.6 has no exact binary form.
    EXPECT_DOUBLE_EQ(*probe.value, 0.6);
    EXPECT_TRUE(ui::performAccessibilityAction(host, tree.front(), "Reset Value"));
    // Comparing the whole list shows that the action ran exactly once and that the increment
    // before it did not trigger it.
    EXPECT_EQ(*probe.ran, (std::vector<std::string>{"Reset Value"}));
}

// With two adjustable children it would be unclear which one to move, so the combined element
// offers no adjustment. Named actions have no such conflict, because the name picks the child.
TEST(AccessibilityTree, ACombiningElementOfTwoAdjustableChildrenAdjustsNeither) {
    // Each probe has its own value and its own list, which shows which slider a call reached.
    CombinedSliderProbe low, high;
    ui::ViewHost host(ui::HStack({low.slider("Low"), high.slider("High")}).accessibilityElement(ui::AccessibilityChildBehavior::combine),
                      {200, 100});
    const auto tree = ui::buildAccessibilityTree(host);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_FALSE(tree.front().isAdjustable);
    // The refusal is reported as false, and the two checks below make sure that neither value was
    // written before it.
    EXPECT_FALSE(ui::increment(host, tree.front()));
    EXPECT_EQ(*low.value, 0.5);
    EXPECT_EQ(*high.value, 0.5);
    EXPECT_TRUE(ui::performAccessibilityAction(host, tree.front(), "High"));
    EXPECT_EQ(*high.ran, (std::vector<std::string>{"High"}));
    // Asking for "High" must not run the other child's action too.
    EXPECT_TRUE(low.ran->empty());
}

} // namespace
