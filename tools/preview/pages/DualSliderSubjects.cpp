// The range sliders, the note-range slider and the XY pad, each at a few positions of its handles,
// with a range from the host that holds a single value.
#include <cstdint>
#include <memory>

#include "controls/dual/TWDualSliderViews.hpp"
#include "controls/dual/TWNoteRangeDualSlider.hpp"
#include "controls/dual/TWXYPad.hpp"
#include "controls/style/TWColors.hpp"
#include "preview/pages/Subject.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
using IntModel = TWGenericDualSliderViewModel<std::int64_t>;
using RealModel = TWGenericDualSliderViewModel<double>;

// The captions have a fixed width and the rows put no gap after them, so the controls line up in
// one column. The same constants give the window its size at the end, so a change here resizes
// both together.
constexpr double captionWidth = 190, controlWidth = 300, padding = 16, spacing = 14;

// The bounds go into the model just as they are given, neither ordered nor compared with the
// handles. That lets a caller hand over a minimum of 60 with a maximum of 20.
std::shared_ptr<IntModel> intModel(std::int64_t lower, std::int64_t upper, std::int64_t minimum = 0, std::int64_t maximum = 100) {
    auto model = IntModel::make();
    model->lowerValue.set(lower);
    model->upperValue.set(upper);
    model->minValue = minimum;
    model->maxValue = maximum;
    return model;
}

// The spoken texts are not worked out from the numbers, so a caller that changes a note must
// change its text too: 36 goes with C1 and 67 with G4.
std::shared_ptr<IntModel> noteModel(std::int64_t lower, std::int64_t upper, const char* lowerText, const char* upperText) {
    auto model = intModel(lower, upper, 0, 127);
    model->minimumValueDistance = 10;
    model->accessibilityLowerValue = lowerText;
    model->accessibilityUpperValue = upperText;
    return model;
}

ui::View caption(const std::string& text) {
    return ui::View(ui::Text(text))
        .font(ui::Font::caption())
        .foregroundColor(TWColors::controlTickLabel())
        .frame(captionWidth, std::nullopt, ui::Alignment::leading());
}

ui::View row(const std::string& name, ui::View control) {
    return ui::HStack(ui::alignment::vCenter, 0, {caption(name), std::move(control)});
}

// The padding comes before the flexible frame, so the background also covers the margin, and the
// top leading alignment keeps the rows in the corner when the window is larger than they are.
ui::View page(std::vector<ui::View> rows) {
    return ui::View(ui::VStack(ui::alignment::leading, spacing, std::move(rows)))
        .padding(padding)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading()})
        .background(TWColors::editorViewBackground1());
}

ui::View rangeSliders() {
    auto real = RealModel::make();
    real->lowerValue.set(0.1);
    real->upperValue.set(0.35);
    auto slider = [](ui::View view) { return view.frame(controlWidth, std::nullopt); };
    auto noteRange = [](std::shared_ptr<IntModel> model) {
        return ui::View(TWNoteRangeDualSlider{std::move(model), "Note Range", "Lowest Note", "Highest Note"}).frame(controlWidth, std::nullopt);
    };
    // In the host range row the minimum of 60 lies above the maximum of 20, while the handles ask
    // for 30 and 90. The note row at 50 and 60 sits exactly at the minimum distance of 10 that
    // noteModel sets.
    return page({
        row("Range slider, 20 to 80", slider(TWDualSliderIntView<std::int64_t>{intModel(20, 80)})),
        row("Range slider, 0.10 to 0.35 (real)", slider(TWDualSliderFloatView<double>{real})),
        row("Range slider, both at 50", slider(TWDualSliderIntView<std::int64_t>{intModel(50, 50)})),
        row("Range slider, both at the ends", slider(TWDualSliderIntView<std::int64_t>{intModel(0, 100)})),
        row("Range slider, host range 60 to 20", slider(TWDualSliderIntView<std::int64_t>{intModel(30, 90, 60, 20)})),
        row("Note range, C1 to G4", noteRange(noteModel(36, 67, "C1", "G4"))),
        row("Note range, 10 apart", noteRange(noteModel(50, 60, "D2", "C3"))),
        row("Note range, whole keyboard", noteRange(noteModel(0, 127, "C-2", "G8"))),
    });
}

ui::View xyPads() {
    // A pad reads the same two-handle model as the sliders: x is stored as the lower value and y
    // as the upper one, so x may be the larger, as in 100 and 0.
    auto pad = [](std::int64_t x, std::int64_t y, double width, double height, std::string xLabel = "Melody",
                  std::string yLabel = "Octave") {
        return ui::View(TWXYPad{intModel(x, y), {std::move(xLabel), std::move(yLabel)}}).frame(width, height);
    };
    return page({
        row("XY pad, 50 and 50", pad(50, 50, 160, 120)),
        row("XY pad, 0 and 100", pad(0, 100, 160, 120)),
        row("XY pad, 100 and 0", pad(100, 0, 160, 120)),
        row("XY pad, 76 high", pad(70, 30, 90, 76)),
        row("XY pad, too narrow for its labels", pad(30, 70, 40, 76)),
    });
}

} // namespace

std::vector<Subject> dualSliderSubjects() {
    // This comes to 2 * 16 + 190 + 300 = 522 points.
    const double width = 2 * padding + captionWidth + controlWidth;
    // The heights add up the rows by hand: five sliders of 20, three note ranges of 34 and seven
    // gaps of 14 within the padding make 332, and the pads make 600. A row added to a page needs
    // its height and one more gap here.
    return {
        {.name = "dual-sliders", .makeView = rangeSliders, .sizes = {{"", {width, 2 * padding + 5 * 20 + 3 * 34 + 7 * spacing}}}, .truncatedTexts = {}},
        {.name = "xy-pads", .makeView = xyPads, .sizes = {{"", {width, 2 * padding + 3 * 120 + 2 * 76 + 4 * spacing}}}, .truncatedTexts = {}},
    };
}

} // namespace preview
