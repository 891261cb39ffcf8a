// Presentations over an editor panel: an open popover below the control that shows it, an open
// menu-style picker with its choice checked, an open menu of toggles, a button, a separator and
// a nested menu, and an alert over the dimmed window.
#include "controls/style/TWColors.hpp"
#include "preview/pages/Subject.hpp"
#include "ui/Interaction.hpp"

namespace preview {

namespace {

using namespace ZRTonewrightUI;

// Shared by the four subjects. The panel fills it with its row at the top, which leaves the height
// below free for what opens.
const ui::Size window{460, 280};

ui::View label(const std::string& text) { return ui::View(ui::Text(text)).foregroundColor(TWColors::controlLabel()); }
ui::View value(const std::string& text) { return ui::View(ui::Text(text)).foregroundColor(TWColors::controlValue()); }

// A panel with a row of controls at the top; `trigger` is the second of them.
ui::View panel(ui::View trigger) {
    // The flexible frame makes the panel as large as the window and holds the row at the top. The
    // background has to follow it, or it would cover the row alone.
    return ui::View(ui::HStack(ui::alignment::firstTextBaseline, 24, {label("Swing 12 %"), std::move(trigger), label("Fills 3")}))
        .padding(16)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity, .alignment = ui::Alignment::top()})
        .background(TWColors::editorViewBackground1());
}

// The frame lies outside the padding, so the text wraps within 220 - 2 * 12 = 196. The spacer
// pushes the amount to the far edge.
ui::View popoverContent() {
    return ui::View(ui::VStack(ui::alignment::leading, 6,
                               {ui::View(ui::Text("Humanize")).font(ui::Font::headline()).foregroundColor(TWColors::controlValue()),
                                ui::View(ui::Text("Moves each note off the grid by up to this much, so repeated hits never sound "
                                                  "the same."))
                                    .font(ui::Font::caption())
                                    .foregroundColor(TWColors::controlLabel()),
                                ui::HStack(ui::alignment::firstTextBaseline, 8, {label("Amount"), ui::Spacer(), value("35 %")})}))
        .padding(12)
        .frame(220, std::nullopt);
}

// The constant binding presents the popover from the first layout, so this subject needs no
// preparation.
ui::View withPopover() {
    return panel(value("Humanize 35 %").popover(ui::Binding<bool>::constant(true), [] { return popoverContent(); }));
}

ui::View withPickerMenu() {
    // Static because the binding's functions use it after this call has returned. A pick would
    // also carry over to views made later, while the picker's title is a fixed text.
    static auto chosen = std::string("Vintage");
    const ui::Binding<std::string> selection([] { return chosen; }, [](std::string next) { chosen = std::move(next); });
    // The tags are made as std::string, the type of the selection, so that they can be matched
    // with it; the row whose tag equals `chosen` is the checked one. The divider has no tag and is
    // no choice.
    ui::View rows = ui::Group({ui::View(ui::Text("Studio")).tag(std::string("Studio")), ui::View(ui::Text("Vintage")).tag(std::string("Vintage")),
                               ui::View(ui::Text("Brushes")).tag(std::string("Brushes")), ui::View(ui::Divider()),
                               ui::View(ui::Text("Electronic Kit")).tag(std::string("Electronic Kit"))});
    return panel(ui::View(ui::Picker("Kit: Vintage", selection, rows)).pickerStyle(ui::PickerStyle::menu).foregroundColor(TWColors::controlValue()));
}

// One toggle is held on and one off, so both states show in the same picture.
ui::View withMenu() {
    ui::View entries = ui::Group({ui::Toggle("Follow Song", ui::Binding<bool>::constant(true)),
                                  ui::Toggle("Fills on Changes", ui::Binding<bool>::constant(false)), ui::View(ui::Divider()),
                                  ui::Button("Reset to Preset", [] {}), ui::Menu("Copy Pattern To", ui::Group({ui::Button("Verse", [] {})}))});
    return panel(ui::View(ui::Menu("More", entries)).foregroundColor(TWColors::controlValue()));
}

// Presented at once through a constant binding, as the popover is. The first function builds the
// buttons, the second the message.
ui::View withAlert() {
    return panel(value("Pattern 2").alert("Delete the pattern?", ui::Binding<bool>::constant(true),
                                         [] { return ui::View(ui::Button("Delete", [] {}, ui::ButtonRole::destructive)); },
                                         [] { return label("It cannot be undone."); }));
}

// Tests a node before its children, so for withMenu() it finds the "More" menu and not the one
// nested in its entries. `node` must not be null.
ui::NodePtr firstPresentingMenu(const ui::NodePtr& node) {
    if (ui::presentsMenu(*node)) return node;
    for (const auto& child : node->children()) {
        if (auto found = firstPresentingMenu(child)) return found;
    }
    return nullptr;
}

// Does nothing when the host has no root or the tree no menu.
void openFirstMenu(ui::ViewHost& host) {
    if (auto menu = host.root() ? firstPresentingMenu(host.root()) : nullptr) ui::openMenu(host, menu);
}

} // namespace

// Only the two menus need a preparation, as they open on a click and have no binding to hold them
// open.
std::vector<Subject> presentationSubjects() {
    return {
        {.name = "presentation-popover", .makeView = withPopover, .sizes = {{"", window}}, .truncatedTexts = {}},
        {.name = "presentation-picker-menu", .makeView = withPickerMenu, .sizes = {{"", window}}, .truncatedTexts = {}, .prepare = openFirstMenu},
        {.name = "presentation-menu", .makeView = withMenu, .sizes = {{"", window}}, .truncatedTexts = {}, .prepare = openFirstMenu},
        {.name = "presentation-alert", .makeView = withAlert, .sizes = {{"", window}}, .truncatedTexts = {}},
    };
}

} // namespace preview
