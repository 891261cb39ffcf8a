/*
 * Checks what a view remembers when modifiers are chained on it, and what a host makes of it. Some
 * tests read the records straight from the unresolved view. Others put the view in a ViewHost,
 * which resolves it into nodes, and query those nodes with the inspector helpers. The value types
 * that modifiers carry, such as alignment guides, shapes, comparable values and colours, are
 * tested on their own in the middle. The last tests cover modifiers with a body, which become
 * nodes wrapping their content and reuse the highlight environment key and record defined earlier.
 */
#include "ui/View.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ui/testing/Inspector.hpp"
#include "ui/ui.hpp"

namespace {

namespace t = ui::testing;

// Turns each record into one string, in the order the modifiers were applied, innermost first. A
// record whose describe gives no text is written without parentheses, so hidden() gives "hidden"
// while padding(8.0) gives "padding(all: 8)".
std::vector<std::string> recorded(const ui::View& view) {
    std::vector<std::string> names;
    for (const auto& modifier : view.modifiers()) {
        auto arguments = modifier.describe();
        names.push_back(std::string(modifier.name()) + (arguments.empty() ? "" : "(" + arguments + ")"));
    }
    return names;
}

// One row of the table below. The name ends up in the name of the generated test, so it has to be
// unique among the rows and use only characters GoogleTest accepts there, such as letters and
// digits.
struct RecordCase {
    const char* name;
    ui::View view;
    std::vector<std::string> expected;
};

// Only the TEST_P below uses this fixture. The plain TEST cases that share its suite name derive
// from the ordinary test class, and do not clash with it because the parameterized run gets the
// Cases/ prefix.
class ViewModifiers : public ::testing::TestWithParam<RecordCase> {};

TEST_P(ViewModifiers, AreRecordedInOrderWithTheirArguments) {
    // Comparing whole vectors checks the number and order of the records as well as their text, so
    // an additional, missing or merged record fails too.
    EXPECT_EQ(recorded(GetParam().view), GetParam().expected);
}

// Built at run time rather than passed as one argument pack, which compiles to a tuple of every
// case and a copy of each.
std::vector<RecordCase> recordCases() {
    // The expected strings follow the call order of each chain. Repeated modifiers stay separate
    // records: the layout row calls padding and frame twice each and expects four entries. A
    // padding without an amount is recorded as "default" and not as a number, so these rows do not
    // depend on what that default resolves to.
    return {
        RecordCase{"layout",
                   ui::Text("a").padding(ui::Edges::top, 6).frame(114, 128).padding().frame(
                       {.maxWidth = ui::infinity, .alignment = ui::Alignment::leading()}),
                   {"padding(top: 6)", "frame(width: 114, height: 128)", "padding(all: default)",
                    "frame(maxWidth: infinity, alignment: leading/center)"}},
        RecordCase{"drawing",
                   ui::Text("a")
                       .foregroundColor(ui::Color::named("TWEditorYellow").opacity(0.35))
                       .background(ui::Color::clear(), ui::Alignment::center(), ui::Edges::all)
                       .clipShape(ui::RoundedRectangle(8, ui::RoundedCornerStyle::continuous))
                       .opacity(0.4)
                       .offset(0, 5),
                   {"foregroundColor(named(\"TWEditorYellow\") opacity 0.35)", "background(clear, ignoresSafeArea: all)",
                    "clipShape(roundedRectangle(8, continuous))", "opacity(0.4)", "offset(x: 0, y: 5)"}},
        RecordCase{"text", ui::Text("a").font(ui::Font::system(13, ui::FontWeight::medium)).lineLimit(1).truncationMode(ui::TruncationMode::middle),
                   {"font(system 13 medium)", "lineLimit(1)", "truncationMode(middle)"}},
        RecordCase{"identifiers",
                   ui::Text("a").accessibilityIdentifier("playerButton").accessibilityIdentifierParameter("value", "3").helpIdentifier(
                       "BDE_012_RefreshButton"),
                   {"accessibilityIdentifier(\"playerButton\")", "accessibilityIdentifierParameter(value: \"3\")",
                    "helpIdentifier(\"BDE_012_RefreshButton\")"}},
        RecordCase{"identity", ui::Text("a").id(base::UUID::parse("00000000-0000-4000-8000-000000000001").value()).tag(3),
                   {"id(00000000-0000-4000-8000-000000000001)", "tag(3)"}},
        RecordCase{"moreLayout",
                   ui::Spacer().padding(8.0).padding(ui::EdgeInsets{1, 2, 3, 4}).frame(ui::FixedFrame{.width = 10}).layoutPriority(3).fixedSize(
                       false, true).aspectRatio(2.0, ui::ContentMode::fill).scaledToFit().gridCellColumns(3).gridCellUnsizedAxes(
                       ui::Axes::both).gridColumnAlignment(ui::alignment::leading).alignmentGuide(ui::alignment::hCenter, [](const ui::ViewDimensions& d) {
                       // The closure leaves no trace in the description: the expected entry names
                       // only the guide, "alignmentGuide(center)". What such a closure returns is
                       // checked in AnExplicitGuideKeepsItsValueForLayout.
                       return d.width;
                   }),
                   {"padding(all: 8)", "padding(top: 1, leading: 2, bottom: 3, trailing: 4)", "frame(width: 10)", "layoutPriority(3)",
                    "fixedSize(horizontal: false, vertical: true)", "aspectRatio(2, fill)", "aspectRatio(fit)", "gridCellColumns(3)",
                    "gridCellUnsizedAxes(both)", "gridColumnAlignment(leading)", "alignmentGuide(center)"}},
        RecordCase{"moreDrawing",
                   ui::Rectangle().foregroundStyle(ui::Paint(ui::Color::white()).innerShadow(ui::Color::black().opacity(0.1), 2, 0, 1))
                       .tint(ui::Color::blue()).overlay(ui::Text("o"), ui::Alignment::topLeading()).cornerRadius(4).contentShape(
                           ui::RoundedRectangle(2).inset(-8)).shadow(ui::Color::black(), 3, 0, 1).blendMode(ui::BlendMode::multiply)
                       .allowsHitTesting(false).scaleEffect(-1, 1).hidden(),
                   {"foregroundStyle(#FFFFFF innerShadow(#000000 opacity 0.1, radius: 2, x: 0, y: 1))", "tint(blue)",
                    "overlay(Text, alignment: leading/top)", "cornerRadius(4)", "contentShape(roundedRectangle(2) inset -8)",
                    "shadow(#000000, radius: 3, x: 0, y: 1)", "blendMode(multiply)", "allowsHitTesting(false)", "scaleEffect(x: -1, y: 1)",
                    "hidden"}},
        RecordCase{"moreText",
                   ui::Color::red().fontWeight(ui::FontWeight::semibold).multilineTextAlignment(ui::TextAlignment::center).lineLimit(std::nullopt),
                   {"fontWeight(semibold)", "multilineTextAlignment(center)", "lineLimit(none)"}},
        RecordCase{"environment",
                   ui::Text("a")
                       .environment<ui::ColorSchemeKey>(ui::ColorScheme::dark)
                       .disabled()
                       .dynamicTypeSize(ui::DynamicTypeSize::xSmall, ui::DynamicTypeSize::xxLarge)
                       .buttonStyle(std::make_shared<ui::PlainButtonStyle>())
                       .toggleStyle(std::make_shared<ui::SwitchToggleStyle>())
                       .labelStyle(std::make_shared<ui::TitleOnlyLabelStyle>())
                       .labeledContentStyle(std::make_shared<ui::DefaultLabeledContentStyle>())
                       .pickerStyle(ui::PickerStyle::segmented)
                       .formStyle(ui::FormStyle::grouped)
                       .textFieldStyle(ui::TextFieldStyle::plain)
                       .menuIndicator(ui::Visibility::hidden)
                       .menuOrder(ui::MenuOrder::fixed)
                       .labelsHidden()
                       .scrollDisabled(),
                   {"environment(ui::ColorSchemeKey: 1)", "disabled(true)", "dynamicTypeSize(xSmall...xxLarge)",
                    "buttonStyle(ui::PlainButtonStyle)", "toggleStyle(ui::SwitchToggleStyle)", "labelStyle(ui::TitleOnlyLabelStyle)",
                    "labeledContentStyle(ui::DefaultLabeledContentStyle)", "pickerStyle(segmented)", "formStyle(grouped)",
                    "textFieldStyle(plain)", "menuIndicator(hidden)", "menuOrder(fixed)", "labelsHidden", "scrollDisabled(true)"}},
        RecordCase{"presentation",
                   ui::Text("a")
                       .popover(ui::Binding<bool>::constant(false), [] { return ui::View(); })
                       .popover(ui::Binding<bool>::constant(true), ui::PopoverOptions{.arrowEdge = ui::Edges::top}, [] { return ui::View(); })
                       .navigationTitle("Lock")
                       .toolbar({ui::ToolbarItem{ui::ToolbarPlacement::confirmationAction, ui::Text("Done")}}),
                   {"popover(closed)", "popover(presented)", "navigationTitle(\"Lock\")", "toolbar(confirmationAction)"}},
        RecordCase{"lifecycle",
                   ui::Text("a")
                       .onAppear([] {})
                       .onDisappear([] {})
                       .onChange<int>(4, [](const int&) {})
                       .onReceive<int>(rx::AnyPublisher<int>(), [](const int&) {})
                       .onReceive<void>(rx::AnyPublisher<void>(), [] {}),
                   {"onAppear", "onDisappear", "onChange(4)", "onReceive", "onReceive"}},
        RecordCase{"accessibility",
                   ui::Text("a")
                       .accessibilityLabel("Swing")
                       .accessibilityValue("50%")
                       .accessibilityHint("Drag")
                       .accessibilityHidden(false)
                       .accessibilityElement(ui::AccessibilityChildBehavior::combine)
                       .accessibilityAddTraits(ui::AccessibilityTraits::isSelected | ui::AccessibilityTraits::updatesFrequently)
                       .accessibilityRemoveTraits(ui::AccessibilityTraits::isStaticText)
                       .accessibilityAction("Reset Value", [] {})
                       .accessibilityRepresentation(ui::Slider(ui::Binding<double>::constant(0), {}))
                       .accessibilityActivationPoint(ui::UnitPoint::center())
                       .accessibilityFocused(ui::Binding<bool>::constant(true)),
                   {"accessibilityLabel(\"Swing\")", "accessibilityValue(\"50%\")", "accessibilityHint(\"Drag\")",
                    "accessibilityHidden(false)", "accessibilityElement(combine)",
                    "accessibilityAddTraits(isSelected, updatesFrequently)", "accessibilityRemoveTraits(isStaticText)",
                    "accessibilityAction(\"Reset Value\")", "accessibilityRepresentation", "accessibilityActivationPoint(x: 0.5, y: 0.5)",
                    "accessibilityFocused(true)"}},
        RecordCase{"transitions",
                   ui::Text("a")
                       .transition(ui::Transition::identity)
                       .animation(std::nullopt, 3)
                       .matchedGeometryEffect("thumb", "picker", false)
                       .onHover([](bool) {})
                       .gesture(ui::DragGesture{}, ui::GestureMask::subviews)
                       .simultaneousGesture(ui::TapGesture{2, {}}),
                   {"transition(identity)", "animation(none, value: 3)", "matchedGeometryEffect(\"thumb\" in picker)", "onHover",
                    "dragGesture(minimumDistance: 10, including: subviews)", "onTapGesture(count: 2, simultaneous)"}},
        RecordCase{"gestures", ui::Text("a").onTapGesture([] {}).gesture(ui::TapGesture{1, {}}, ui::GestureMask::all).simultaneousGesture(ui::DragGesture{}),
                   {"onTapGesture(count: 1)", "onTapGesture(count: 1)", "dragGesture(minimumDistance: 10, simultaneous)"}},
    };
}

// The generator uses the row's name in place of a running index, so a failure reads
// Cases/ViewModifiers.AreRecordedInOrderWithTheirArguments/layout, for example.
INSTANTIATE_TEST_SUITE_P(Cases, ViewModifiers, ::testing::ValuesIn(recordCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A higher layer's own record, with its environment and accessibility effects.
struct HighlightKey {
    using Value = bool;
    // This is what a reader gets when nothing around it has written the key, so HighlightReader
    // and Framed show "dark" unless a record or an environment modifier sets it.
    static Value defaultValue() { return false; }
};
// It has no base class: the modifier system finds the members by their names and signatures, so
// renaming one can silently or noisily detach it from the framework. The record affects two
// things, the environment seen inside it and the accessibility properties of its node.
struct HighlightRecord {
    static constexpr std::string_view name = "highlight";
    int level = 0;
    std::string describe() const { return std::to_string(level); }
    // The level is reduced to a flag: 0 writes false, while 1 and 2 both write true. Zero
    // therefore also overrides a true written further out.
    void applyEnvironment(ui::EnvironmentValues& environment) const { environment.set<HighlightKey>(level > 0); }
    void applyAccessibility(ui::AccessibilityProperties& properties) const {
        // Adds the trait to those already present. Assigning it alone would drop traits
        // contributed by the view or by other modifiers.
        properties.traits = properties.traits | ui::AccessibilityTraits::isSelected;
    }
};
// A composite view whose text reveals the environment value it was resolved with, so a test can
// observe the environment by looking for "lit" or "dark".
struct HighlightReader {
    ui::View body(ui::Context& ctx) const { return ui::Text(ctx.environment<HighlightKey>() ? "lit" : "dark"); }
};

TEST(ViewModifiers, AHigherLayersRecordIsReadBackByTypeAndTakesEffect) {
    // The struct declares no modifier functions itself, so it is wrapped in a View before the
    // chain starts. Level 1 is applied first and is the inner record, level 2 the outer one.
    ui::ViewHost host(ui::View(HighlightReader{}).modifier(HighlightRecord{1}).modifier(HighlightRecord{2}), {100, 100});
    auto node = host.root();
    auto records = t::modifiers<HighlightRecord>(node);
    ASSERT_EQ(records.size(), 2u);
    // The list runs from inner to outer, so index 0 is level 1, while the single-record lookup on
    // the next line gives level 2.
    EXPECT_EQ(records[0]->level, 1);
    EXPECT_EQ(t::modifier<HighlightRecord>(node)->level, 2) << "modifier<R> is the outermost";
    EXPECT_TRUE(t::findByText(host, "lit"));
    EXPECT_TRUE(t::accessibility(node).hasTrait(ui::AccessibilityTraits::isSelected));
    // The dump writes the records in application order, each with a leading dot, and uses the
    // record's own name and describe text.
    EXPECT_NE(t::dumpTree(host).find(".highlight(1) .highlight(2)"), std::string::npos);
}

// Gives the names without arguments, for tests that care only about which records a view carries.
// An overload further down does the same for resolved nodes.
std::vector<std::string_view> modifierNames(const ui::View& view) {
    std::vector<std::string_view> names;
    for (const auto& modifier : view.modifiers()) names.push_back(modifier.name());
    return names;
}

// Guards the difference between modifying a named view, which must copy its list, and modifying a
// temporary, which may extend the list it already has. If a named view shared a growing list with
// its results, "opacity" would show up in named or in hidden.
TEST(ViewModifiers, AModifiedNamedViewKeepsItsOwnListWhileATemporaryChainAppendsToOne) {
    ui::View named = ui::Text("a").padding(4);
    // Both this and the next line branch from the same named view. Each result must hold the one
    // padding plus its own modifier, and named must still hold only the padding.
    const auto faded = named.opacity(0.5);
    const auto hidden = named.hidden();
    // Each step here acts on the temporary returned by the step before it, so all four records
    // must gather in a single list in call order.
    const auto chained = ui::Text("b").padding(4).opacity(0.5).hidden().id(1);
    EXPECT_EQ(modifierNames(named), (std::vector<std::string_view>{"padding"}));
    EXPECT_EQ(modifierNames(faded), (std::vector<std::string_view>{"padding", "opacity"}));
    EXPECT_EQ(modifierNames(hidden), (std::vector<std::string_view>{"padding", "hidden"}));
    EXPECT_EQ(modifierNames(chained), (std::vector<std::string_view>{"padding", "opacity", "hidden", "id"}));

    // This is the primitive itself and not a View, so it exercises the first modifier's conversion
    // from Text. The variable is used twice and then placed in the stack unmodified; had either
    // modifier moved its string out, a later use would no longer read "c".
    ui::Text text("c");
    const auto first = text.padding();
    const auto second = text.opacity(1);
    ui::ViewHost host(ui::VStack({first, second, text}), {100, 100});
    const auto texts = t::findAllByType<ui::Text>(host);
    ASSERT_EQ(texts.size(), 3u);
    for (const auto& node : texts) EXPECT_EQ(t::text(node), "c") << "a named primitive is copied, not taken, by its modifiers";
}

// This type and the next have identical members, so only their C++ type can tell them apart. They
// also show that a record may go without a name, a describe function and effects.
struct LevelRecord {
    int level;
};
struct OtherLevelRecord {
    int level;
};

// Looking up a record or view as another type gives null, even when the layout matches. Callers
// can therefore test the pointer instead of asking for the type first.
TEST(ViewModifiers, RecordsAndViewsOfTheSameShapeAreToldApartByType) {
    const auto view = ui::Text("a").modifier(LevelRecord{1});
    ASSERT_EQ(view.modifiers().size(), 1u);
    EXPECT_NE(view.modifiers()[0].as<LevelRecord>(), nullptr);
    EXPECT_EQ(view.modifiers()[0].as<OtherLevelRecord>(), nullptr);
    EXPECT_NE(view.as<ui::Text>(), nullptr);
    EXPECT_EQ(view.as<ui::Image>(), nullptr);
}

TEST(ViewModifiers, IdentifierParametersKeepOrderAndALaterValueReplaces) {
    auto view = ui::Text("a")
                    .accessibilityIdentifier("speed")
                    .accessibilityIdentifierParameter("value", "1")
                    .accessibilityIdentifierParameter("isOn", "true")
                    .accessibilityIdentifierParameter("value", "2");
    ui::ViewHost host(view, {100, 100});
    auto properties = t::accessibility(host.root());
    // The second "value" overwrites the first where it stands: (value 1), (isOn true), (value 2)
    // becomes value 2, isOn true. Appending the new entry or moving it to the end would change the
    // order and fail here.
    EXPECT_EQ(properties.identifierParameters,
              (std::vector<ui::IdentifierParameterText>{{"value", "2"}, {"isOn", "true"}}));
    EXPECT_EQ(t::identifierParameter(host.root(), "value"), "2");
}

TEST(ViewModifiers, AnEmptyHelpIdentifierIsNone) {
    ui::ViewHost host(ui::Text("a").helpIdentifier("BDE_1").helpIdentifier(""), {100, 100});
    EXPECT_EQ(t::helpIdentifier(host.root()), std::nullopt);
}

// A tag type for a custom guide: it is passed as a template argument and not instantiated here. It
// supplies a name and the position used when a view sets no explicit guide, here the middle of the
// height.
struct IconCenter {
    static constexpr std::string_view name = "variationIconCenter";
    static double defaultValue(const ui::ViewDimensions& dimensions) { return dimensions.height / 2; }
};
struct DividerToLabel {
    static constexpr std::string_view name = "verticalDividerToLabel";
    static double defaultValue(const ui::ViewDimensions& dimensions) { return dimensions.firstBaseline(); }
};

// A custom guide's identity comes from its tag type, so two separate calls for the same tag
// compare equal, and different tags differ even though both are vertical guides.
TEST(Alignment, ACustomGuideIsOneSharedValueWithItsOwnDefault) {
    const auto iconCenter = ui::VerticalAlignment::custom<IconCenter>();
    EXPECT_EQ(iconCenter, ui::VerticalAlignment::custom<IconCenter>());
    EXPECT_FALSE(iconCenter == ui::VerticalAlignment::custom<DividerToLabel>());
    EXPECT_FALSE(iconCenter == ui::alignment::vCenter);
    EXPECT_TRUE(iconCenter.isCustom());

    // The values are width, height and first baseline. IconCenter therefore gives 40 / 2 = 20,
    // DividerToLabel gives the baseline 28, and trailing gives the width 100. With the baseline
    // left out, firstBaseline falls back to the height, 40.
    const ui::ViewDimensions text{100, 40, 28};
    EXPECT_EQ(iconCenter.defaultValue(text), 20);
    EXPECT_EQ(ui::VerticalAlignment::custom<DividerToLabel>().defaultValue(text), 28);
    EXPECT_EQ(ui::VerticalAlignment::custom<DividerToLabel>().defaultValue({100, 40}), 40) << "no text: the bottom";
    EXPECT_EQ(ui::alignment::trailing.defaultValue(text), 100);
}

// Layout must use the closure's value and not the tag's default, so the record has to keep both
// the guide and the closure through resolution.
TEST(Alignment, AnExplicitGuideKeepsItsValueForLayout) {
    const auto guide = ui::VerticalAlignment::custom<DividerToLabel>();
    ui::ViewHost host(ui::HStack(guide, 0.0, {ui::Text("a").alignmentGuide(guide, [](const ui::ViewDimensions& d) {
                                                 return ui::alignment::top.defaultValue(d) + 2;
                                             })}),
                      {100, 100});
    const auto* record = t::modifier<ui::VerticalAlignmentGuide>(t::findByText(host, "a"));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->guide, guide);
    // The top guide is 0, so the closure gives 0 + 2 = 2. The tag's default would give the
    // baseline, 15, so the two cannot be confused.
    EXPECT_EQ(record->value(ui::ViewDimensions{50, 20, 15}), 2);
    EXPECT_EQ(t::findByType<ui::HStack>(host)->as<ui::HStack>()->alignment, guide);
}

// Each of a shape's drawing calls sets its own paint and style and leaves the others unset.
TEST(ShapeViews, FillStrokeAndStrokeBorderEachSetTheirOwnPaintAndStyle) {
    const auto shape = ui::RoundedRectangle(4).inset(1);
    // The rows hold whole views so that the pointers taken from them in the loop stay valid. The
    // line width doubles as the flag for a stroke, which works only while each stroked row has a
    // width above zero.
    const struct {
        const char* name;
        ui::View view;
        bool filled;
        bool evenOdd;
        double lineWidth; // 0: not stroked
        bool inside;
    } cases[] = {
        {"fill", shape.fill(ui::Color::red(), ui::FillStyle{true, false}), true, true, 0, false},
        {"stroke", shape.stroke(ui::Color::red(), ui::StrokeStyle{3, ui::LineCap::round}), false, false, 3, false},
        {"strokeWidth", shape.stroke(ui::Color::red(), 2.5), false, false, 2.5, false},
        {"strokeBorder", shape.strokeBorder(ui::Color::red(), 4), false, false, 4, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto* drawn = c.view.as<ui::ShapeView>();
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->shape, shape);
        EXPECT_EQ(drawn->fill.has_value(), c.filled);
        EXPECT_EQ(drawn->fillStyle.evenOdd, c.evenOdd);
        EXPECT_EQ(drawn->stroke.has_value(), c.lineWidth > 0);
        // The presence checks above do not stop the test on failure, so each optional is tested
        // again before it is dereferenced.
        if (drawn->fill) EXPECT_EQ(*drawn->fill, ui::Paint(ui::Color::red()));
        if (drawn->stroke) EXPECT_EQ(*drawn->stroke, ui::Paint(ui::Color::red()));
        // A shape that is only filled keeps the default stroke style, whose width is 1. The 0 in
        // the fill row is therefore expected as 1 here and not as 0.
        EXPECT_EQ(drawn->strokeStyle.lineWidth, c.lineWidth > 0 ? c.lineWidth : 1);
        EXPECT_EQ(drawn->strokeInside, c.inside);
    }
    // Index 1 is the "stroke" row, the one row that sets a line cap. Inserting or reordering rows
    // means changing this index.
    EXPECT_EQ(cases[1].view.as<ui::ShapeView>()->strokeStyle.lineCap, ui::LineCap::round);
}

// A string literal and a std::string with the same text are equal, but an int 1 and a 64-bit 1 are
// not: numbers are not converted to a common type before comparison.
TEST(AnyEquatable, ComparesByTypeAndValue) {
    EXPECT_EQ(ui::AnyEquatable("a"), ui::AnyEquatable(std::string("a")));
    EXPECT_FALSE(ui::AnyEquatable(1) == ui::AnyEquatable(std::int64_t{1}));
    EXPECT_FALSE(ui::AnyEquatable(1) == ui::AnyEquatable(2));
    // The temporary lives until the end of the full expression, so what as points to is still
    // valid while the comparison runs.
    EXPECT_EQ(*ui::AnyEquatable("x").as<const char*>(), "x");
    EXPECT_EQ(ui::AnyEquatable(2.5).description(), "2.5");
}

// The rows pick values that a single conversion would get wrong: the largest 64-bit unsigned
// number does not fit a signed one, true must not become "1", and 'a' must not become its
// character code.
TEST(AnyEquatable, DescribesIntegersInDecimalAndFlagsAndCharactersAsThemselves) {
    const struct {
        ui::AnyEquatable value;
        const char* expected;
    } cases[] = {
        {42, "42"}, {std::int64_t{-7}, "-7"}, {std::uint64_t{18446744073709551615u}, "18446744073709551615"},
        {short{-3}, "-3"}, {true, "true"}, {'a', "a"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.value.description(), c.expected);
}

TEST(Color, DescribesItselfAndMultipliesOpacity) {
    // Channels are scaled to 0..255 and rounded: 0.5 * 255 = 127.5 becomes 128, which is 80 in
    // hexadecimal. On the next line, repeated opacity multiplies, 0.5 * 0.5 = 0.25, instead of the
    // last value replacing the first.
    EXPECT_EQ(ui::Color::rgb(1, 0, 0.5).description(), "#FF0080");
    EXPECT_EQ(ui::Color::white().opacity(0.5).opacity(0.5).description(), "#FFFFFF opacity 0.25");
    EXPECT_EQ(ui::Color::clear().description(), "clear");
    EXPECT_EQ(ui::Color::named("TWEditorYellow"), ui::Color::named("TWEditorYellow"));
    EXPECT_FALSE(ui::Color::named("TWEditorYellow") == ui::Color::named("TWEditorYellow").opacity(0.35));
}

// Name and bundle must be compared as two separate parts. "TWEditorYellow" with "Skin", "TWEditor"
// with "YellowSkin" and "TWEditorYellowSkin" without a bundle all join to the same text, yet they
// are different colours.
TEST(Color, NamedColoursAreTheSameByNameAndBundle) {
    struct Case {
        ui::Color a, b;
        bool same;
    };
    const Case cases[] = {
        {ui::Color::named("TWEditorYellow", "Skin"), ui::Color::named(std::string("TWEditorYellow"), std::string("Skin")), true},
        {ui::Color::named("TWEditorYellow"), ui::Color::named("TWEditorYellow", "Skin"), false},
        {ui::Color::named("TWEditorYellow", "Skin"), ui::Color::named("TWEditorYellowSkin"), false},
        {ui::Color::named("TWEditor", "YellowSkin"), ui::Color::named("TWEditorYellow", "Skin"), false},
        {ui::Color::named("red"), ui::Color::red(), false},
        {ui::Color::named(""), ui::Color::named(""), true},
        {ui::Color::named(""), ui::Color::clear(), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.a == c.b, c.same) << c.a.description() << " / " << c.b.description();
    }
    const auto copy = cases[0].a;
    EXPECT_EQ(copy.assetName(), "TWEditorYellow");
    EXPECT_EQ(copy.bundle(), "Skin");
    // The built-in red reports the asset name "red", but the table above expects it to differ from
    // a named colour "red". Equal asset names are therefore not enough to call two colours equal.
    EXPECT_EQ(ui::Color::red().assetName(), "red");
    EXPECT_EQ(ui::Color::white().assetName(), "");
}

// Names are remembered by where their text is: a text changed in place, or the same text with
// another bundle, is another colour.
TEST(Color, ANameAtAnAddressLookedUpBeforeIsReadAgain) {
    // These two strings are the buffers reused by every lookup below. Their first contents must
    // stay the longest in the table, or an assignment could reallocate and the test would no
    // longer look up a known address with new text.
    std::string name = "TWEditorPlaceFill";
    std::string bundle = "Skin";
    const auto first = ui::Color::named(name, bundle);
    struct Case {
        const char* name;
        const char* bundle;
    };
    // The rows probe what a shortcut might compare instead of the text: "TWEditorPlaceLine" has
    // the length of the first name, "TWEditorPlace" is a prefix of it, and "Kins" has the length
    // and letters of "Skin". The second row returns to the original pair, so an earlier colour
    // must be found again.
    const Case cases[] = {
        {"TWEditorPlaceLine", "Skin"}, {"TWEditorPlaceFill", "Skin"}, {"TWEditorPlace", "Skin"},
        {"TWEditorPlaceFill", "Kins"}, {"TWEditorPlaceFill", ""}, {"", "Skin"},
    };
    for (const auto& c : cases) {
        // Assigned in place: no text here is longer than the first, so neither string moves.
        name.assign(c.name);
        bundle.assign(c.bundle);
        const auto colour = ui::Color::named(name, bundle);
        EXPECT_EQ(colour.assetName(), c.name) << c.name << " in " << c.bundle;
        EXPECT_EQ(colour.bundle(), c.bundle) << c.name << " in " << c.bundle;
        // The comparison colour is made from fresh strings elsewhere in memory, so it checks that
        // equality follows the text and not the buffer it was read from.
        EXPECT_EQ(colour, ui::Color::named(std::string(c.name), std::string(c.bundle)));
        // Only the row that restores both the name and the bundle may equal the first colour;
        // changing either one alone must give a different colour.
        EXPECT_EQ(colour == first, std::string(c.name) == "TWEditorPlaceFill" && std::string(c.bundle) == "Skin");
    }
}

// Each thread remembers the names it looked up: a colour made on one thread is still the same
// colour as one made on another.
TEST(Color, NamedColoursMadeOnOtherThreadsAreTheSame) {
    const auto here = ui::Color::named("TWEditorThreadedFill", "Skin");
    // The vector gets its full size before any thread starts and is not resized afterwards. Each
    // thread writes only its own element, so the writes need no lock.
    std::vector<ui::Color> made(4);
    std::vector<std::thread> threads;
    for (std::size_t index = 0; index < made.size(); ++index) {
        // The index is captured by value because the loop variable changes while the threads run.
        // The vector is captured by reference, which is valid because the threads are joined
        // before it goes out of scope.
        threads.emplace_back([&made, index] {
            // Names that fall on the same remembered place in turn must not be mistaken for each other.
            for (int round = 0; round < 200; ++round) {
                (void)ui::Color::named("TWEditorThreadedFill" + std::to_string(round), "Skin");
            }
            // The lookup comes after the 200 others, so this thread has already seen many names
            // that begin with the same text, and it uses a new string rather than the literal
            // passed on the main thread.
            made[index] = ui::Color::named(std::string("TWEditorThreadedFill"), "Skin");
        });
    }
    // Joining makes the threads' writes visible before the colours are read below. It is also
    // required before the vector is destroyed, since destroying a joinable std::thread ends the
    // program.
    for (auto& thread : threads) thread.join();
    for (const auto& colour : made) {
        EXPECT_EQ(colour, here);
        EXPECT_EQ(colour.assetName(), "TWEditorThreadedFill");
    }
    // This name was among those looked up in the rounds, so it also checks that a name sharing the
    // long common beginning stays distinct.
    EXPECT_FALSE(ui::Color::named("TWEditorThreadedFill7", "Skin") == here);
}

} // namespace

// ---- Modifiers with a body

namespace {

// Pads its content and marks it with what the environment says.
struct Framed {
    static constexpr std::string_view name = "framed";
    double inset = 0;
    std::string describe() const { return ui::describe(inset); }
    // The content arrives as a const view, so padding and overlay go on a copy that keeps the
    // modifiers it already had. The new records follow the old ones: a content with
    // foregroundColor ends up with foregroundColor, padding, overlay.
    ui::View body(const ui::View& content, ui::Context& ctx) const {
        return content.padding(inset).overlay(ui::Text(ctx.environment<HighlightKey>() ? "lit" : "dark"));
    }
};

// Dims its content until the pointer is over it: keeps state and installs a hover handler.
struct HoverHighlight {
    // The state is looked up by its key on each resolution and starts as false only when there is
    // none yet. The handler captures the handle by value because it runs long after body has
    // returned.
    ui::View body(const ui::View& content, ui::Context& ctx) const {
        auto hovering = ctx.state<bool>("hovering", false);
        return content.opacity(hovering.get() ? 1.0 : 0.5).onHover([hovering](bool inside) { hovering.set(inside); });
    }
};

// The node counterpart of the overload for views above. It copies the names into strings, so the
// result does not depend on the node staying alive.
std::vector<std::string> modifierNames(const ui::NodePtr& node) {
    std::vector<std::string> names;
    for (const auto& modifier : node->modifiers()) names.emplace_back(modifier.name());
    return names;
}

TEST(ViewModifierBody, ResolvesAsANodeOfItsTypeWhoseBodyWrapsTheContent) {
    // The position in the chain decides where a record lands. The colour comes before Framed and
    // stays on the content; the environment comes after it and goes on Framed's own node, where
    // Framed's body can read it.
    ui::ViewHost host(ui::Text("content").foregroundColor(ui::Color::red()).modifier(Framed{4}).environment<HighlightKey>(true),
                      {100, 100});
    const auto& root = host.root();
    ASSERT_TRUE(root->as<Framed>());
    EXPECT_EQ(root->as<Framed>()->inset, 4);
    EXPECT_EQ(modifierNames(root), (std::vector<std::string>{"environment"})) << "later modifiers go on the modifier's node";

    ASSERT_EQ(root->children().size(), 1u);
    const auto& content = root->children().front();
    ASSERT_TRUE(content->as<ui::Text>());
    EXPECT_EQ(modifierNames(content), (std::vector<std::string>{"foregroundColor", "padding", "overlay"}))
        << "the content keeps its own modifiers, inside the body's";
    EXPECT_TRUE(t::findByText(host, "lit")) << "the body reads the environment written around it";
    // A modifier with a body is dumped as a node, its name followed by its description, "framed
    // 4", and not as a dotted entry in another node's list.
    EXPECT_NE(t::dumpTree(host).find("framed 4 .environment("), std::string::npos) << t::dumpTree(host);
}

TEST(ViewModifierBody, KeepsStateAndAddsModifiersOfItsOwn) {
    const ui::View row = ui::Text("row").modifier(HoverHighlight{});
    ui::ViewHost host(row, {100, 100});
    // The opacity the body puts on its content.
    auto opacity = [&host] {
        // The node is fetched from the host on every call because hovering and setRoot can replace
        // the tree. Without an opacity record the result is -1, which matches neither expected
        // value, so the test fails instead of dereferencing null.
        const auto* dimming = t::modifier<ui::Opacity>(host.root()->children().front());
        return dimming ? dimming->value : -1;
    };
    EXPECT_EQ(opacity(), 0.5);

    // Delivers the pointer entering through the handler that the body installed. That sets the
    // state to true, and the next read shows the body resolved again with full opacity.
    ASSERT_TRUE(t::hover(host, host.root(), true));
    EXPECT_EQ(opacity(), 1.0);
    // The same view goes back in the same place, so the node's identity matches and the hover
    // state stays true. A state reset on every resolution would show 0.5 here.
    host.setRoot(row);
    EXPECT_EQ(opacity(), 1.0) << "its state survives re-resolution while its identity holds";
    // A plain text without the modifier takes the root's place, which ends the old node's
    // identity. Putting the row back creates new state with the initial false, so the dimmed 0.5
    // returns.
    host.setRoot(ui::Text("row"));
    host.setRoot(row);
    EXPECT_EQ(opacity(), 0.5) << "once another view took its place, it starts over";
}

TEST(ViewModifierBody, ChainsWithRecordsAndOtherModifiersWithABody) {
    ui::ViewHost host(
        ui::Text("a").modifier(Framed{1}).padding(2).modifier(HighlightRecord{1}).modifier(HoverHighlight{}).opacity(0.9),
        {100, 100});
    // HoverHighlight is the later of the two modifiers with a body, so it becomes the root. Only
    // the opacity of 0.9, applied after it, belongs to its node.
    const auto& outer = host.root();
    ASSERT_TRUE(outer->as<HoverHighlight>());
    EXPECT_EQ(modifierNames(outer), (std::vector<std::string>{"opacity"}));

    // Framed is the content of HoverHighlight. Its node carries first the padding and highlight
    // written after it in the chain, then the opacity and onHover that HoverHighlight's body adds
    // around it.
    const auto& framed = outer->children().front();
    ASSERT_TRUE(framed->as<Framed>());
    EXPECT_EQ(modifierNames(framed), (std::vector<std::string>{"padding", "highlight", "opacity", "onHover"}));
    EXPECT_TRUE(t::findByText(host, "lit")) << "a record on the modifier's node reaches its body";
    EXPECT_TRUE(t::findByType<ui::Text>(framed));
}

} // namespace
