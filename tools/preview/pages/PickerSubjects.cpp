// Segmented controls, menu pickers, the ellipsis menus and the settings popover's form, in each
// state: the row of pages and the octave range with a page selected, none selected and segments
// with glyphs; menus with a selection, an empty selection and without entries (invisible, keeping
// their place); the dynamic menu; open menus; the popover form with and without its Done item.
#include <memory>
#include <string>
#include <vector>

#include "binding/TWGenericSegmentedControl.hpp"
#include "binding/TWMenuPickerInteractor.hpp"
#include "binding/TWMenuPickerViewModel.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/menus/TWMenuPickerView.hpp"
#include "controls/menus/TWMoreMenuView.hpp"
#include "controls/popover/TWPopoverFormView.hpp"
#include "controls/segmented/TWEditorPickerSegmentedControlStyleDeskora.hpp"
#include "controls/segmented/TWSegmentedControl.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWEditorPickerControlColors.hpp"
#include "controls/style/TWLabeledContentStyles.hpp"
#include "texts/TWFrameworkBundle.hpp"
#include "vistaform/DefaultSegmentedControlStyle.hpp"
#include "preview/pages/Subject.hpp"
#include "ui/Interaction.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
namespace vf = ZRVistaformControls;

// Picks go nowhere in a picture.
struct StillController final : TWMenuPickerInteractorActions {
    // Ignores the index, so nothing here writes a pick back to the view model.
    void select(std::int64_t) override {}
};

// The fixed width lines the samples up whatever the length of their names: inside page() they
// start at 16 + 150 + 12 = 178 from the left edge.
ui::View caption(const std::string& text) {
    return ui::View(ui::Text(text)).font(ui::Font::caption()).foregroundColor(TWColors::controlTickLabel()).frame(150, std::nullopt,
                                                                                                                ui::Alignment::leading());
}

ui::View row(const std::string& name, ui::View sample) {
    return ui::HStack(ui::alignment::vCenter, 12, {caption(name), std::move(sample)});
}

// The order of the modifiers matters: the flexible frame takes the height on offer and pins the
// rows to the top left, the second frame fixes the width, and the background comes last so that it
// covers the whole page and not just the rows.
ui::View page(std::vector<ui::View> rows, double width) {
    return ui::View(ui::VStack(ui::alignment::leading, 14, std::move(rows)))
        .padding(16)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading()})
        .frame(width, std::nullopt)
        .background(TWColors::editorViewBackground1());
}

// `selected` is a position counted from 0 and is set without a range check. The pages rely on this
// to show a control with nothing selected: 7 among the four editor pages, -1 among the five
// octaves.
std::shared_ptr<TWGenericSegmentedControlViewModel> segments(std::vector<TWSegmentedControlItem> items, std::int64_t selected) {
    auto model = TWGenericSegmentedControlViewModel::make(std::move(items));
    model->selectedIndex.set(selected);
    return model;
}

// The order counts, as callers select by position: in segmentedControls() 0 stands for Main and 2
// for Manual.
std::vector<TWSegmentedControlItem> editorPages() {
    return {{"Main", std::nullopt, "", "main"}, {"Details", std::nullopt, "", "details"}, {"Manual", std::nullopt, "", "manual"},
            {"Generic", std::nullopt, "", "generic"}};
}

// Style and colours come from modifiers around the control, not from its arguments; the "default
// style, titles" row leaves both out.
ui::View pagePicker(std::int64_t selected) {
    return ui::View(TWSegmentedControl(segments(editorPages(), selected), "editorPicker", "Editor Page"))
        .modifier(vf::segmentedControlStyle(TWEditorPickerSegmentedControlStyleDeskora{}))
        .modifier(vf::segmentedControlColors(std::make_shared<const TWEditorPickerControlColors>(TWEditorPickerControlColors::standard())));
}

// `selected` is the segment's position, not the octave: position 2 is the octave "0", position 0
// is "-2". Passing -1 therefore selects no segment rather than the octave "-1".
ui::View octaveRange(std::int64_t selected) {
    return ui::View(TWOctaveRangeSegmentedControl{
                        segments({{"-2", std::nullopt, "", "m2"}, {"-1", std::nullopt, "", "m1"}, {"0", std::nullopt, "", "z"},
                                  {"+1", std::nullopt, "", "p1"}, {"+2", std::nullopt, "", "p2"}},
                                 selected),
                        "octaveRange", "Octave Range"})
        .frame(200, std::nullopt);
}

