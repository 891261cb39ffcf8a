/*
 * Checks the helpers that tests use to look into a hosted view tree and to act on it: dumps of the
 * node and accessibility trees, searches, value readers and simulated input. A test builds a view,
 * hosts it in a ViewHost and calls the helpers on the host or one of its nodes. Input tests
 * compare the helper's boolean result with what the view's callbacks wrote to a log, counter or
 * shared value, so the report and the effect must agree. Dumps are compared as whole strings, so a
 * change in wording, order, defaults or nesting fails here.
 */
#include "ui/testing/Inspector.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

// A composite with many accessibility modifiers, shared by the dump, search and input tests.
// Changing its body or the order of its modifiers changes the expected strings in several of them.
struct Knob {
    std::string title;
    ui::View body(ui::Context&) const {
        // Ignoring the children removes the circle and the text from the accessibility tree, so
        // the title has to be given again as the label. The tree dump prints the modifiers in the
        // order they are applied here.
        return ui::VStack(ui::alignment::hCenter, 2.0, {ui::Circle().fill(ui::Color::named("TWEditorControlKnob")), ui::Text(title)})
            .accessibilityElement(ui::AccessibilityChildBehavior::ignore)
            .accessibilityLabel(title)
            .accessibilityValue("50%")
            .accessibilityAction("Reset Value", [] {})
            .accessibilityIdentifier("swingKnob")
            .accessibilityIdentifierParameter("value", "50")
            .helpIdentifier("BDE_92_SwingKnob");
    }
};

TEST(InspectorDump, TreeIsOneIndentedLinePerNodeWithAttributesAndModifiers) {
    // Covers an explicit alignment and spacing, a nested composite, and a hidden view that has a
    // background.
    ui::ViewHost host(ui::VStack(ui::alignment::leading, 8.0,
                                 {ui::Text("Title").font(ui::Font::headline()),
                                  ui::HStack({ui::Spacer(4), Knob{"Swing"}}).padding(ui::Edges::horizontal, 12),
                                  ui::Text("hidden").background(ui::Color::clear()).hidden()}),
                      {400, 300});
    // Modifiers stay on the line of the node they were applied to, while a background becomes a
    // child marked with its slot in brackets. The composite gets its own line with its body one
    // level deeper. An HStack with no spacing given prints none, and hidden views are still
    // listed.
    EXPECT_EQ(t::dumpTree(host),
              "VStack alignment: leading, spacing: 8\n"
              "  Text \"Title\" .font(headline)\n"
              "  HStack alignment: center .padding(horizontal: 12)\n"
              "    Spacer minLength: 4\n"
              "    Knob\n"
              "      VStack alignment: center, spacing: 2 .accessibilityElement(ignore) .accessibilityLabel(\"Swing\") "
              ".accessibilityValue(\"50%\") .accessibilityAction(\"Reset Value\") .accessibilityIdentifier(\"swingKnob\") "
              ".accessibilityIdentifierParameter(value: \"50\") .helpIdentifier(\"BDE_92_SwingKnob\")\n"
              "        ShapeView circle fill named(\"TWEditorControlKnob\")\n"
              "        Text \"Swing\"\n"
              "  Text \"hidden\" .background(clear) .hidden\n"
              "    [background] Color clear\n");
}

