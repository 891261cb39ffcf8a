// The shell's page picker and page area over one view model, a page's editor area container in
// both arrangements, and the root editor layout at the first width of each size class. Coloured
// stand-ins take the places of the header, the sliders and the pages' controls.
#include <memory>
#include <string>
#include <vector>

#include "controls/layout/TWSizeClassReader.hpp"
#include "controls/style/TWColors.hpp"
#include "preview/pages/Subject.hpp"
#include "shell/TWEditorAreaContainerView.hpp"
#include "shell/TWEditorAreaSegmentedPickerControl.hpp"
#include "shell/TWEditorAreaView.hpp"
#include "shell/TWRootEditorLayout.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
using enum TWEditorPage;

ui::View caption(const std::string& text, ui::Color color = TWColors::controlTickLabel()) {
    return ui::View(ui::Text(text)).font(ui::Font::footnote()).foregroundColor(color);
}

// A labelled block of one colour, as wide and high as given; a length that is none takes what is
// offered, from the minimum given.
ui::View block(const std::string& label, ui::Color color, ui::FlexibleFrame frame) {
    // The frame is applied before the background, so the colour fills the whole frame and not just
    // the area behind the text.
    return caption(label, ui::Color::white()).frame(frame).background(ui::RoundedRectangle(6).fill(color));
}

// Equal minimum and maximum lengths pin the block to one size, whatever room it is offered. The
// result is a function because the shell's views take builders. It holds copies of the label,
// colour and lengths, so it can be called after this function has returned.
std::function<ui::View()> standIn(const std::string& label, ui::Color color, double width, double height) {
    return [=] { return block(label, color, {.minWidth = width, .maxWidth = width, .minHeight = height, .maxHeight = height}); };
}

// The selection is set without a check that the items contain it. pagePickers uses this to select
// slides in a picker that has only main, details and manual.
std::shared_ptr<TWEditorAreaSegmentedControlViewModel> pages(std::vector<TWEditorPage> items, TWEditorPage selected) {
    auto model = TWEditorAreaSegmentedControlViewModel::make(std::move(items));
    model->selectedPage.set(selected);
    return model;
}

ui::View picker(const std::shared_ptr<TWEditorAreaSegmentedControlViewModel>& model) {
    return TWEditorAreaSegmentedPickerControl{model, "TWMode", "Editor"};
}

// Each row gets a model of its own, so a selection in one picker does not reach the others. The
// picker receives the shared pointer, which is why the model can be made inside the call.
ui::View pagePickers() {
    const auto row = [](const std::string& name, ui::View sample) {
        return ui::View(ui::VStack(ui::alignment::leading, 2, {caption(name), std::move(sample)}));
    };
    return sheet({row("drummer, Main", picker(pages({main, details, manual, generic}, main))),
                  row("drummer, Manual", picker(pages({main, details, manual, generic}, manual))),
                  row("synth step bass, LFO", picker(pages({main, details, slides, lfo, manual, generic}, lfo))),
                  row("synth modulated pad, Envelope", picker(pages({main, details, envelope, lfo, manual}, envelope))),
                  row("drummer, a page it lacks (first marked)", picker(pages({main, details, manual}, slides))),
                  row("pad player without the generic page (hidden, keeps its place)", picker(pages({main}, main)))},
                 1, 16);
}

// A page of the editor: main editor and side panels in the container.
ui::View editorPage(const std::string& name, ui::Color color) {
    // Within this function the name hides the page enumerator main. The block takes all the width
    // and height it is offered, but asks for at least 180 in height. The captures are copies, so
    // the builder does not depend on this call's arguments.
    const auto main = [=] { return block(name, color, {.maxWidth = ui::infinity, .minHeight = 180, .maxHeight = ui::infinity}); };
    // The two panel builders differ in shape, so the picture shows which one the container used:
    // 240 by 160 for the panels beside the main editor, 300 by 60 for the stacked arrangement.
    return TWEditorAreaContainerView(TWEditorAreaSidePanels(standIn("side panels", TWColors::controlButtonOff(), 240, 160),
                                                            standIn("side panels, stacked", TWColors::controlButtonOff(), 300, 60)),
                                     main);
}

// The picker over a page area of four slots, the details page selected.
ui::View pageArea() {
    // The picker and the page area must share this one model, since the selection is their only
    // link. With details selected, the picture should show the green block of slot 2.
    const auto model = pages({main, details, manual, generic}, details);
    const auto slot = [](const std::string& name, ui::Color color) { return standIn(name, color, 460, 160); };
    // The sheet's padding takes 32 from each side of the 520 by 240 window, leaving 488 by 208. A
    // slot of 460 by 160 then fits with 48 left above it for the picker.
    return sheet({ui::VStack(ui::alignment::hCenter, 0,
                             {picker(model), TWEditorAreaView(model, slot("slot 1: Main", ui::Color::blue()),
                                                              slot("slot 2: Details", ui::Color::green()),
                                                              slot("slot 3: Manual", ui::Color::red()),
                                                              slot("slot 4: Generic", ui::Color::yellow()), nullptr, nullptr)})},
                 1, 16);
}

ui::View container() {
    // The inner frame stops the page growing beyond 720, and the outer one takes up the rest of
    // the window. The padding lies outside the size class reader, so the reader is offered 16 less
    // than the window's width: 1016 of 1032 side by side, and 484 of 500 stacked.
    return ui::View(TWSizeClassReader{ui::View(editorPage("main editor", ui::Color::blue()))
                                          .frame(ui::FlexibleFrame{.maxWidth = 720})
                                          .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity})})
        .padding(8)
        .background(TWColors::editorContainerBackground());
}

// Both closures hold the shared model, which keeps it alive after this function returns and ties
// the picker to the page area. The header parts are fixed blocks, so differences between the
// pictures come from the layout.
ui::View rootLayout() {
    const auto model = pages({main, details, manual, generic}, main);
    const auto layout = TWRootEditorLayout(
        [model] { return picker(model); }, standIn("player picker, regenerate", TWColors::buttonPlatter(), 128, 110),
        standIn("complexity, intensity", TWColors::controlButtonOff(), 110, 100),
        standIn("headline", ui::Color::gray(0.35), 110, 18),
        [model] {
            // One builder fills all four slots, so the picture stays the same whichever of the
            // four pages is selected.
            const auto page = [] { return editorPage("main editor", ui::Color::blue()); };
            return ui::View(TWEditorAreaView(model, page, page, page, page, nullptr, nullptr));
        });
    // No padding goes around the reader, unlike in container, so the window widths listed below
    // are the widths it is offered. Sizes as close as 786 and 787 would miss their purpose if a
    // margin were added here.
    return ui::View(TWSizeClassReader{layout}).background(TWColors::editorContainerBackground());
}

} // namespace

std::vector<Subject> shellPageAreaSubjects() {
    return {
        {.name = "shell-page-pickers", .makeView = pagePickers, .sizes = {{"", {560, 420}}}, .truncatedTexts = {}},
        {.name = "shell-page-area", .makeView = pageArea, .sizes = {{"", {520, 240}}}, .truncatedTexts = {}},
        {.name = "shell-editor-area-container",
         .makeView = container,
         .sizes = {{"side-by-side", {1032, 300}}, {"stacked", {500, 320}}},
         .truncatedTexts = {}},
        {.name = "shell-root-layout",
         .makeView = rootLayout,
         .sizes = {{"xsmall", {322, 560}}, {"small", {444, 560}}, {"medium", {786, 560}}, {"large", {787, 420}},
                   {"xlarge", {1016, 340}}},
         .truncatedTexts = {}},
    };
}

} // namespace preview