// The glyphs are named images of the framework bundle, the same bundle whose resource folder
// images() in Picture.cpp loads for drawing. Position 1 selects Triangle.
ui::View shapes(std::int64_t selected) {
    using Glyph = TWSegmentedControlItem::Glyph;
    auto glyph = [](const char* name) { return Glyph::custom(name, frameworkBundle()); };
    return ui::View(TWSegmentedControl(segments({{"Sine", glyph("waveform.shape.sine"), "", "sine"},
                                                 {"Triangle", glyph("waveform.shape.triangle"), "", "triangle"},
                                                 {"Pulse", glyph("waveform.shape.pulse"), "", "pulse"},
                                                 {"Random", glyph("waveform.shape.random"), "", "random"}},
                                                selected),
                                       "lfoShape", "Shape"))
        .modifier(vf::segmentedControlStyle(
            vf::DefaultSegmentedControlStyle(24, vf::ScaleableFont::system(13, ui::FontWeight::medium), 36, 1, 5, 12, false, false)));
}

// The width of 560 repeats the window width that pickerSubjects() gives this page, so the two have
// to change together.
ui::View segmentedControls() {
    return page({row("page picker, Main", pagePicker(0)), row("page picker, Manual", pagePicker(2)),
                 row("page picker, none selected", pagePicker(7)), row("octave range, 0", octaveRange(2)),
                 row("octave range, none selected", octaveRange(-1)), row("default style, glyphs", shapes(1)),
                 row("default style, titles", ui::View(TWSegmentedControl(segments({{"Free", std::nullopt, "", "free"}, {"Sync", std::nullopt, "", "sync"}}, 0),
                                                                          "rateMode", "Rate Mode")))},
                560);
}

// The selection and the text shown for it are set separately, and nothing checks that they agree;
// the caller has to pass a matching pair. speeds() gives 1 and "Normal", the label at position 1.
// No selection is `nullopt` with an empty text, and an empty `labels` makes a menu without
// entries.
std::shared_ptr<TWMenuPickerViewModel> menuModel(std::vector<std::string> labels, std::optional<std::int64_t> selected,
                                                 std::string shown) {
    auto model = TWMenuPickerViewModel::make();
    std::vector<TWMenuPickerViewModelItem> items;
    for (auto& label : labels) items.push_back({std::move(label), ""});
    model->items.set(std::move(items));
    model->selectedIndex.set(selected);
    model->selectedItemLabel.set(std::move(shown));
    return model;
}

// One controller serves all the menu pickers, which works because it holds no state. It is made on
// the first call and lives until the program ends, so the returned reference stays valid.
const std::shared_ptr<TWMenuPickerInteractorActions>& still() {
    static const std::shared_ptr<TWMenuPickerInteractorActions> controller = std::make_shared<StillController>();
    return controller;
}

std::shared_ptr<TWMenuPickerViewModel> speeds() { return menuModel({"Half", "Normal", "Double"}, 1, "Normal"); }

ui::View speedMenu(std::shared_ptr<TWMenuPickerViewModel> model) {
    return ui::View(TWMenuPickerView{"Speed", std::move(model), still()})
        .labeledContentStyle(std::make_shared<TWMenuPickerHorizontalLabelStyle>(8));
}

// The controllers and the menu models are two lists of equal length, matched by position. Index 1
// points at the second pair, the Staccato and Legato menu, whose own selection is Legato; adding a
// menu means adding to both lists.
ui::View dynamicMenu() {
    auto dynamic = TWDynamicMenuViewModel::make();
    dynamic->label.set("Articulation");
    dynamic->selectedIndex.set(1);
    return ui::View(TWDynamicMenuPickerView{dynamic, {still(), still()},
                                            {menuModel({"Open"}, 0, "Open"), menuModel({"Staccato", "Legato"}, 1, "Legato")}})
        .labeledContentStyle(std::make_shared<TWMenuPickerHorizontalLabelStyle>(8));
}

// In the row without entries the stack has no spacing, so the caption after the menu starts just
// where the menu's space ends; it would move left if the hidden menu took up no room.
ui::View menus() {
    return page({row("selected: Normal", speedMenu(speeds())), row("selected: none", speedMenu(menuModel({"Half", "Normal"}, std::nullopt, ""))),
                 row("no entries (hidden)", ui::HStack(ui::alignment::vCenter, 0, {speedMenu(menuModel({}, std::nullopt, "")), caption("<- keeps its place")})),
                 row("dynamic menu", dynamicMenu()),
                 row("more menu", TWMoreMenuView(ui::Group({ui::Button("Copy", [] {}), ui::Button("Paste", [] {})}))),
                 row("popover more menu", TWPopoverMoreMenuView([] { return ui::View(ui::Text("Settings")); }))},
                460);
}

