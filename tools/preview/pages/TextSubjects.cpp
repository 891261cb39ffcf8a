// The editor's text: its four roles and the weights of the pinned font, figures that keep their
// width, shortening and wrapping, and the small text views of the controls.
#include "controls/TWEditorControlLabelView.hpp"
#include "controls/TWText.hpp"
#include "controls/layout/TWViewHelpers.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "preview/pages/Subject.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

// Shows the editor's text styles as two pages of named samples. The helpers stack up: caption and
// value make the two halves of a line, row joins them, and page sets the collected rows on a
// background of fixed width. textStyles and labels each gather rows under section titles and
// return such a page. textSubjects gives both a size whose width matches the one passed to page,
// and names the text that is meant to be shortened.
constexpr double nameWidth = 150;

// The fixed width makes the samples start at one edge whatever the length of their names: 150 for
// the name plus the row's spacing of 12 puts them at 162.
ui::View caption(const std::string& text) {
    return ui::View(ui::Text(text)).font(ui::Font::caption()).foregroundColor(TWColors::controlTickLabel()).frame(nameWidth, std::nullopt,
                                                                                                                ui::Alignment::leading());
}

// Aligned on the first baseline, so a small name lines up with a larger sample, and with the first
// line of a wrapped one.
ui::View row(const std::string& name, const ui::View& sample) {
    return ui::HStack(ui::alignment::firstTextBaseline, 12, {caption(name), sample});
}

// The 10 above adds to the page's row spacing of 8, so a section stands 18 below the row before
// it.
ui::View sectionTitle(const std::string& title) {
    return semiboldFontWeight(ui::View(ui::Text(title)).font(ui::Font::subheadline()).foregroundColor(TWColors::yellow()))
        .padding(ui::Edges::top, 10);
}

// The order of the modifiers counts. The flexible frame fills the picture and holds the rows at
// the top left, the width is fixed after it, and the background comes last so that it covers the
// full area.
ui::View page(std::vector<ui::View> rows, double width) {
    return ui::View(ui::VStack(ui::alignment::leading, 8, std::move(rows)))
        .padding(16)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading()})
        .frame(width, std::nullopt)
        .background(TWColors::editorViewBackground1());
}

// Sets the colour but no font, which leaves the caller free to apply a role, as textStyles does;
// the overload below takes a ready font instead.
ui::View value(const std::string& text) { return ui::View(ui::Text(text)).foregroundColor(TWColors::controlValue()); }
ui::View value(const std::string& text, const ui::Font& font) { return value(text).font(font); }

// Both pages squeeze this text into a narrow frame, and both subjects list it in truncatedTexts.
// Sharing the constant keeps sample and list equal when the wording changes.
const std::string shortened = "Humanize velocity range of the ghost notes";
const std::string wrapped =
    "The drummer follows the song's groove and plays fills where the arrangement changes; "
    "a longer text wraps at word boundaries inside its width.";

ui::View textStyles() {
    const struct {
        const char* name;
        TWFont role;
    } roles[] = {{"accent", TWFont::accent}, {"title", TWFont::title}, {"label1 (control labels)", TWFont::label1}, {"label2", TWFont::label2}};
    const struct {
        const char* name;
        ui::FontWeight weight;
    } weights[] = {{"regular", ui::FontWeight::regular}, {"medium", ui::FontWeight::medium},
                   {"semibold", ui::FontWeight::semibold}, {"bold", ui::FontWeight::bold}};

    std::vector<ui::View> rows{sectionTitle("Roles")};
    for (const auto& role : roles) rows.push_back(row(role.name, font(value("Swing 64 %"), role.role)));
    rows.push_back(sectionTitle("Weights (body)"));
    for (const auto& weight : weights) rows.push_back(row(weight.name, value("Fills and Swing", ui::Font::body().withWeight(weight.weight))));
    rows.push_back(sectionTitle("Figures"));
    // Stacked so their widths can be compared: only monospaced digits line up.
    const auto figures = [](const ui::Font& font) {
        // Aligned at the trailing edge, so a difference in width shows on the left: with
        // proportional figures 111 is narrower than 888, with monospaced digits both begin at the
        // same place.
        return ui::View(ui::VStack(ui::alignment::trailing, 2, {value("111 %", font), value("888 %", font)}));
    };
    rows.push_back(row("proportional", figures(ui::Font::body())));
    rows.push_back(row("monospaced digits", figures(ui::Font::body().monospacedDigit())));
    rows.push_back(row("scrubber value", figures(ui::Font::system(TWFont::scrubberFontSize, ui::FontWeight::medium).monospacedDigit())));
    rows.push_back(sectionTitle("Shortening and wrapping"));
    // The limit of one line together with a width of 160 forces the shortening; the next row has
    // no line limit, so its text wraps at 260 instead.
    rows.push_back(row("tail, one line", value(shortened, ui::Font::body()).lineLimit(1).frame(160, std::nullopt, ui::Alignment::leading())));
    rows.push_back(row("wrapped", value(wrapped, ui::Font::body()).frame(260, std::nullopt, ui::Alignment::leading())));
    // The widest row takes 150, 12 and 260, together 422, and fits the 428 that remain of 460
    // after the padding.
    return page(std::move(rows), 460);
}

ui::View labels() {
    std::vector<ui::View> rows{sectionTitle("Control label")};
    rows.push_back(row("label1, label colour", TWEditorControlLabelView(std::string("Dynamics"))));
    rows.push_back(row("label2", TWEditorControlLabelView(std::string("Dynamics"), TWColors::controlLabel(), TWFont::label2)));
    rows.push_back(row("value colour", TWEditorControlLabelView(std::string("Humanize"), TWColors::controlValue())));
    rows.push_back(row("yellow, accent", TWEditorControlLabelView(std::string("Follow"), TWColors::yellow(), TWFont::accent)));
    // No line limit is set here, as the label view does the shortening itself; the frame of 120
    // just makes the text too long for its space.
    rows.push_back(row("middle-shortened", ui::View(TWEditorControlLabelView(shortened)).frame(120, std::nullopt, ui::Alignment::leading())));
    rows.push_back(sectionTitle("Text"));
    rows.push_back(row("in a colour", ui::View(TWText{"Fills and Swing", TWColors::controlValue()})));
    rows.push_back(row("dimmed", ui::View(TWText{"Locked", TWColors::controlLabel()}).opacity(TWColors::lockedOpacity)));
    rows.push_back(row("semibold", semiboldFontWeight(TWText{"Groove", TWColors::controlValue()})));
    return page(std::move(rows), 420);
}

} // namespace

std::vector<Subject> textSubjects() {
    return {
        {.name = "text-styles", .makeView = textStyles, .sizes = {{"", {460, 600}}}, .truncatedTexts = {shortened}},
        {.name = "labels", .makeView = labels, .sizes = {{"", {420, 300}}}, .truncatedTexts = {shortened}},
    };
}

} // namespace preview
