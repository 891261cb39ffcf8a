// The scrubbers: titled, dynamic and popover scrubbers over slider view models, the library's
// styles in each state, and the typed entry a click opens.
#include <memory>
#include <string>
#include <vector>

#include "binding/TWScrubberStringBindingFactory.hpp"
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/scrubbers/TWDynamicScrubber.hpp"
#include "controls/scrubbers/TWPopoverScrubberView.hpp"
#include "controls/scrubbers/TWTitledScrubber.hpp"
#include "controls/style/TWColors.hpp"
#include "preview/pages/Subject.hpp"
#include "vistaform/Scrubber.hpp"
#include "vistaform/ScrubberStyles.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;
namespace vf = ZRVistaformControls;

// With the page's padding of 16 and the row's spacing of 12, samples start at 16 + 150 + 12 = 178,
// which leaves 460 - 178 - 16 = 266 of the window's width for them.
constexpr double nameWidth = 150;
// Used for the row and again in the subject's `truncatedTexts`, so both hold the same text.
const std::string longLabel = "Humanize velocity of the ghost notes";

ui::View caption(const std::string& text) {
    return ui::View(ui::Text(text)).font(ui::Font::caption()).foregroundColor(TWColors::controlTickLabel()).frame(nameWidth, std::nullopt,
                                                                                                                ui::Alignment::leading());
}

ui::View row(const std::string& name, const ui::View& sample) { return ui::HStack(ui::alignment::vCenter, 12, {caption(name), sample}); }

// The rows at rest and with the knob dragged differ only in `callerEditing`, a constant that
// stands for an edit made elsewhere. The label is needed twice, as a view and as a string; the
// lambda copies it because it may run after this call has returned.
ui::View dynamicScrubber(double value, bool callerEditing, const std::string& label) {
    auto model = TWGenericSliderViewModel<double>::make(value, 0, 100, 50);
    return TWDynamicScrubber<TWEditorControlLabelView>(model, ui::Binding<bool>::constant(callerEditing), nullptr, true,
                                                       [label] { return TWEditorControlLabelView(label); }, label);
}

// A style drawn directly in one state, in the editor's scrubber colours.
ui::View styled(const vf::ScrubberStyle& style, bool dragging, bool enteringText, bool readOnly,
                std::shared_ptr<const vf::ScrubberColors> colors) {
    // Filled in by hand in place of a scrubber, so that dragging, typing or read-only can be drawn
    // without any input. The value is fixed at 64 % in each state.
    vf::ScrubberStyleConfiguration c;
    c.label = TWEditorControlLabelView(std::string("Swing"));
    c.labelString = "Swing";
    c.valueText = "64";
    c.unitText = "%";
    c.isDragging = dragging;
    c.isEnteringText = enteringText;
    c.isReadOnly = readOnly;
    c.colors = std::move(colors);
    return style.makeBody(c);
}

// Stacks three kinds of row: scrubbers over view models, bare styles put into one state by
// styled(), and the typed entry on its own, without the click that would open it.
ui::View scrubbers() {
    auto real = TWGenericSliderViewModel<double>::make(64, 0, 100, 50);
    auto integer = TWGenericSliderViewModel<std::int64_t>::make(7, 0, 12, 0);
    auto rate = TWGenericSliderViewModel<double>::make(2.5, 0, 10, 1);
    auto bars = TWGenericSliderViewModel<std::int64_t>::make(12, 1, 64, 4);
    // styled() has to be handed its colours: the key's default value goes with the default style,
    // the popover set with the popover style.
    const auto editorColors = vf::ScrubberColorsKey::defaultValue();
    const auto popoverColors = std::make_shared<const vf::PopoverScrubberColors>();
    const vf::DefaultScrubberStyle defaultStyle;
    const vf::PopoverScrubberStyle popoverStyle(ui::alignment::hCenter, 2, vf::ScaleableFont::system(11, ui::FontWeight::regular),
                                                vf::ScaleableFont::system(13, ui::FontWeight::regular), true, std::nullopt, 80);

    // In the decimal row the same `rate` model goes to the scrubber and to its text binding, so
    // the text belongs to the value being scrubbed; a second model would separate them.
    std::vector<ui::View> rows{
        row("titled, real", TWTitledScrubber<double>("Amount", real)),
        row("titled, integer", TWTitledScrubber<std::int64_t>("Voices", integer)),
        row("titled, decimal with unit",
            TWTitledScrubber<double>("Rate", rate, TWScrubberStringBindingFactory::makeDecimalBinding(rate, nullptr),
                                     vf::ParameterUnit{"Hz"}, 1, 6, 12)),
        row("dynamic, at rest", dynamicScrubber(64, false, "Swing")),
        row("dynamic, knob dragged", dynamicScrubber(64, true, "Swing")),
        row("dynamic, long label", dynamicScrubber(64, false, longLabel)),
        row("popover row", ui::View(TWPopoverScrubberView("Length in bars", bars)).frame(240)),
        row("style: dragged", styled(defaultStyle, true, false, false, editorColors)),
        row("style: read-only", styled(defaultStyle, false, false, true, editorColors)),
        row("popover style: typing", styled(popoverStyle, false, true, false, popoverColors)),
        row("typed entry (popover)", ui::View(vf::ScrubberTextEntry{"Swing", "64", "%", {}})
                                         .background(ui::RoundedRectangle(8).fill(TWColors::editorViewBackground2()))),
    };
    // Fills the window with the rows at the top left; the background comes last to cover all of
    // it.
    return ui::View(ui::VStack(ui::alignment::leading, 10, std::move(rows)))
        .padding(16)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading()})
        .background(TWColors::editorViewBackground1());
}

} // namespace

// The long label is listed as a text expected to be shortened. It is given whole because
// truncatedTexts() in Picture.cpp reports the requested text, joined from its runs, and not the
// cut form.
std::vector<Subject> scrubberSubjects() {
    return {{.name = "scrubbers", .makeView = scrubbers, .sizes = {{"", {460, 520}}}, .truncatedTexts = {longLabel}}};
}

} // namespace preview
