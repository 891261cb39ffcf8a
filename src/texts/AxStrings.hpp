#pragma once
// Accessibility texts: labels, states, an action name and value formats for the screen reader.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <cstdint>
#include <string>
#include <string_view>

namespace ZRTonewrightUI::AxStrings {

const std::string& dimmedState();
const std::string& selectedState();
const std::string& variationPickerButtonLabel();
const std::string& variationFollowPickerButtonLabel();
const std::string& variationPickerButtonManualPatternValue();
const std::string& groupLabel();
const std::string& mainEditorPanelLabel();
const std::string& detailsEditorPanelLabel();
const std::string& pickerGroupLabel();
const std::string& mainEditorGroupLabel();
const std::string& accentsPatternPopupLabel();
const std::string& accentsSelectionTogglesLabel();
const std::string& systemsPatternPopupLabel();
const std::string& systemsSelectionTogglesLabel();
const std::string& detailsEditorGroupLabel();
const std::string& manualEditorGroupLabel();
const std::string& manualPatternButtonLabel();
const std::string& resetValueActionName();
const std::string& handsPositionGroupLabel();
const std::string& optionsLabel();
const std::string& leftHandVoicingPopupLabel();
const std::string& rightHandVoicingPopupLabel();
const std::string& leftHandStylePopupLabel();
const std::string& rightHandMovementPopupLabel();
const std::string& minimumHandleLabel();
const std::string& maximumHandleLabel();

// "Pattern <n>".
std::string patternValue(std::int64_t pattern);

// "Pattern bar <bar> of <barCount>"; numbers as the caller shows them.
std::string patternBarValue(std::int64_t bar, std::int64_t barCount);

// "Following rhythm from <followed>".
std::string followingPrompt(std::string_view followed);

// "Step <n>".
std::string stepWithNumber(std::int64_t step);

// "<instrument> Steps".
std::string stepsGroupTitled(std::string_view instrumentName);

} // namespace ZRTonewrightUI::AxStrings

namespace ZRTonewrightUI::AxStrings::SharedKeyboardPlayer {

const std::string& toggleLeftHand();
const std::string& toggleRightHand();

} // namespace ZRTonewrightUI::AxStrings::SharedKeyboardPlayer

namespace ZRTonewrightUI::AxStrings::EditorControls {

const std::string& swingTypeButtonLabel();
const std::string& horizontalSliderGroupSharpString();

// "<control> lock".
std::string lockToggleLabel(std::string_view controlName);

} // namespace ZRTonewrightUI::AxStrings::EditorControls
