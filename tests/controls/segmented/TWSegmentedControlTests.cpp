/*
 * Runs the segmented control against the sample host, from a click through the view model and
 * interactor to the host's call log and back. A click writes the index to the host, and the drawn
 * selection changes when the host announces the new value and the view is updated. Tests that look
 * between those steps defer the announcement and flush it themselves. Accessibility is checked on
 * a picker that stands in for the drawn segments, so separate helpers read the drawn texts and the
 * picker's rows. The remaining tests cover the conversion of items with glyphs and the octave
 * control's style and colours.
 */
#include "controls/segmented/TWSegmentedControl.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessibility/ZRAccessibilityIdentifier.hpp"
#include "binding/BindingTestSupport.hpp"
#include "controls/segmented/TWEditorPickerSegmentedControlStyleDeskora.hpp"
#include "controls/segmented/TWSegmentedControlItemProvider.hpp"
#include "controls/style/TWEditorPickerControlColors.hpp"
#include "controls/style/TWColors.hpp"
#include "texts/TWFrameworkBundle.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/DefaultSegmentedControlStyle.hpp"
#include "vistaform/SegmentedControl.hpp"
#include "vistaform/SegmentedControlColors.hpp"

namespace {

using namespace binding_test;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;
using Glyph = TWSegmentedControlItem::Glyph;

const std::string kParameter = "LFO.waveform";

// The last string of an item is its own identifier. It names the picker's row and appears as the
// control's "value" parameter, while the help identifier is the one before it.
std::vector<TWSegmentedControlItem> shapes() {
    return {{"Sine", std::nullopt, "BDE_301_Sine", "sine"},
            {"Square", std::nullopt, "BDE_302_Square", "square"},
            {"Saw", std::nullopt, "BDE_303_Saw", "saw"}};
}

// The control bound to the sample host as an editor binds it.
struct BoundControl : HostedBinding {
    // By default the stored index is 1, so the control starts on "square".
    explicit BoundControl(std::vector<TWSegmentedControlItem> items = shapes(), std::int64_t stored = 1) {
        // The order matters: the interactor is given the view model, so that is made first, and
        // the host holds the stored index before setUp, so that the control starts out on it.
        viewModel = TWGenericSegmentedControlViewModel::make(std::move(items));
        interactor = registered(TWGenericSegmentedControlInteractor::make(
            host, viewModel, TWValueTransformerIdentity<std::int64_t>::makeDefault(), kParameter));
        this->host->store(kParameter, stored);
        setUp();
    }
    // The fixture holds both ends of the binding for as long as the test runs, and the tests build
    // their views from this view model.
    std::shared_ptr<TWGenericSegmentedControlViewModel> viewModel;
    std::shared_ptr<TWGenericSegmentedControlInteractor> interactor;
};

// The second argument is the identifier by which the tests find the control, and the third is the
// label that assistive technologies read.
ui::View shapeControl(const std::shared_ptr<TWGenericSegmentedControlViewModel>& viewModel) {
    return TWSegmentedControl(viewModel, "lfoShape", "Shape");
}

ui::NodePtr pickerOf(const ui::ViewHost& host) { return t::findByType<ui::Picker>(host); }

// The segments' texts as drawn, not the accessibility picker's.
std::vector<ui::NodePtr> drawnTexts(const ui::ViewHost& host) {
    std::vector<ui::NodePtr> texts;
    const auto control = t::findByType<vf::SegmentedControl>(host);
    // Without a control the result is an empty list, so the tests' size checks fail before they
    // index into it.
    if (!control) return texts;
    for (const auto& child : control->children()) {
        // The search goes through the control's content children and skips other roles. A search
        // of the whole host would also return the title and rows of the picker, and the counts and
        // click positions would be wrong.
        if (child->role() != ui::ChildRole::content) continue;
        for (const auto& text : t::findAllByType<ui::Text>(child)) texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> rowsOn(const ui::ViewHost& host) {
    std::vector<std::string> on;
    // The texts under the picker include its title as well as the rows. A text counts as a row
    // that is on if it has an identifier and its "isOn" parameter reads "true".
    for (const auto& row : t::findAll(pickerOf(host), [](const ui::Node& node) { return node.as<ui::Text>() != nullptr; })) {
        if (auto id = t::accessibility(row).identifier) {
            if (t::identifierParameter(row, "isOn") == "true") on.push_back(*id);
        }
    }
    return on;
}

TEST(TWSegmentedControl, AClickOnTheThirdSegmentWritesOnceAndTheSelectionFollowsTheHost) {
    BoundControl f;
    // Deferred mode holds the announcement back until it is flushed, which opens a gap between the
    // write and the reply in which the control can be looked at.
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    ui::ViewHost host(shapeControl(f.viewModel), {300, 60});
    ASSERT_EQ(drawnTexts(host).size(), 3u);
    ASSERT_TRUE(t::click(host, t::centre(drawnTexts(host)[2])));
    // The log is one write with no startEditing or endEditing around it, unlike the scrubbers'
    // edits.
    EXPECT_EQ(f.host->calls(), Calls{"setValue(LFO.waveform, 2)"});
    // The update shows that the old selection survives a fresh pass of the view and is not just
    // left over from before the click.
    host.update();
    EXPECT_EQ(t::identifierParameter(t::findByIdentifier(host, "lfoShape"), "value"), "square") << "until the host announces";

    f.host->flushAnnouncements();
    host.update();
    EXPECT_EQ(t::identifierParameter(t::findByIdentifier(host, "lfoShape"), "value"), "saw");
    EXPECT_EQ(rowsOn(host), std::vector<std::string>{"saw"});
}

TEST(TWSegmentedControl, TheSelectionShowsInTheValueParameterAndInOneRowOfThePicker) {
    struct Case {
        std::int64_t stored;
        std::string value;
        std::vector<std::string> on;
    };
    // The indexes 3 and -1 lie on either side of the valid 0 to 2. They give an empty value and no
    // row that is on, but the picker keeps its title and three rows.
    for (const auto& c : {Case{1, "square", {"square"}}, Case{0, "sine", {"sine"}}, Case{3, "", {}}, Case{-1, "", {}}}) {
        BoundControl f(shapes(), c.stored);
        ui::ViewHost host(shapeControl(f.viewModel), {300, 60});
        EXPECT_EQ(t::identifierParameter(t::findByIdentifier(host, "lfoShape"), "value"), c.value) << c.stored;
        EXPECT_EQ(rowsOn(host), c.on) << c.stored;
        EXPECT_EQ(t::findAllByType<ui::Text>(pickerOf(host)).size(), 4u) << "a title and three rows";
    }
}

TEST(TWSegmentedControl, AssistiveTechnologiesMeetOnePickerInTheControlsPlace) {
    BoundControl f;
    ui::ViewHost host(shapeControl(f.viewModel), {300, 60});
    const auto tree = ui::buildAccessibilityTree(host);
    // The three drawn segments add no elements of their own; the picker stands for the whole
    // control.
    ASSERT_EQ(tree.size(), 1u);
    const auto& element = tree.front();
    EXPECT_EQ(element.role, ui::AccessibilityRole::picker);
    EXPECT_EQ(element.properties.label, "Shape");
    EXPECT_EQ(element.properties.identifier, "lfoShape");
    const auto control = t::findByType<vf::SegmentedControl>(host);
    // The element's frame is optional, so it is checked together with the control before both are
    // used. Equal frames mean that the picker takes up exactly the control's place.
    ASSERT_TRUE(element.frame && control);
    EXPECT_EQ(*element.frame, control->frame());
    const auto* identifier = t::modifier<ZRAccessibility::ZRAccessibilityIdentifierModifier>(t::findByIdentifier(host, "lfoShape"));
    ASSERT_TRUE(identifier);
    EXPECT_FALSE(identifier->isRoot);
    EXPECT_EQ(identifier->scope, ZRAccessibility::IdentifierScope::element);

    // The picker picks through the same action as a click.
    ASSERT_TRUE(t::pick(host, pickerOf(host), ui::AnyEquatable(std::int64_t{0})));
    EXPECT_EQ(f.host->calls(), Calls{"setValue(LFO.waveform, 0)"});
}

TEST(TWSegmentedControl, SegmentsOfOneTitleStaySeparateRows) {
    // Both titles are "Up", so the title cannot tell the segments apart. The identifiers and
    // indexes do: stored index 1 turns on "up2" alone, and a click on the first segment writes 0.
    BoundControl f({{"Up", std::nullopt, "", "up1"}, {"Up", std::nullopt, "", "up2"}}, 1);
    ui::ViewHost host(shapeControl(f.viewModel), {300, 60});
    EXPECT_EQ(rowsOn(host), std::vector<std::string>{"up2"});
    const auto drawn = drawnTexts(host);
    ASSERT_EQ(drawn.size(), 2u);
    ASSERT_TRUE(t::click(host, t::centre(drawn[0])));
    EXPECT_EQ(f.host->calls(), Calls{"setValue(LFO.waveform, 0)"});
}

TEST(TWSegmentedControl, AnEmptyListGivesAnEmptyControlAndPicker) {
    // Index 0 would be the first segment, but with no items it is out of range as well and has to
    // give an empty value.
    BoundControl f({}, 0);
    ui::ViewHost host(shapeControl(f.viewModel), {300, 60});
    EXPECT_EQ(t::identifierParameter(t::findByIdentifier(host, "lfoShape"), "value"), "");
    EXPECT_EQ(t::findAllByType<ui::Text>(pickerOf(host)).size(), 1u) << "only the picker's empty title";
    EXPECT_TRUE(drawnTexts(host).empty());
}

TEST(TWSegmentedControl, InThePagePickersLookAClickWritesOnceAndTheHighlightFollowsTheHost) {
    BoundControl f;
    f.host->setAnnouncementMode(AnnouncementMode::deferred);
    // The page picker's style and colours are applied around the finished control and still reach
    // the segments inside it.
    ui::ViewHost host(shapeControl(f.viewModel)
                          .modifier(vf::segmentedControlStyle(TWEditorPickerSegmentedControlStyleDeskora{}))
                          .modifier(vf::segmentedControlColors(
                              std::make_shared<const TWEditorPickerControlColors>(TWEditorPickerControlColors::standard()))),
                      {400, 60});
    // The cells are looked up again on each call, so the result reflects the host's present state,
    // before and after an update. Opacity 1 behind a cell marks it as highlighted.
    auto highlighted = [&host] {
        std::vector<bool> shown;
        for (const auto& cell : t::findAllByType<EditorPickerSegmentedControlItemViewDeskora>(host)) {
            shown.push_back(t::modifier<ui::Opacity>(t::child(cell, ui::ChildRole::background))->value == 1);
        }
        return shown;
    };
    EXPECT_EQ(highlighted(), (std::vector<bool>{false, true, false}));
    const auto cells = t::findAllByType<EditorPickerSegmentedControlItemViewDeskora>(host);
    ASSERT_EQ(cells.size(), 3u);
    // The first cell is index 0, so the highlight has to move from the second place to the first
    // once the host has announced.
    ASSERT_TRUE(t::click(host, t::centre(cells[0])));
    EXPECT_EQ(f.host->calls(), Calls{"setValue(LFO.waveform, 0)"});
    EXPECT_EQ(highlighted(), (std::vector<bool>{false, true, false})) << "until the host announces";
    f.host->flushAnnouncements();
    host.update();
    EXPECT_EQ(highlighted(), (std::vector<bool>{true, false, false}));
}

TEST(TWSegmentedControlItemProvider, CarriesTitlesHelpAndGlyphsInOrder) {
    // A system glyph is known by name alone. A custom one is a bundle image, whose bundle name is
    // empty unless a bundle is passed with it.
    struct Case {
        std::optional<Glyph> glyph;
        ui::Image::Source source;
        std::string name;
        std::string bundle;
    };
    for (const auto& c : {Case{Glyph::systemImage("waveform.path"), ui::Image::Source::system, "waveform.path", ""},
                          Case{Glyph::custom("Icon_saw"), ui::Image::Source::bundle, "Icon_saw", ""},
                          Case{Glyph::custom("Icon_saw", frameworkBundle()), ui::Image::Source::bundle, "Icon_saw", "ZRTonewrightUI"}}) {
        // The second item has no glyph and so has to come out without content, which leaves its
        // title to be drawn.
        auto model = TWGenericSegmentedControlViewModel::make({{"Saw", c.glyph, "BDE_303_Saw", "saw"}, {"Plain", std::nullopt, "", "plain"}});
        const auto items = TWSegmentedControlItemProvider{}.items(*model);
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].title, "Saw");
        EXPECT_EQ(items[0].shortTitle, std::nullopt);
        EXPECT_EQ(items[0].hintcardIdentifier, "BDE_303_Saw");
        ASSERT_TRUE(items[0].content);
        // The content is hosted by itself so that it gets a layout and its width can be measured.
        ui::ViewHost host(*items[0].content, {100, 100});
        const auto node = t::findByType<ui::Image>(host);
        ASSERT_TRUE(node);
        const auto* image = node->as<ui::Image>();
        EXPECT_GT(node->frame().size.width, 0) << "a glyph takes room";
        EXPECT_EQ(image->source(), c.source);
        EXPECT_EQ(image->imageName(), c.name);
        EXPECT_EQ(image->bundle(), c.bundle);
        // Template rendering is checked for the custom glyphs, the ones loaded from a bundle.
        if (c.source == ui::Image::Source::bundle) {
            EXPECT_EQ(image->rendering(), ui::ImageRenderingMode::template_) << "tinted with the segment's title";
        }
        EXPECT_FALSE(items[1].content);
    }
}

TEST(TWOctaveRangeSegmentedControl, IsTheDefaultStyleAt26PointsInThePaletteColours) {
    BoundControl f({{"-1", std::nullopt, "", "m1"}, {"0", std::nullopt, "", "z"}, {"+1", std::nullopt, "", "p1"}}, 1);
    ui::ViewHost host(TWOctaveRangeSegmentedControl{f.viewModel, "octave", "Octave"}, {300, 60});
    const auto control = t::findByType<vf::SegmentedControl>(host);
    ASSERT_TRUE(control);
    // The style is read from the control's environment as a shared base pointer. The cast gives
    // null if another style is in force, so the assertion guards the fields below.
    const auto style = std::dynamic_pointer_cast<const vf::DefaultSegmentedControlStyle>(
        control->environment().get<vf::SegmentedControlStyleKey>());
    ASSERT_TRUE(style);
    EXPECT_EQ(style->height, 26);
    EXPECT_EQ(style->font, vf::ScaleableFont::system(13, ui::FontWeight::medium));
    EXPECT_EQ(style->segmentWidth, 26);
    EXPECT_EQ(style->padding, 1);
    EXPECT_EQ(style->cornerRadius, 5);
    EXPECT_EQ(style->dividerHeight, 12);
    EXPECT_FALSE(style->animated);
    EXPECT_TRUE(style->unboundedItemWidth);
    const auto colors = control->environment().get<vf::SegmentedControlColorsKey>();
    using Colors = vf::SegmentedControlColors;
    // Each row pairs a colour method, as a member pointer, with the palette entry it should
    // return, so one loop checks them and names the one that differs.
    const struct {
        const char* name;
        ui::Color (Colors::*shown)() const;
        ui::Color palette;
    } cases[] = {
        {"background", &Colors::background, TWColors::SegmentedControl::background()},
        {"title", &Colors::title, TWColors::SegmentedControl::title()},
        {"selectionTitle", &Colors::selectionTitle, TWColors::SegmentedControl::selectionTitle()},
        {"selection", &Colors::selection, TWColors::SegmentedControl::selection()},
        {"divider", &Colors::divider, TWColors::SegmentedControl::divider()},
        {"label", &Colors::label, TWColors::SegmentedControl::label()},
    };
    // The outer brackets are needed, because a call binds more tightly than the member pointer
    // operator.
    for (const auto& c : cases) EXPECT_EQ(((*colors).*c.shown)(), c.palette) << c.name;
    EXPECT_EQ(colors->borderGradient(), TWColors::SegmentedControl::borderGradient());
    EXPECT_DOUBLE_EQ(control->frame().size.height, 28) << "26-point segments inside 1 point of padding";
    // Three segments at the style's width of 26 would take about 78 points, so the full 300 shows
    // that they stretch.
    EXPECT_DOUBLE_EQ(control->frame().size.width, 300) << "segments of unbounded width share the row";
}

} // namespace