// Unlike the tree dump, this one leaves out what assistive technology would not meet: the hidden
// text, the accessibility-hidden text and the plain outer stack, whose children move up to the top
// level.
TEST(InspectorDump, AccessibilityTreeCombinesContainsIgnoresAndHides) {
    auto on = ui::Binding<bool>::constant(true);
    ui::ViewHost host(
        ui::VStack({
            ui::Text("Details").accessibilityAddTraits(ui::AccessibilityTraits::isHeader),
            ui::HStack({ui::Text("Feel"), ui::Text("Push")}).accessibilityElement(ui::AccessibilityChildBehavior::combine),
            ui::VStack({Knob{"Swing"}, ui::Toggle("Lock", on).disabled()})
                .accessibilityElement(ui::AccessibilityChildBehavior::contain)
                .accessibilityLabel("Details Panel"),
            ui::Text("secret").accessibilityHidden(),
            ui::Text("ghost").hidden(),
            ui::Rectangle()
                .accessibilityRepresentation(ui::Slider(ui::Binding<double>::constant(0.25), {0, 1}))
                .accessibilityIdentifier("complexitySlider"),
        }),
        {400, 300});
    // Combining joins the texts into a single label, "Feel, Push", and drops the children.
    // Containing keeps them, indented below the group. The rectangle is reported as the slider
    // that represents it, yet it carries the identifier that was set on the outside.
    EXPECT_EQ(t::dumpAccessibilityTree(host),
              "text \"Details\" traits(isHeader)\n"
              "group \"Feel, Push\"\n"
              "group \"Details Panel\"\n"
              "  group \"Swing\" value=\"50%\" id=\"swingKnob\" params(value: \"50\") help=\"BDE_92_SwingKnob\" actions(\"Reset Value\")\n"
              "  toggle \"Lock\" value=\"on\" disabled\n"
              "slider value=\"0.25\" id=\"complexitySlider\"\n");
}

TEST(InspectorFind, ByIdentifierTextTypeAndHelpIdentifier) {
    // Two knobs share one identifier and differ in title, which separates the searches that return
    // everything from those that return a single match.
    ui::ViewHost host(ui::VStack({Knob{"Swing"}, Knob{"Feel"}}), {400, 300});
    EXPECT_EQ(t::findAllByIdentifier(host.root(), "swingKnob").size(), 2u);
    EXPECT_TRUE(t::findByText(host, "Feel"));
    // A text must match as a whole; a prefix finds nothing.
    EXPECT_FALSE(t::findByText(host, "Fee"));
    EXPECT_EQ(t::findAllByType<Knob>(host).size(), 2u);
    // With two matches, the single search returns the first in tree order.
    EXPECT_EQ(t::findByType<Knob>(host)->as<Knob>()->title, "Swing");
    EXPECT_TRUE(t::findByHelpIdentifier(host.root(), "BDE_92_SwingKnob"));
    EXPECT_FALSE(t::findByIdentifier(host, "missing"));
}

TEST(InspectorInput, TapReachesTheButtonOnlyWhenItTakesInput) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        ui::View (*wrap)(ui::View);
        bool reaches;
    };
    const Case cases[] = {
        {"plain", [](ui::View v) { return v; }, true},
        {"disabled", [](ui::View v) { return v.disabled(); }, false},
        {"disabledAncestor", [](ui::View v) { return ui::View(ui::VStack({v})).disabled(); }, false},
        {"noHitTesting", [](ui::View v) { return ui::View(ui::VStack({v})).allowsHitTesting(false); }, false},
        {"hidden", [](ui::View v) { return v.hidden(); }, false},
    };
    for (const auto& c : cases) {
        // Starts from zero for each case, and is declared before the host because the button's
        // action refers to it.
        int taps = 0;
        ui::ViewHost host(c.wrap(ui::Button("Go", [&taps] { ++taps; })), {100, 100});
        // The return value and the counter are checked separately: a refused tap must report false
        // and must also leave the action unrun.
        EXPECT_EQ(t::tap(host, t::findByText(host, "Go")), c.reaches) << c.name;
        EXPECT_EQ(taps, c.reaches ? 1 : 0) << c.name;
    }
}

TEST(InspectorInput, TapPrefersTheNodeThenItsSubtreeThenItsAncestors) {
    std::vector<std::string> log;
    ui::ViewHost host(ui::VStack({ui::Text("outer").onTapGesture([&log] { log.push_back("outer"); }),
                                  ui::HStack({ui::Text("inner")}).onTapGesture(2, [&log] { log.push_back("row"); })})
                          .onTapGesture([&log] { log.push_back("stack"); }),
                      {100, 100});
    // The stack has a gesture of its own, so it wins over the tappable text inside it.
    t::tap(host, host.root());
    t::tap(host, t::findByType<ui::HStack>(host), 2);
    // The inner text has no gesture, so the double tap climbs to the row, which wants two clicks.
    t::tap(host, t::findByText(host, "inner"), 2);
    // A single tap does not satisfy the row's double-tap gesture, so it passes the row by and ends
    // at the stack.
    t::tap(host, t::findByText(host, "inner"));
    EXPECT_FALSE(t::tap(host, t::findByText(host, "outer"), 3)) << "no gesture takes three clicks";
    EXPECT_EQ(log, (std::vector<std::string>{"stack", "row", "row", "stack"}));
}

