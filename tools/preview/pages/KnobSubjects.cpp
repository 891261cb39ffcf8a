// Knob groups in each state (plain, with captions, locked, with a lock glyph open and closed,
// with a titled scrubber), with small and regular knobs, and the details page's panel of four
// columns with real knob groups at the widths where it changes.
#include <memory>
#include <string>

#include "binding/TWScrubberStringBindingFactory.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/knobs/TWKnobGroupFactory.hpp"
#include "controls/layout/TWDetailsSidePanels.hpp"
#include "controls/layout/TWEditorPanelContainers.hpp"
#include "controls/layout/TWLayoutDefinition.hpp"
#include "controls/layout/TWSizeClass.hpp"
#include "controls/style/TWColors.hpp"
#include "preview/pages/Subject.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

// A lock that only a host would change; the preview shows it as set.
struct FixedLock final : TWGenericToggleInteractorActions {
    void switchOn() override {}
    void switchOff() override {}
    void toggle() override {}
};

std::shared_ptr<TWGenericSliderViewModel<double>> knobModel(double value, double minimum, double maximum, double neutral) {
    auto model = TWGenericSliderViewModel<double>::make(value, minimum, maximum, neutral);
    model->neutralValue = neutral;
    model->step = 1;
    model->accessibilityValue = std::to_string(static_cast<int>(value));
    return model;
}

std::shared_ptr<TWGenericBooleanViewModel> lock(bool isOn) { return TWGenericBooleanViewModel::make(isOn); }

ui::View groups(TWHorizontalSizeClass sizeClass) {
    const auto rate = knobModel(40, 0, 100, 0);
    const std::vector<ui::View> cells{
        TWKnobGroupFactory::makeStandardKnobGroup("Swing", knobModel(25, 0, 100, 0)),
        TWKnobGroupFactory::makeStandardKnobGroup("Feel", knobModel(-20, -50, 50, 0), lock(false), nullptr,
                                                  TWKnobBottomLabelStrings{"Pull", "Push"}),
        TWKnobGroupFactory::makeStandardKnobGroup("Humanize", knobModel(70, 0, 100, 0), lock(true)),
        TWKnobGroupFactory::makeLockToggleGlyphKnobGroup("Fills", knobModel(60, 0, 100, 0), lock(false), std::make_shared<FixedLock>()),
        TWKnobGroupFactory::makeLockToggleGlyphKnobGroup("Swing", knobModel(35, 0, 100, 0), lock(true), std::make_shared<FixedLock>()),
        TWKnobGroupFactory::makeStaticLabelScrubberKnobGroup("Rate", rate, TWScrubberStringBindingFactory::makeBinding(rate), "",
                                                             ZRVistaformControls::ParameterUnit{"Hz"}),
    };
    return ui::View(sheet(cells, cells.size(), 12)).environment<TWHorizontalSizeClassKey>(sizeClass);
}

ui::View knobGroups() {
    return ui::VStack(ui::alignment::leading, 0, {groups(TWHorizontalSizeClass::large), groups(TWHorizontalSizeClass::small)});
}

// A stand-in where the speed menu will be.
ui::View speed() {
    return ui::View(ui::VStack(ui::alignment::hCenter, 6,
                               {TWEditorControlLabelView("Speed"), ui::RoundedRectangle(4).fill(TWColors::buttonPlatter()).frame(60, 22)}))
        .frame(TWLayoutDeskora::controlColumnWidth, std::nullopt);
}

// The details page's panel below the main editor, as wide as the window, in the window's class.
ui::View detailsPanel() {
    const auto panel = TWEditorSidePanelNarrowContentView{TWEditorDetailsPanelControlsCompactView(
        [] {
            return ui::View(TWKnobGroupFactory::makeStandardKnobGroup("Feel", knobModel(10, -50, 50, 0), nullptr, nullptr,
                                                                      TWKnobBottomLabelStrings{"Pull", "Push"}));
        },
        speed, [] { return ui::View(TWKnobGroupFactory::makeStandardKnobGroup("Dynamics", knobModel(60, 0, 100, 0))); },
        [] { return ui::View(TWKnobGroupFactory::makeStandardKnobGroup("Humanize", knobModel(30, 0, 100, 0))); })};
    return ui::View(ui::GeometryReader([panel](const ui::GeometryProxy& proxy) {
               return ui::View(panel).environment<TWHorizontalSizeClassKey>(TWHorizontalSizeClass(proxy.size.width));
           }))
        .background(TWColors::editorContainerBackground());
}

} // namespace

std::vector<Subject> knobSubjects() {
    return {
        {.name = "knob-groups", .makeView = knobGroups, .sizes = {{"", {6 * 90 + 24, 2 * 136 + 24}}}, .truncatedTexts = {}},
        {.name = "knob-details-panel",
         .makeView = detailsPanel,
         .sizes = {{"xsmall", {322, 300}}, {"small", {323, 180}}, {"medium", {445, 180}}},
         .truncatedTexts = {}},
    };
}

} // namespace preview
