/*
 * Builds a small page picker in the editor style, lays it out in a test host and checks its
 * structure, accessibility, clicks and measurements. A Recorder supplies the selection binding and
 * logs both the writes and the begin and end of an edit, so one log shows their order. The tests
 * find the cells by type and match them to the items by position. The recorder does not apply the
 * writes it receives, so the highlight moves with the stored selection and not with a click.
 */
#include "controls/segmented/TWEditorPickerSegmentedControlStyleDeskora.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ControlsTesting.hpp"
#include "controls/style/TWEditorPickerControlColors.hpp"
#include "ui/testing/Inspector.hpp"
#include "ui/testing/Pointer.hpp"
#include "vistaform/Hintcard.hpp"
#include "vistaform/SegmentedControlPieces.hpp"
#include "vistaform/TwoLineTextThatFits.hpp"

namespace {

using namespace ZRTonewrightUI;
namespace t = ui::testing;
namespace vf = ZRVistaformControls;

// The setter logs the index and leaves "selected" as it was, so a test can tell a requested
// selection from the current one. The closures hold a pointer to this object, so it has to stay in
// place and outlive the views that use the binding.
struct Recorder {
    std::int64_t selected = 0;
    std::vector<std::string> log;
    ui::Binding<std::int64_t> selection() {
        return ui::Binding<std::int64_t>([this] { return selected; },
                                         [this](std::int64_t index) { log.push_back("set " + std::to_string(index)); });
    }
};

// Returns the first "count" items, which may be at most 3, as a larger count would run past the
// end of the list. The three differ on purpose of the checks: no short title, a short title, and
// no help identifier.
std::vector<vf::SegmentedControlItem> pages(std::size_t count) {
    const std::vector<vf::SegmentedControlItem> all{{"Main", std::nullopt, "BDE_020_MainPage"},
                                                    {"Details", "Det", "BDE_021_DetailsPage"},
                                                    {"Generic", std::nullopt, std::nullopt}};
    return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count)};
}

// The view keeps a reference to the recorder, so the tests declare the recorder before the host
// and it is destroyed after it. Style and colours are set from outside, as modifiers on the plain
// library control.
ui::View pagePicker(Recorder& recorder, std::vector<vf::SegmentedControlItem> items) {
    return ui::View(vf::SegmentedControl("", recorder.selection(), std::move(items),
                                         [&recorder](bool began) { recorder.log.push_back(began ? "begin" : "end"); }))
        .modifier(vf::segmentedControlStyle(TWEditorPickerSegmentedControlStyleDeskora{}))
        .modifier(vf::segmentedControlColors(std::make_shared<const TWEditorPickerControlColors>(TWEditorPickerControlColors::standard())));
}

// The result is used by position: entry i is taken as the cell of item i.
std::vector<ui::NodePtr> cells(const ui::ViewHost& host) { return t::findAllByType<EditorPickerSegmentedControlItemViewDeskora>(host); }

// The item's element, or one inside it, carries the selected trait.
bool saysSelected(const ui::AccessibilityElement& element) {
    // The traits are a set of bits, so the selected bit is masked out first; comparing the whole
    // value would fail as soon as another trait is present.
    if ((element.properties.traits & ui::AccessibilityTraits::isSelected) != ui::AccessibilityTraits::none) return true;
    for (const auto& child : element.children) {
        // Going down through the children finds the trait at whatever depth it was set.
        if (saysSelected(child)) return true;
    }
    return false;
}

TEST(TWEditorPickerSegmentedControlStyleDeskora, EachItemIsACellAndADividerWithASpacerBetweenItems) {
    struct Case {
        std::size_t count;
        std::size_t spacers;
        std::int64_t selected;
    };
    // Dividers are counted per item, the last one included, while spacers stand between items: 3
    // items give 3 dividers and 2 spacers, and a single item gives 1 divider and no spacer.
    for (const auto& c : {Case{1, 0, 0}, Case{3, 2, 1}}) {
        Recorder recorder;
        recorder.selected = c.selected;
        ui::ViewHost host(pagePicker(recorder, pages(c.count)), {400, 60});
        EXPECT_EQ(cells(host).size(), c.count);
        const auto dividers = t::findAllByType<vf::DefaultSegmentedControlDivider>(host);
        ASSERT_EQ(dividers.size(), c.count);
        for (std::size_t i = 0; i < dividers.size(); ++i) {
            // Each divider gets its own index together with the shared selection and item count.
            const auto* divider = dividers[i]->as<vf::DefaultSegmentedControlDivider>();
            EXPECT_EQ(divider->index, static_cast<std::int64_t>(i));
            EXPECT_EQ(divider->selectedIndex, c.selected) << "the library hides dividers beside the selection";
            EXPECT_EQ(divider->itemCount, c.count);
            EXPECT_EQ(divider->height, 12);
            EXPECT_FALSE(divider->fade);
            EXPECT_TRUE(divider->animated);
            EXPECT_EQ(divider->color, TWEditorPickerControlColors::standard().divider());
        }
        EXPECT_EQ(t::findAllByType<ui::Spacer>(host).size(), c.spacers) << c.count;
    }
}