// Holds a single menu, since openFirstMenu() opens the first one it meets. The height of 220
// equals the subject's window and leaves room below the row for the open list.
ui::View openMenuPanel() {
    return page({row("open menu", speedMenu(speeds()))}, 460).frame(std::nullopt, 220);
}

// The actions are empty because the subject's preparation only opens the menu and picks no entry.
ui::View openMoreMenuPanel() {
    return page({row("open more menu", TWMoreMenuView(ui::Group({ui::Button("Copy Pattern", [] {}), ui::Button("Paste Pattern", [] {}),
                                                                   ui::Divider(), ui::Button("Reset Pattern", [] {}, ui::ButtonRole::destructive)})))},
                460)
        .frame(std::nullopt, 220);
}

// Handed to TWPopoverMoreMenuView as a function, so the form is built when that view asks for it.
// The constant binding keeps the toggle on.
ui::View settingsForm() {
    return ui::View(TWPopoverFormView("LFO Settings", 144, [] {
        return ui::View(ui::Group({ui::View(TWPopoverMenuPickerView{"Rate Mode", menuModel({"Free", "Sync"}, 1, "Sync"), still()}),
                                   ui::View(ui::Toggle("Retrigger", ui::Binding<bool>::constant(true))),
                                   ui::View(ui::Text("Phase 90°")).foregroundColor(TWColors::controlValue())}));
    }));
}

// The size class is set outside the whole page so that it reaches the button's view and the form
// it presents. pickerSubjects() passes regular for the popover picture and compact for the sheet.
ui::View popoverForm(std::optional<ui::UserInterfaceSizeClass> sizeClass) {
    return page({row("popover more menu", TWPopoverMoreMenuView(settingsForm))}, 560)
        .frame(std::nullopt, 300)
        .environment<ui::HorizontalSizeClassKey>(sizeClass);
}

// Searches depth first and tests a node before its children, so an outer match wins over one
// nested in it. `node` must not be null; the result is null when nothing matches. `matches` is a
// plain function pointer, so only lambdas without captures can be passed.
ui::NodePtr first(const ui::NodePtr& node, bool (*matches)(const ui::Node&)) {
    if (matches(*node)) return node;
    for (const auto& child : node->children()) {
        if (auto found = first(child, matches)) return found;
    }
    return nullptr;
}

// Needs the tree that draw() builds with its update before the preparation. Without a menu in it
// nothing is opened.
void openFirstMenu(ui::ViewHost& host) {
    if (auto menu = first(host.root(), [](const ui::Node& node) { return ui::presentsMenu(node); })) ui::openMenu(host, menu);
}

// The caption in popoverForm() is plain text, so the first button met comes from the popover more
// menu. Tapping it presents the form, which the update after the preparation then lays out.
void pressFirstButton(ui::ViewHost& host) {
    if (auto button = first(host.root(), [](const ui::Node& node) { return node.as<ui::Button>() != nullptr; })) ui::tap(host, button);
}

} // namespace

// Each subject has one size with an empty suffix, so draw() names the picture after the subject
// alone. The names must stay distinct, or write() would put two pictures into the same files. The
// sizes repeat the widths and heights fixed by the page functions.
std::vector<Subject> pickerSubjects() {
    return {
        {.name = "segmented-controls", .makeView = segmentedControls, .sizes = {{"", {560, 380}}}, .truncatedTexts = {}},
        {.name = "menu-pickers", .makeView = menus, .sizes = {{"", {460, 330}}}, .truncatedTexts = {}},
        {.name = "menu-picker-open", .makeView = openMenuPanel, .sizes = {{"", {460, 220}}}, .truncatedTexts = {}, .prepare = openFirstMenu},
        {.name = "more-menu-open", .makeView = openMoreMenuPanel, .sizes = {{"", {460, 220}}}, .truncatedTexts = {}, .prepare = openFirstMenu},
        {.name = "popover-form-popover", .makeView = [] { return popoverForm(ui::UserInterfaceSizeClass::regular); },
         .sizes = {{"", {560, 300}}}, .truncatedTexts = {}, .prepare = pressFirstButton},
        {.name = "popover-form-sheet", .makeView = [] { return popoverForm(ui::UserInterfaceSizeClass::compact); },
         .sizes = {{"", {560, 300}}}, .truncatedTexts = {}, .prepare = pressFirstButton},
    };
}

} // namespace preview
