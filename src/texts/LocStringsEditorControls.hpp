#pragma once
// Controls that every player shares, the regenerate button and the manual pattern page.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <cstdint>
#include <string>

namespace ZRTonewrightUI::LocStrings::EditorControls {

const std::string& regenerateButtonLabel();
const std::string& intensitySliderLabel();
const std::string& complexitySliderLabel();
const std::string& fillAmountKnobLabel();
const std::string& fillComplexityKnobLabel();
const std::string& fillsLock();
const std::string& swingLock();
const std::string& swingKnobLabel();
const std::string& swingButton16th();
const std::string& swingButton8th();
const std::string& feelKnobLabel();
const std::string& feelKnobPushLabel();
const std::string& feelKnobPullLabel();
const std::string& dynamicsKnobLabel();
const std::string& humanizeKnobLabel();
const std::string& tempoMenuLabel();
const std::string& tempoMenuHalfTime();
const std::string& tempoMenuStandard();
const std::string& tempoMenuDoubleTime();
const std::string& tempoMenuAutomatic();
const std::string& manualPatternPatternLengthLabel();
const std::string& manualPatternPatternLengthBarsSectionHeaderTitle();
const std::string& manualPatternPatternLengthStepsSectionHeaderTitle();
const std::string& manualPatternPatternLengthBarsLabel();
const std::string& manualPatternPatternLengthStepsLabel();
const std::string& manualPatternPatternLengthStepGroup1Label();
const std::string& manualPatternPatternLengthStepGroup2Label();
const std::string& manualPatternPatternLengthStepGroup3Label();
const std::string& manualPatternPatternLengthStepGroup4Label();
const std::string& manualPatternMoreMenuCopyPattern();
const std::string& manualPatternMoreMenuPastePattern();
const std::string& manualPatternMoreMenuCopyPage();
const std::string& manualPatternMoreMenuPastePage();
const std::string& manualPatternMoreMenuReset();
const std::string& manualPatternEmptyPatternPromptDeskora();
const std::string& manualPatternEnableManualModePromptDeskora();
const std::string& manualPatternEmptyPatternPrompt(); // the text of manualPatternEmptyPatternPromptDeskora()
const std::string& manualPatternEnableManualModePrompt(); // the text of manualPatternEnableManualModePromptDeskora()

// manualPatternPatternLengthBarsLabel filled with a bar count.
std::string manualPatternPatternLengthBars(std::int64_t bars);

// manualPatternPatternLengthStepsLabel filled with a step count.
std::string manualPatternPatternLengthSteps(std::int64_t steps);

} // namespace ZRTonewrightUI::LocStrings::EditorControls