TEST(InspectorInput, PickChoosesOnlyOfferedRowsOfTheSelectionsType) {
    auto selection = std::make_shared<int>(1);
    // Reads and writes go through the shared integer, so the test can see whether a pick really
    // changed the selection.
    ui::Binding<int> binding([selection] { return *selection; }, [selection](int value) { *selection = value; });
    ui::ViewHost host(ui::Picker("Type", binding,
                                 ui::ForEach(std::vector<int>{1, 2, 3}, [](int v) { return v; },
                                             [](int v) { return ui::Text("Row " + std::to_string(v)).tag(v); })),
                      {100, 100});
    EXPECT_TRUE(t::pick(host, host.root(), 3));
    EXPECT_EQ(*selection, 3);
    EXPECT_FALSE(t::pick(host, host.root(), 4)) << "no such row";
    // The string "2" looks like an offered row, but the tags are integers, and a tag matches only
    // when the type agrees too.
    EXPECT_FALSE(t::pick(host, host.root(), std::string("2"))) << "a tag of another type";
    // Still 3: the two refused picks wrote nothing.
    EXPECT_EQ(*selection, 3);
}

TEST(InspectorInput, SlideIsOneClampedEditAndTypeWritesAndSubmits) {
    std::vector<std::string> log;
    // Both bindings read a constant and log their writes, so the log shows how many writes were
    // made, with which values and in what order.
    ui::Binding<double> value([] { return 0.0; }, [&log](double v) { log.push_back("set " + ui::describe(v)); });
    ui::Binding<std::string> text([] { return std::string(); }, [&log](std::string v) { log.push_back("text " + v); });
    ui::ViewHost host(ui::VStack({ui::Slider(value, {0, 10}, [&log](bool editing) { log.push_back(editing ? "begin" : "end"); }),
                                  ui::TextField("Amount", text, [&log] { log.push_back("submit"); })}),
                      {100, 100});
    // 12 lies beyond the range 0 to 10, so 10 is written. The write comes once, between the begin
    // and end of editing, as in a single drag.
    EXPECT_TRUE(t::slide(host, host.root(), 12));
    // The text arrives as one write rather than one per character, and the last argument asks for
    // a submit after it.
    EXPECT_TRUE(t::type(host, host.root(), "42", true));
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "set 10", "end", "text 42", "submit"}));
}

TEST(InspectorInput, ToggleActionHoverAndFocus) {
    auto on = std::make_shared<bool>(false);
    std::vector<std::string> log;
    ui::Binding<bool> isOn([on] { return *on; }, [on](bool v) { *on = v; });
    ui::Binding<bool> focus([] { return false; }, [&log](bool v) { log.push_back(v ? "focused" : "unfocused"); });
    ui::ViewHost host(ui::VStack({ui::Toggle("Lock", isOn),
                                  Knob{"Swing"},
                                  ui::Text("hover").onHover([&log](bool inside) { log.push_back(inside ? "in" : "out"); }),
                                  ui::Text("focus").accessibilityFocused(focus)}),
                      {100, 100});
    // The helper is given the root and finds the toggle below it.
    EXPECT_TRUE(t::toggle(host, host.root()));
    EXPECT_TRUE(*on);
    // The action sits on the stack inside the knob's body, not on the composite, so the node is
    // searched for by its having any action.
    EXPECT_TRUE(t::performAccessibilityAction(host, t::find(host.root(), [](const ui::Node& n) {
        return !n.accessibility().actions.empty();
    }), "Reset Value"));
    // Actions are not looked for below the given node: the root has none of its own, so the call
    // fails although the knob under it offers this one. Hover and focus, in the calls that follow,
    // do reach a descendant from the root.
    EXPECT_FALSE(t::performAccessibilityAction(host, host.root(), "Reset Value"));
    EXPECT_TRUE(t::hover(host, host.root(), true));
    EXPECT_TRUE(t::hover(host, host.root(), false));
    EXPECT_TRUE(t::setAccessibilityFocus(host, host.root(), true));
    // The three entries are the two hover changes and the focus. The toggle and the knob's action
    // do not write to this log.
    EXPECT_EQ(log, (std::vector<std::string>{"in", "out", "focused"}));
}