TEST(TWEditorPickerSegmentedControlStyleDeskora, ItemsShowTheirContentOrTheirTitleWithItsShortForm) {
    Recorder recorder;
    auto items = pages(3);
    // With content set, the third item draws its image in place of its title, so two texts remain
    // for three items.
    items[2].content = ui::View(ui::Image::system("slider.horizontal.3"));
    ui::ViewHost host(pagePicker(recorder, items), {400, 60});
    const auto texts = t::findAllByType<vf::TwoLineTextThatFits>(host);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->as<vf::TwoLineTextThatFits>()->shortText, "Main") << "no short title: the title twice";
    EXPECT_EQ(texts[1]->as<vf::TwoLineTextThatFits>()->shortText, "Det");
    EXPECT_FALSE(t::findByText(host, "Generic"));
    EXPECT_TRUE(t::findByType<ui::Image>(cells(host)[2]));
}

TEST(TWEditorPickerSegmentedControlStyleDeskora, EveryCellCarriesItsHelpIdentifierEmptyForNone) {
    Recorder recorder;
    ui::ViewHost host(pagePicker(recorder, pages(3)), {400, 60});
    std::vector<std::string> help;
    for (const auto& cell : cells(host)) {
        const auto* record = t::modifier<vf::HintcardIDModifier>(cell);
        help.push_back(record ? record->identifier : "<none>");
    }
    EXPECT_EQ(help, (std::vector<std::string>{"BDE_020_MainPage", "BDE_021_DetailsPage", ""}));
}

TEST(TWEditorPickerSegmentedControlStyleDeskora, OnlyTheSelectedItemIsHighlightedAndSaysSo) {
    struct Case {
        std::int64_t selected;
        std::vector<bool> highlighted;
    };
    // With three items the last index is 2, so 3 is just past the end and -1 just before the
    // start. Both leave all the cells plain.
    for (const auto& c : {Case{1, {false, true, false}}, Case{3, {false, false, false}}, Case{-1, {false, false, false}}}) {
        Recorder recorder;
        recorder.selected = c.selected;
        ui::ViewHost host(pagePicker(recorder, pages(3)), {400, 60});
        const auto found = cells(host);
        ASSERT_EQ(found.size(), 3u);
        const auto& colors = TWEditorPickerControlColors::standard();
        for (std::size_t i = 0; i < found.size(); ++i) {
            // The highlight is present behind selected and unselected cells alike, and its opacity
            // decides whether it shows. Its mere presence therefore says nothing about the
            // selection.
            const auto background = t::child(found[i], ui::ChildRole::background);
            ASSERT_TRUE(background);
            const auto* opacity = t::modifier<ui::Opacity>(background);
            ASSERT_TRUE(opacity);
            EXPECT_EQ(opacity->value == 1, c.highlighted[i]) << c.selected << ", item " << i;
            const auto element = t::accessibilityElement(host, found[i]);
            ASSERT_TRUE(element);
            EXPECT_EQ(saysSelected(*element), c.highlighted[i]);
            const auto text = t::findByType<ui::Text>(found[i]);
            // The title's colour reaches the text through the environment, so it is read there:
            // the selection colour for the highlighted cell and the normal title colour for the
            // others.
            EXPECT_EQ(text->environment().get<ui::ForegroundStyleKey>(),
                      ui::Paint(c.highlighted[i] ? colors.selectionTitle() : colors.title()));
        }
    }
}

