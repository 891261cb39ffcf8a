// The editor's buttons and toggles in each of their states: the text toggle buttons, the push and
// beveled buttons at rest and pressed, the swing type button unlocked and locked, the glyph toggles,
// the checkmark rows and the plain switches.
#include "binding/TWToggleViewModels.hpp"
#include "controls/buttons/TWBeveledButtonStyle.hpp"
#include "controls/buttons/TWButtonStyle.hpp"
#include "controls/buttons/TWCheckmarkLeftInsetToggleStyle.hpp"
#include "controls/buttons/TWGlyphToggleViews.hpp"
#include "controls/buttons/TWToggleButtonView.hpp"
#include "controls/buttons/TWToggleMultiStateButtonView.hpp"
#include "controls/buttons/TWToggleSwitchViews.hpp"
#include "controls/layout/TWViewHelpers.hpp"
#include "controls/style/TWColors.hpp"
#include "preview/pages/Subject.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

// pageWidth sets both the page's own frame and the width of the picture in buttonSubjects, so
// changing it here keeps the two equal.
constexpr double nameWidth = 150, pageWidth = 620;
// The same string is the title of a button squeezed into 180 points and the entry in
// truncatedTexts. Sharing the constant keeps the two identical when the wording changes.
const std::string longTitle = "Automatic Root Note on Every Chord Change of the Song";

// The pictures are still: a request changes nothing.
class StillController final : public TWGenericToggleInteractorActions {
public:
    void switchOn() override {}
    void switchOff() override {}
    void toggle() override {}
};

// The controller holds no state, so a new one for each control behaves just like a shared one.
std::shared_ptr<TWGenericToggleInteractorActions> still() { return std::make_shared<StillController>(); }

// The fixed width makes the samples line up. Each row gives its caption 150 points and a gap of
// 16, so the first sample starts 166 points in, however short the name is. The height is left to
// the text.
ui::View caption(const std::string& text) {
    return ui::View(ui::Text(text)).font(ui::Font::caption()).foregroundColor(TWColors::controlTickLabel()).frame(nameWidth, std::nullopt,
                                                                                                                ui::Alignment::leading());
}

// The samples are taken by value so that they can be moved in behind the caption. The caption has
// to go in first, because the stack lays its views out in the order of this vector.
ui::View row(const std::string& name, std::vector<ui::View> samples) {
    std::vector<ui::View> content{caption(name)};
    for (auto& sample : samples) content.push_back(std::move(sample));
    return ui::HStack(ui::alignment::vCenter, 16, std::move(content));
}

// The 8 points on top add to the 10 between the entries of the page's stack, which sets a new
// group 18 points below the last row.
ui::View sectionTitle(const std::string& title) {
    return semiboldFontWeight(ui::View(ui::Text(title)).font(ui::Font::subheadline()).foregroundColor(TWColors::yellow()))
        .padding(ui::Edges::top, 8);
}

// The view model is made with its state already in it, and the still controller never changes it,
// so the picture shows exactly the isOn given here.
ui::View toggleButton(const std::string& title, bool isOn) {
    return TWToggleButtonView(title, TWGenericBooleanViewModel::make(isOn), still(), "preview");
}

// The first title belongs to the on state: the row captioned "8th, 16th" draws false and then
// true, and the titles are listed as 16th, 8th. Swapping them would make that caption wrong. The
// lock has a view model of its own, so all four combinations can be drawn.
ui::View swingType(bool isOn, bool locked) {
    return TWToggleMultiStateButtonView{TWGenericBooleanViewModel::make(isOn), {"16th", "8th"}, false, still(),
                                        TWGenericBooleanViewModel::make(locked), "Swing Type", "eighthSixteenthNoteButton"};
}

// The pair holds the same icon twice, so the on and off pictures cannot differ in the glyph
// chosen, only in how the toggle draws its state.
ui::View glyph(const std::string& iconName, bool state) {
    return TWGlyphToggleView{TWGlyphToggleViewModel::make({iconName, iconName}, state), still()};
}

// Both hands use one symbol. The left hand passes flip as true and the right hand as false, so
// that flag must agree with the label.
ui::View hand(const std::string& label, bool flip, bool state) {
    return TWGlyphSymbolToggleView{TWGlyphSymbolToggleViewModel::make({"hand.raised.fill", label, flip}, state), still()};
}