TEST(InspectorInput, ADisabledViewOffersNoAccessibilityAction) {
    int resets = 0;
    auto knob = [&resets](bool disabled) {
        // The disabling is applied outside the action, so the test also shows that it takes effect
        // on a modifier set before it.
        return ui::View(ui::Text("Swing").accessibilityAction("Reset Value", [&resets] { ++resets; })).disabled(disabled);
    };
    for (bool disabled : {true, false}) {
        ui::ViewHost host(knob(disabled), {100, 100});
        EXPECT_EQ(t::performAccessibilityAction(host, host.root(), "Reset Value"), !disabled);
    }
    // The loop tries the action once disabled and once enabled, and only the enabled try may
    // count.
    EXPECT_EQ(resets, 1);
}

TEST(InspectorRead, CanvasRecordsWhatItsRendererDrew) {
    ui::Canvas canvas([](ui::GraphicsContext& context, ui::Size size) {
        ui::Path grid;
        // Uses the size handed to the renderer, so the recorded path reveals which size that was:
        // a width of 200 gives "L 200 0".
        grid.addLines({{0, 0}, {size.width, 0}});
        ui::StrokeStyle dashed{1};
        dashed.dash = {1, 2};
        dashed.dashPhase = 1;
        context.stroke(grid, ui::Color::named("BandlingDisplayGrid"), dashed);
        context.fill(grid, ui::Color::white().opacity(0.05));
    });
    // The frame is smaller than the window, so the recording must show 200 by 80 and not 400 by
    // 300. The display scale reaches the canvas through the environment.
    ui::ViewHost host(ui::View(canvas).frame(200, 80), {400, 300}, ui::EnvironmentValues{}.with<ui::DisplayScaleKey>(2));
    const auto* recording = host.root()->resolved<ui::CanvasRecording>();
    // Stops the test here, since the checks below dereference the recording. The count of commands
    // is asserted for the same reason, before they are indexed.
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(recording->size, (ui::Size{200, 80}));
    EXPECT_EQ(recording->displayScale, 2);
    ASSERT_EQ(recording->commands.size(), 2u);
    // Commands are kept in drawing order: the dashed stroke first, then the fill.
    EXPECT_EQ(recording->commands[0].path.description(), "M 0 0 L 200 0");
    EXPECT_EQ(recording->commands[0].strokeStyle.dash, (std::vector<double>{1, 2}));
    EXPECT_EQ(recording->commands[1].kind, ui::DrawCommand::Kind::fill);
}

} // namespace

