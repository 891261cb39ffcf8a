/*
 * Defines the texts of the shared controls and the manual pattern page, and fills in two pattern
 * lengths. The plain getters give kept texts, while the two functions at the end format anew on
 * each call and return a string of their own. Both ways of reading start from the same `group`, so
 * changing it moves every lookup here at once.
 */
#include "texts/LocStringsEditorControls.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::EditorControls {

namespace {
constexpr std::string_view group = "LocStrings.EditorControls";
} // namespace

TW_TEXT(regenerateButtonLabel)
TW_TEXT(intensitySliderLabel)
TW_TEXT(complexitySliderLabel)
TW_TEXT(fillAmountKnobLabel)
TW_TEXT(fillComplexityKnobLabel)
TW_TEXT(fillsLock)
TW_TEXT(swingLock)
TW_TEXT(swingKnobLabel)
TW_TEXT(swingButton16th)
TW_TEXT(swingButton8th)
TW_TEXT(feelKnobLabel)
TW_TEXT(feelKnobPushLabel)
TW_TEXT(feelKnobPullLabel)
TW_TEXT(dynamicsKnobLabel)
TW_TEXT(humanizeKnobLabel)
TW_TEXT(tempoMenuLabel)
TW_TEXT(tempoMenuHalfTime)
TW_TEXT(tempoMenuStandard)
TW_TEXT(tempoMenuDoubleTime)
TW_TEXT(tempoMenuAutomatic)
TW_TEXT(manualPatternPatternLengthLabel)
TW_TEXT(manualPatternPatternLengthBarsSectionHeaderTitle)
TW_TEXT(manualPatternPatternLengthStepsSectionHeaderTitle)
TW_TEXT(manualPatternPatternLengthBarsLabel)
TW_TEXT(manualPatternPatternLengthStepsLabel)
TW_TEXT(manualPatternPatternLengthStepGroup1Label)
TW_TEXT(manualPatternPatternLengthStepGroup2Label)
TW_TEXT(manualPatternPatternLengthStepGroup3Label)
TW_TEXT(manualPatternPatternLengthStepGroup4Label)
TW_TEXT(manualPatternMoreMenuCopyPattern)
TW_TEXT(manualPatternMoreMenuPastePattern)
TW_TEXT(manualPatternMoreMenuCopyPage)
TW_TEXT(manualPatternMoreMenuPastePage)
TW_TEXT(manualPatternMoreMenuReset)
TW_TEXT(manualPatternEmptyPatternPromptDeskora)
TW_TEXT(manualPatternEnableManualModePromptDeskora)
TW_TEXT(manualPatternEmptyPatternPrompt)
TW_TEXT(manualPatternEnableManualModePrompt)

std::string manualPatternPatternLengthBars(std::int64_t bars) {
    // Uses the same entry as manualPatternPatternLengthBarsLabel(), which returns it unfilled; a
    // label with a count has to come from this function.
    return twFormattedText(twTextIndex(group, "manualPatternPatternLengthBarsLabel"), {bars});
}

std::string manualPatternPatternLengthSteps(std::int64_t steps) {
    // The key is a plain string, so renaming the matching getter above would not change it, and
    // the compiler would not notice.
    return twFormattedText(twTextIndex(group, "manualPatternPatternLengthStepsLabel"), {steps});
}

} // namespace ZRTonewrightUI::LocStrings::EditorControls
