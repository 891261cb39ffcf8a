/*
 * Stacks the explanation above a row of two buttons and lets the whole fill the space offered.
 * Both buttons come from noticeButton, which pairs an action with the function that supplies its
 * label.
 */
#include "shell/TWLegacyCompatibilityView.hpp"

#include "controls/MakeLocalizedText.hpp"
#include "controls/TWText.hpp"
#include "controls/buttons/TWBeveledButtonStyle.hpp"
#include "controls/style/TWColors.hpp"
#include "controls/style/TWFont.hpp"
#include "texts/LocStringsLegacyCompatibility.hpp"

namespace ZRTonewrightUI {

namespace {

// The label is passed as a function, not as a finished string, so makeLocalizedText can look the
// text up whenever it calls it.
ui::View noticeButton(const std::function<void()>& action, const std::string& (*label)()) {
    // The closure holds its own copy of the action. Calling an empty std::function throws, so the
    // test makes a press without an action do nothing.
    auto press = [action] {
        if (action) action();
    };
    return ui::View(ui::Button(press, ui::View(makeLocalizedText([label] { return label(); }))))
        .buttonStyle(TWBeveledButtonStyle::shared());
}

} // namespace

ui::View TWLegacyCompatibilityView::body(ui::Context&) const {
    namespace Texts = LocStrings::LegacyCompatibility;
    const auto& textColor = TWColors::EmptyEditor::buttonExplanationText();
    auto explanation = ui::View(ui::VStack(ui::alignment::hCenter, 8,
                                           {TWText{Texts::promptTextExplanation(), textColor},
                                            TWText{Texts::promptTextQuestion(), textColor}}))
                           .font(TWFont::bodyFont());
    auto buttons = ui::HStack(ui::alignment::vCenter, 8,
                              {noticeButton(convertToMidiAction, &Texts::buttonConvertToMIDILabel),
                               noticeButton(updateRegionAction, &Texts::buttonUpdateRegionLabel)});
    // The background follows the expanding frame so that the colour covers the full area, not just
    // the texts and buttons.
    return ui::View(ui::VStack(ui::alignment::hCenter, 22, {std::move(explanation), ui::View(std::move(buttons))}))
        .padding()
        .multilineTextAlignment(ui::TextAlignment::center)
        .frame(ui::FlexibleFrame{.maxWidth = ui::infinity, .maxHeight = ui::infinity})
        .background(ui::View(TWColors::editorContainerBackground()), ui::Alignment::center(), ui::Edges::all);
}

} // namespace ZRTonewrightUI