namespace {

TEST(InspectorDump, EveryPrimitiveShowsItsSlotsAndAttributes) {
    // Constant bindings give the dump fixed values to print and ignore any writes.
    auto on = ui::Binding<bool>::constant(false);
    auto text = ui::Binding<std::string>::constant("12");
    auto selection = ui::Binding<std::string>::constant("b");
    ui::ViewHost host(
        ui::NavigationStack(
            ui::Form(ui::Group({
                ui::Section(ui::VStack({ui::Toggle("Keep", on), ui::TextField("Steps", text)}), ui::View(ui::Text("Head")),
                            ui::View(ui::Text("Foot"))),
                ui::Section("Menus", ui::Menu("More", ui::Group({ui::Button("Copy", {}), ui::Divider(),
                                                                 ui::Button("Reset", {}, ui::ButtonRole::destructive)}))),
                ui::Picker("Type", selection, ui::Text("B").tag("b")),
                ui::LabeledContent("Rate", ui::Text("1/4")),
                ui::Label("Follow", "checkmark"),
                ui::Grid(ui::Alignment::leading(), 4.0, 6.0,
                         {ui::GridRow(ui::alignment::top, {ui::Image::named("Icon_e_kick2").resizable().renderingMode(
                                                               ui::ImageRenderingMode::template_),
                                                           ui::LinearGradient({ui::Color::white(), ui::Color::black()},
                                                                              ui::UnitPoint::top(), ui::UnitPoint::bottom())}),
                          ui::Divider()}),
                ui::ScrollView(ui::Axes::vertical, true, ui::ZStack(ui::Alignment::top(), {ui::Capsule().stroke(ui::Color::gray(0.5), 1)})),
            }))),
        {400, 300});
    // Named slots such as header, footer, label and background are marked in brackets. A header
    // given as a string becomes a text, and the section styles it like one given as a view. The
    // menu prints its label but not its items, whereas the picker prints its rows with their tags.
    // Toggle, LabeledContent and Label expand into the views they are built from, so a change to
    // the checkbox's sizes or colors shows up here. Gray 0.5 prints as #808080, since half of 255
    // rounds to 128.
    EXPECT_EQ(t::dumpTree(host),
              "NavigationStack\n"
              "  Form\n"
              "    Group\n"
              "      Section\n"
              "        [header] Text \"Head\" .font(footnote) .foregroundColor(secondary)\n"
              "        VStack alignment: center\n"
              "          Toggle isOn: false\n"
              "            ui::CheckboxToggleBody\n"
              "              HStack alignment: center, spacing: 6\n"
              "                ZStack alignment: center .frame(width: 14, height: 14)\n"
              "                  ShapeView roundedRectangle(3, continuous) fill #FFFFFF opacity 0.08\n"
              "                  ShapeView roundedRectangle(3, continuous) strokeBorder #FFFFFF opacity 0.35 width 1\n"
              "                Text \"Keep\"\n"
              "          TextField \"Steps\", text: \"12\"\n"
              "        [footer] Text \"Foot\" .font(footnote) .foregroundColor(secondary)\n"
              "      Section\n"
              "        [header] Text \"Menus\" .font(footnote) .foregroundColor(secondary)\n"
              "        Menu\n"
              "          [label] Text \"More\"\n"
              "      Picker selection: \"b\"\n"
              "        [label] Text \"Type\"\n"
              "        Text \"B\" .tag(\"b\")\n"
              "      LabeledContent\n"
              "        HStack alignment: center\n"
              "          Text \"Rate\"\n"
              "          Spacer\n"
              "          Text \"1/4\"\n"
              "      Label\n"
              "        HStack alignment: center\n"
              "          Image systemName: \"checkmark\"\n"
              "          Text \"Follow\"\n"
              "      Grid alignment: leading/center, horizontalSpacing: 4, verticalSpacing: 6\n"
              "        GridRow alignment: top\n"
              "          Image named: \"Icon_e_kick2\", resizable, template\n"
              "          LinearGradient gradient(#FFFFFF @0, #000000 @1)\n"
              "        Divider\n"
              "      ScrollView vertical\n"
              "        ZStack alignment: center/top\n"
              "          ShapeView capsule stroke #808080 width 1\n");
}

TEST(InspectorRead, TextSizeIsClampedToTheAllowedRangeAndScalesMetrics) {
    // Turns the type size found in the environment into text, so the test can read the scaled
    // metric back from the screen.
    struct SizeReader {
        ui::View body(ui::Context& ctx) const {
            const auto size = ctx.environment<ui::DynamicTypeSizeKey>();
            return ui::Text(ui::describe(ui::ScaledMetric{13}.value(size)));
        }
    };
    // The environment asks for a size above the allowed range, so the reader should get the upper
    // bound, medium.
    ui::ViewHost host(ui::View(SizeReader{}).dynamicTypeSize(ui::DynamicTypeSize::xSmall, ui::DynamicTypeSize::medium), {100, 100},
                      ui::EnvironmentValues{}.with<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::xxxLarge));
    // At medium the factor is 16/17, so 13 becomes about 12.24. Without the clamp the result would
    // be larger than 13.
    EXPECT_EQ(t::text(host.root()), ui::describe(13.0 * 16 / 17));
    // The lower bound itself is allowed and passes through unchanged: 13 * 14 / 17 is about 10.71.
    host.setEnvironment(ui::EnvironmentValues{}.with<ui::DynamicTypeSizeKey>(ui::DynamicTypeSize::xSmall));
    EXPECT_EQ(t::text(host.root()), ui::describe(13.0 * 14 / 17));
    // With neither a range nor a size in the environment, the default size applies and the metric
    // keeps its base value of 13.
    host.setRoot(SizeReader{});
    host.setEnvironment(ui::EnvironmentValues{});
    EXPECT_EQ(t::text(host.root()), std::string("13"));
}

} // namespace

