/*
 * Supplies the fixed screen-reader texts through TW_TEXT and builds the ones that carry a number
 * or a name. A builder finds its format with twTextIndex, from `group` and a key, and has
 * twFormattedText fill it in. It does so on every call and returns a new string, whereas the fixed
 * texts come back as references to kept ones.
 */
#include "texts/AxStrings.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::AxStrings {

namespace {
constexpr std::string_view group = "AxStrings";
} // namespace

TW_TEXT(dimmedState)
TW_TEXT(selectedState)
TW_TEXT(variationPickerButtonLabel)
TW_TEXT(variationFollowPickerButtonLabel)
TW_TEXT(variationPickerButtonManualPatternValue)
TW_TEXT(groupLabel)
TW_TEXT(mainEditorPanelLabel)
TW_TEXT(detailsEditorPanelLabel)
TW_TEXT(pickerGroupLabel)
TW_TEXT(mainEditorGroupLabel)
TW_TEXT(accentsPatternPopupLabel)
TW_TEXT(accentsSelectionTogglesLabel)
TW_TEXT(systemsPatternPopupLabel)
TW_TEXT(systemsSelectionTogglesLabel)
TW_TEXT(detailsEditorGroupLabel)
TW_TEXT(manualEditorGroupLabel)
TW_TEXT(manualPatternButtonLabel)
TW_TEXT(resetValueActionName)
TW_TEXT(handsPositionGroupLabel)
TW_TEXT(optionsLabel)
TW_TEXT(leftHandVoicingPopupLabel)
TW_TEXT(rightHandVoicingPopupLabel)
TW_TEXT(leftHandStylePopupLabel)
TW_TEXT(rightHandMovementPopupLabel)
TW_TEXT(minimumHandleLabel)
TW_TEXT(maximumHandleLabel)

std::string patternValue(std::int64_t pattern) {
    // The number goes in as given, with no shift from a zero-based index: 3 reads "Pattern 3".
    return twFormattedText(twTextIndex(group, "variationPickerButtonPatternValue"), {pattern});
}

std::string patternBarValue(std::int64_t bar, std::int64_t barCount) {
    // The order matters and the compiler cannot check it: (2, 4) reads "Pattern bar 2 of 4".
    return twFormattedText(twTextIndex(group, "variationPickerButtonPatternBarValue"), {bar, barCount});
}

std::string followingPrompt(std::string_view followed) {
    // The view is copied into an owned string, so the caller's characters need not end in a null.
    return twFormattedText(twTextIndex(group, "followingPromptFormat"), {std::string(followed)});
}

std::string stepWithNumber(std::int64_t step) {
    return twFormattedText(twTextIndex(group, "stepWithNumberLabel"), {step});
}

std::string stepsGroupTitled(std::string_view instrumentName) {
    return twFormattedText(twTextIndex(group, "stepsGroupTitledLabel"), {std::string(instrumentName)});
}

} // namespace ZRTonewrightUI::AxStrings

namespace ZRTonewrightUI::AxStrings::SharedKeyboardPlayer {

namespace {
// Hides the outer `group`; without it the names below would still compile but be looked up under
// "AxStrings".
constexpr std::string_view group = "AxStrings.SharedKeyboardPlayer";
} // namespace

TW_TEXT(toggleLeftHand)
TW_TEXT(toggleRightHand)

} // namespace ZRTonewrightUI::AxStrings::SharedKeyboardPlayer

namespace ZRTonewrightUI::AxStrings::EditorControls {

namespace {
constexpr std::string_view group = "AxStrings.EditorControls";
} // namespace

TW_TEXT(swingTypeButtonLabel)
TW_TEXT(horizontalSliderGroupSharpString)

std::string lockToggleLabel(std::string_view controlName) {
    // In English, "Swing" gives "Swing lock".
    return twFormattedText(twTextIndex(group, "lockToggleLabelFormat"), {std::string(controlName)});
}

} // namespace ZRTonewrightUI::AxStrings::EditorControls