TEST(TWEditorPickerSegmentedControlStyleDeskora, AClickReportsOneEditAroundOneWriteOfThatIndex) {
    Recorder recorder;
    recorder.selected = 1;
    ui::ViewHost host(pagePicker(recorder, pages(3)), {400, 60});
    // Index 1 is selected already, and a click on it is still reported as a full edit with its
    // write.
    for (const std::int64_t index : {2, 1, 0}) {
        recorder.log.clear();
        ASSERT_TRUE(t::click(host, t::centre(cells(host)[static_cast<std::size_t>(index)])));
        EXPECT_EQ(recorder.log, (std::vector<std::string>{"begin", "set " + std::to_string(index), "end"}));
    }
    // After three clicks the stored selection is still 1, because the recorder does not take over
    // the writes.
    EXPECT_EQ(t::modifier<ui::Opacity>(t::child(cells(host)[1], ui::ChildRole::background))->value, 1)
        << "the highlight stays with the binding";
}

TEST(TWEditorPickerSegmentedControlStyleDeskora, ItemsAre20PointsHighAndAtLeast48Wide) {
    Recorder recorder;
    // The short title would need less than 48 points even with its padding, so it gets the
    // minimum. The longer one sets its own width.
    ui::ViewHost host(pagePicker(recorder, {{"A"}, {"Details"}}), {400, 60});
    const auto found = cells(host);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_DOUBLE_EQ(found[0]->frame().size.width, 48) << "a short title takes the minimum";
    EXPECT_GT(found[1]->frame().size.width, 48);
    // The cell with its frame: 20 high.
    const auto control = t::findByType<vf::SegmentedControl>(host);
    EXPECT_DOUBLE_EQ(control->frame().size.height, 22) << "20-point items inside 1 point of padding";
    // Cell, 1-point divider and 1-point spacer, then the next cell.
    const auto gap = found[1]->frame().origin.x - (found[0]->frame().origin.x + found[0]->frame().size.width);
    EXPECT_DOUBLE_EQ(gap, 2);
    // The cell's text sits inside 8 points of padding on either side.
    const auto text = t::findByType<ui::Text>(found[1]);
    EXPECT_DOUBLE_EQ(text->frame().origin.x - found[1]->frame().origin.x, 8);
    EXPECT_EQ(text->environment().get<ui::FontKey>(), vf::ScaleableFont::system(13, ui::FontWeight::medium).font());
}

TEST(TWEditorPickerSegmentedControlStyleDeskora, TheGroundHasRadius6AndTheHighlightTheStylesRadius) {
    Recorder recorder;
    ui::ViewHost host(pagePicker(recorder, pages(2)), {400, 60});
    // The ground's radius of 6 less the control's 1 point of padding is 5, the radius expected of
    // the highlight inside it.
    const auto ground = t::findByType<vf::SegmentedGroupEffect>(host);
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->as<vf::SegmentedGroupEffect>()->cornerRadius, 6);
    EXPECT_EQ(ground->as<vf::SegmentedGroupEffect>()->color, TWEditorPickerControlColors::standard().background());
    const auto highlight = t::findByType<EditorPickerSegmentedControlSelectionBackgroundDeskora>(host);
    ASSERT_TRUE(highlight);
    EXPECT_EQ(highlight->as<EditorPickerSegmentedControlSelectionBackgroundDeskora>()->cornerRadius, 5);
    // The first shape in the highlight is the fill. The later search for all shapes lists it at 0
    // and the border at 1.
    const auto fill = t::findByType<ui::ShapeView>(highlight);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->as<ui::ShapeView>()->fill, ui::Paint(TWEditorPickerControlColors::standard().selection()));
    const auto* shadow = t::modifier<ui::Shadow>(fill);
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->radius, 3);
    EXPECT_EQ(shadow->y, 1);
    // Over the fill, the same figure's 1-point border in the gradient, kept inside the shape.
    const auto shapes = t::findAllByType<ui::ShapeView>(highlight);
    ASSERT_EQ(shapes.size(), 2u);
    const auto* border = shapes[1]->as<ui::ShapeView>();
    // The stroke is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(border->stroke);
    EXPECT_EQ(*border->stroke, ui::Paint(TWEditorPickerControlColors::standard().borderGradient()));
    EXPECT_EQ(border->strokeStyle.lineWidth, 1);
    EXPECT_TRUE(border->strokeInside);
    // Fill and border share one shape, so the outline follows the filled figure's corners.
    EXPECT_EQ(border->shape, fill->as<ui::ShapeView>()->shape);
}

} // namespace