namespace {

// Sets its identifier inside; callers add parameters from outside.
struct IdentifiedControl {
    ui::View body(ui::Context&) const { return ui::Button("Go", {}).accessibilityIdentifier("playerMenu"); }
};

TEST(InspectorRead, ParametersAroundAnIdentifiedViewBelongToItsIdentifier) {
    // The parameter is set on the composite, while the identifier is on the button in its body.
    // The loose text has a parameter but no identifier anywhere.
    ui::ViewHost host(ui::VStack({ui::View(IdentifiedControl{}).accessibilityIdentifierParameter("isOn", "true"),
                                  ui::Text("loose").accessibilityIdentifierParameter("value", "1")}),
                      {100, 100});
    // The search returns the identified view, and the parameter set outside it can be read from
    // there.
    EXPECT_EQ(t::identifierParameter(t::findByIdentifier(host, "playerMenu"), "isOn"), "true");
    // The button's line carries the parameter from around it. Without an identifier to attach to,
    // a parameter stays on the element it was set on.
    EXPECT_EQ(t::dumpAccessibilityTree(host),
              "button \"Go\" id=\"playerMenu\" params(isOn: \"true\")\n"
              "text \"loose\" params(value: \"1\")\n");
}

TEST(InspectorRead, ParametersAroundSeveralIdentifiedViewsDescribeEachNearestOne) {
    // Two identified rows in a wrapper, one of them holding an identified view of its own.
    auto rows = ui::VStack({ui::Button("A", {}).accessibilityIdentifier("first"),
                            ui::VStack({ui::Button("B", {}).accessibilityIdentifier("inner")})
                                .accessibilityElement(ui::AccessibilityChildBehavior::contain)
                                .accessibilityIdentifier("second")})
                    .accessibilityIdentifierParameter("section", "tone");
    const struct {
        // A std::string, so that the comparison with a literal further down compares characters
        // and not pointers.
        std::string name;
        ui::View view;
    } cases[] = {
        {"plain wrapper", rows},
        {"labelled wrapper", ui::VStack({rows}).accessibilityLabel("Tone").accessibilityIdentifierParameter("page", "2")},
        {"represented wrapper",
         ui::Text("x").accessibilityRepresentation(rows).accessibilityLabel("Tone").accessibilityIdentifierParameter("page", "2")},
        {"containing wrapper",
         ui::VStack({rows}).accessibilityElement(ui::AccessibilityChildBehavior::contain).accessibilityIdentifierParameter("page", "2")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui::ViewHost host(c.view, {200, 200});
        // Must stay alive and unchanged while the pointers gathered below are in use, because they
        // point into it.
        const auto tree = t::accessibilityTree(host.root());
        std::vector<const t::AccessibilityNode*> elements;
        // Needs a named std::function because the lambda calls itself for the children. The lists
        // are taken by reference, so the stored addresses belong to the tree and not to copies.
        std::function<void(const std::vector<t::AccessibilityNode>&)> gather = [&](const auto& list) {
            for (const auto& element : list) {
                if (element.properties.identifier) elements.push_back(&element);
                gather(element.children);
            }
        };
        gather(tree);
        // Guards the loop below: with an identified element lost, its checks would be skipped in
        // silence.
        ASSERT_EQ(elements.size(), 3u);
        for (const auto* element : elements) {
            SCOPED_TRACE(*element->properties.identifier);
            // The tree and the node reading agree, parameter for parameter.
            EXPECT_EQ(element->properties.identifierParameters, t::accessibility(element->node).identifierParameters);
            // True for "first" and "second", the outermost identified views under the wrappers.
            const bool nearest = element->properties.identifier != "inner";
            EXPECT_EQ(t::identifierParameter(element->node, "section").has_value(), nearest);
            // The plain case sets no page parameter, so there is nothing to look for.
            if (c.name != "plain wrapper") {
                EXPECT_EQ(t::identifierParameter(element->node, "page").has_value(), nearest);
            }
        }
    }
}


} // namespace
