// The horizontal slider groups and the vertical slider group, each at a few values, locked and
// unlocked, and with a range from the host the wrong way round (60 to 20, "Reversed").
#include <cstdint>
#include <memory>

#include "binding/TWLabelViewModels.hpp"
#include "controls/sliders/TWHorizontalNoteRangeSliderGroup.hpp"
#include "controls/sliders/TWHorizontalSliderGroup.hpp"
#include "controls/sliders/TWVerticalSliderGroup.hpp"
#include "controls/style/TWColors.hpp"
#include "preview/pages/Subject.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
using SliderModel = TWGenericSliderViewModel<double>;
using RangeModel = TWGenericDualSliderViewModel<std::int64_t>;

// The window sizes in sliderSubjects are worked out from these values, so a change here carries
// through to them. The row heights and the gap between columns are written there as plain numbers.
constexpr double captionWidth = 190, controlWidth = 300, padding = 16, spacing = 14;
constexpr double columnWidth = 96, columnHeight = 230;

// The bounds are passed on in the order given, without sorting. That lets a range such as 16 to 1
// or 60 to 20 reach the control reversed. The minimum is also passed as the fourth argument.
std::shared_ptr<SliderModel> sliderModel(double value, double minimum, double maximum) {
    auto model = SliderModel::make(value, minimum, maximum, minimum);
    return model;
}

// The fixed width makes the controls of all rows start at the same distance from the left, however
// long the caption is.
ui::View caption(const std::string& text) {
    return ui::View(ui::Text(text))
        .font(ui::Font::caption())
        .foregroundColor(TWColors::controlTickLabel())
        .frame(captionWidth, std::nullopt, ui::Alignment::leading());
}

ui::View row(const std::string& name, ui::View control) {
    return ui::HStack(ui::alignment::vCenter, 0, {caption(name), std::move(control).frame(controlWidth, std::nullopt)});
}

// Padding is applied before the frame that fills the window, so the content stays 16 from the top
// left corner while the background covers the whole window.
ui::View page(ui::View content) {
    return std::move(content)
        .padding(padding)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading()})
        .background(TWColors::editorViewBackground1());
}

// The range row's values follow from 60 being C3, at twelve notes to the octave: 36 is two octaves
// lower, C1, and 67 is seven notes higher, G3. They lie 31 apart, well over the minimum distance
// of 10. In the 60.9 row the fraction is dropped, since rounding to 61 would name the next note.
ui::View horizontalSliders() {
    auto range = RangeModel::make();
    range->minValue = 0;
    range->maxValue = 127;
    range->minimumValueDistance = 10;
    range->lowerValue.set(36);
    range->upperValue.set(67);
    return page(ui::VStack(
        ui::alignment::leading, spacing,
        {
            row("MIDI note, lowest", TWHorizontalSliderGroup::makeLowestNoteSlider("Lowest Note", sliderModel(0, 0, 127), "a", "")),
            row("MIDI note, 60.9 shows C3", TWHorizontalSliderGroup::makeLowestNoteSlider("Lowest Note", sliderModel(60.9, 0, 127), "b", "")),
            row("MIDI note, highest", TWHorizontalSliderGroup::makeLowestNoteSlider("Lowest Note", sliderModel(127, 0, 127), "c", "")),
            row("Note length, 1 of 1...16", TWHorizontalSliderGroup::makeNoteLengthSlider("Note Length", sliderModel(1, 1, 16), "d", "")),
            row("Note length, 12 of 1...16", TWHorizontalSliderGroup::makeNoteLengthSlider("Note Length", sliderModel(12, 1, 16), "e", "")),
            row("Note length, host range 16 to 1", TWHorizontalSliderGroup::makeNoteLengthSlider("Note Length", sliderModel(8, 16, 1), "f", "")),
            row("Note range, C1 to G3", TWHorizontalNoteRangeSliderGroup::makeRangeSlider("Note Range", "Lowest Note", "Highest Note", range,
                                                                                         "g", "")),
        }));
}

ui::View verticalSliders() {
    // The extra width goes both to the group and to the frame around it, so the two must stay in
    // step. Phrase Variation passes 24 and becomes 120 wide; the other columns keep 96.
    auto column = [](const std::string& name, double value, double minimum, double maximum, bool locked, double extra = 0) {
        return ui::View(TWVerticalSliderGroup(sliderModel(value, minimum, maximum), TWLockGlyphLabelViewModel::make(name, locked), name, "",
                                              extra))
            .frame(columnWidth + extra, columnHeight);
    };
    return page(ui::HStack(ui::alignment::top, 8,
                           {
                               column("Complexity", 25, 0, 100, false),
                               column("Intensity", 75, 0, 100, false),
                               column("Locked", 50, 0, 100, true),
                               column("Phrase Variation", 100, 0, 100, false, 24),
                               column("Reversed", 40, 60, 20, false),
                           }));
}

} // namespace

// The sizes add up the contents by hand, so a new row or column must be added here too.
// Horizontally, seven rows have six gaps between them: 32 + 159 + 129 + 57 + 84 gives a height of
// 461, and the width is 522. The vertical page has five columns, 24 extra and four gaps of 8,
// which makes 568 by 262.
std::vector<Subject> sliderSubjects() {
    return {
        {.name = "horizontal-sliders",
         .makeView = horizontalSliders,
         .sizes = {{"", {2 * padding + captionWidth + controlWidth, 2 * padding + 3 * 53 + 3 * 43 + 57 + 6 * spacing}}},
         .truncatedTexts = {}},
        {.name = "vertical-sliders",
         .makeView = verticalSliders,
         .sizes = {{"", {2 * padding + 5 * columnWidth + 24 + 4 * 8, 2 * padding + columnHeight}}},
         .truncatedTexts = {}},
    };
}

} // namespace preview