// This model is made without a state, so isOn is set before the view is built around it.
ui::View genericToggle(bool isOn) {
    auto model = TWButtonViewModel::make();
    model->isOn.set(isOn);
    return TWToggleButton{model, "Steady Eighths", "preview"};
}

// The style's body is asked for directly with the pressed flag, because a still picture has no
// pointer to hold a button down. The beveled button is drawn in the same way.
ui::View pushButton(bool pressed) {
    return TWButtonStyle().makeBody({ui::Text("Perform Again"), pressed});
}

ui::View beveled(bool pressed) {
    return TWBeveledButtonStyle::shared()->makeBody({ui::Text("Select a Region"), pressed});
}

// The toggle style is set once on the stack and reaches the three toggles through the environment,
// so a row added here takes the checkmark look by itself.
ui::View checkmarkRows() {
    // This local name hides the page's row function inside checkmarkRows. The constant binding
    // ignores writes, so a row keeps the state it is given.
    auto row = [](const std::string& title, bool isOn) { return ui::View(ui::Toggle(title, ui::Binding<bool>::constant(isOn))); };
    return ui::View(ui::VStack(ui::alignment::leading, 4, {row("Brooklyn", true), row("Detroit Garage", false), row("Riverside", false)}))
        .toggleStyle(TWCheckmarkLeftInsetToggleStyle::standard())
        .frame(180, std::nullopt);
}

// The three switch views each take a different kind of view model, yet all start from the same
// isOn, so one call gives a column that is wholly on or wholly off. Only the last model has to be
// set after it is made.
ui::View switches(bool isOn) {
    auto button = TWButtonViewModel::make();
    button->isOn.set(isOn);
    return ui::VStack(ui::alignment::leading, 6,
                      {TWToggleView{"Brushes", TWGenericBooleanViewModel::make(isOn), still()},
                       TWToggleItemView{"Lock Swing", TWToggleButtonViewModel::make(isOn)}, TWPopoverToggleView{"S-Curve", button}});
}

// The order of the modifiers at the end matters. The padding comes first, then the content is
// pinned to the top left of a frame that takes all the room offered, then the width is fixed, and
// the background comes last so that it fills the whole page and not just the area behind the rows.
ui::View buttons() {
    return ui::View(ui::VStack(ui::alignment::leading, 10,
                               {
                                   sectionTitle("Toggle buttons"),
                                   row("off, on", {toggleButton("Pickup Hits", false), toggleButton("Dynamic Mute", true)}),
                                   row("long title", {toggleButton(longTitle, false).frame(180, std::nullopt)}),
                                   row("library toggle: off, on", {genericToggle(false), genericToggle(true)}),
                                   row("swing type: 8th, 16th", {swingType(false, false), swingType(true, false)}),
                                   row("swing type locked", {swingType(false, true), swingType(true, true)}),
                                   sectionTitle("Push buttons"),
                                   row("at rest, pressed", {pushButton(false), pushButton(true)}),
                                   row("beveled: at rest, pressed", {beveled(false), beveled(true)}),
                                   sectionTitle("Glyph toggles"),
                                   row("bundle glyph: on, off", {glyph("waveform.shape.sine", true), glyph("waveform.shape.sine", false),
                                                                 glyph("waveform.shape.pulse", true), glyph("waveform.shape.pulse", false)}),
                                   row("hands: left, right", {hand("Left Hand", true, true), hand("Right Hand", false, true),
                                                              hand("Left Hand", true, false), hand("Right Hand", false, false)}),
                                   sectionTitle("Lists and switches"),
                                   row("checkmark rows", {checkmarkRows()}),
                                   row("switches: off, on", {switches(false), switches(true)}),
                               }))
        .padding(16)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::topLeading()})
        .frame(pageWidth, std::nullopt)
        .background(TWColors::editorViewBackground1());
}

} // namespace

// The height of 680 is set by hand, unlike the width, so it has to grow when rows are added to the
// page.
std::vector<Subject> buttonSubjects() {
    return {{.name = "buttons", .makeView = buttons, .sizes = {{"", {pageWidth, 680}}}, .truncatedTexts = {longTitle}}};
}

} // namespace preview
