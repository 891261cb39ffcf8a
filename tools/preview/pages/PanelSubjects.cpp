// Pages as the editor area arranges them today: a stand-in for the main editor beside its side
// panel, or above the side panel's alternative form in a scroll view, at the first window size of
// each size class. Two pages: the fills-and-swing panel of the main pages and the groove panel of
// the details pages, with stand-ins where their controls will be.
#include <array>

#include "controls/TWEditorControlLabelView.hpp"
#include "controls/layout/TWDetailsSidePanels.hpp"
#include "controls/layout/TWEditorAdaptiveContainerView.hpp"
#include "controls/layout/TWEditorAreaClipShape.hpp"
#include "controls/layout/TWEditorMainPanelControlsLayouts.hpp"
#include "controls/layout/TWEditorPanelContainers.hpp"
#include "controls/layout/TWLayoutDefinition.hpp"
#include "controls/layout/TWScrollView.hpp"
#include "controls/layout/TWSizeClassReader.hpp"
#include "controls/layout/TWViewBuilders.hpp"
#include "controls/style/TWColors.hpp"
#include "preview/pages/Subject.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

// The space around the editor area, so its border and corners show.
constexpr double margin = 8;

// Stands where a control will be: a platter over its caption, as wide as a control column.
std::function<ui::View()> control(const std::string& caption) {
    return [caption] {
        return ui::View(ui::VStack(ui::alignment::hCenter, 6,
                                   {ui::RoundedRectangle(10).fill(TWColors::buttonPlatter()).frame(56, 56),
                                    TWEditorControlLabelView(caption)}))
            .frame(TWLayoutDeskora::controlColumnWidth, std::nullopt);
    };
}

// Stands where the page's main editor will be, taking the space a page's layout takes.
ui::View mainEditor() {
    return ui::View(ui::Text("Main editor"))
        .font(ui::Font::footnote())
        .foregroundColor(TWColors::controlTickLabel())
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity});
}

struct SidePanels {
    std::function<ui::View()> regular;
    std::function<ui::View()> alternative;
};

ui::View editorArea(const SidePanels& panels) {
    const auto sideBySide = [panels] {
        return ui::View(ui::HStack(ui::alignment::vCenter, 0,
                                   {TWEditorMainRegularContentView{mainEditor()}, TWEditorSidePanelRegularContentView{panels.regular()}}));
    };
    const auto stacked = [panels] {
        return ui::View(TWScrollView{[panels] {
            return ui::View(ui::VStack(ui::alignment::hCenter, 0,
                                       {TWEditorMainNarrowContainerView(mainEditor), TWEditorSidePanelNarrowContentView{panels.alternative()}}));
        }});
    };
    const ui::View area = TWEditorAdaptiveContainerView{.verticalThreshold = TWVerticalSizeClass::regular,
                                                        .horizontalThreshold = TWHorizontalSizeClass::large,
                                                        .horizontalSplitContent = sideBySide,
                                                        .verticalSplitContent = stacked};
    // Centred in the space it is given, as the editor container places it.
    const ui::View centred = editorAreaClipShape(area).frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity});
    return ui::View(TWSizeClassReader{centred}).padding(margin).background(TWColors::editorContainerBackground());
}

SidePanels fillsAndSwing() {
    return {[] { return ui::View(TWEditorMainPanelControlsView(control("Fills"), control("Complexity"), control("Swing"))); },
            [] { return ui::View(TWEditorMainPanelControlsCompactView{control("Fills"), control("Complexity"), control("Swing")}); }};
}

SidePanels groove() {
    return {[] {
                return ui::View(TWDetailsEditorSidePanelControlsLayout(control("Feel"), control("Speed"), control("Dynamics"),
                                                                       control("Humanize")));
            },
            [] {
                return ui::View(TWEditorDetailsPanelControlsCompactView(control("Feel"), control("Speed"), control("Dynamics"),
                                                                        control("Humanize")));
            }};
}

std::vector<SubjectSize> sizeClassWindows() {
    // A width and a height just inside each class (the classes change at 322/323, 444/445, 786/787,
    // 1015/1016 across and 172/173, 227/228 down): the first width of each, the first regular
    // height, and the last compact one, which is the only compact height that holds the area's
    // minimum of 212. At minimal height nothing holds it: that picture shows the area cut off.
    struct Size {
        const char* suffix;
        double width, height;
    };
    constexpr std::array sizes{
        Size{"xsmall-regular", 322, 228}, Size{"small-regular", 323, 228},   Size{"medium-regular", 445, 228},
        Size{"large-regular", 787, 228},  Size{"xlarge-regular", 1016, 228}, Size{"xlarge-minimal", 1016, 172},
        Size{"xlarge-compact", 1016, 227}, Size{"large-compact", 787, 227},
        // Stacked, tall enough to show the side panel under the main editor.
        Size{"xsmall-tall", 322, 440},    Size{"small-tall", 323, 440},     Size{"medium-tall", 445, 440},
        Size{"large-tall", 787, 440},
    };
    std::vector<SubjectSize> windows;
    for (const auto& size : sizes) windows.push_back({size.suffix, {size.width + 2 * margin, size.height + 2 * margin}});
    return windows;
}

} // namespace

std::vector<Subject> panelSubjects() {
    return {
        {.name = "main-page-panels", .makeView = [] { return editorArea(fillsAndSwing()); }, .sizes = sizeClassWindows(), .truncatedTexts = {}},
        {.name = "details-page-panels", .makeView = [] { return editorArea(groove()); }, .sizes = sizeClassWindows(), .truncatedTexts = {}},
    };
}

} // namespace preview
