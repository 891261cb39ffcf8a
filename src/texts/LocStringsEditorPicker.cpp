/*
 * Defines the six page titles; another titled page needs a TW_TEXT line here and a declaration in
 * the header.
 */
#include "texts/LocStringsEditorPicker.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::EditorPicker {

namespace {
constexpr std::string_view group = "LocStrings.EditorPicker";
} // namespace

TW_TEXT(mainEditor)
TW_TEXT(detailsEditor)
TW_TEXT(manualEditor)
TW_TEXT(envelopeEditor)
TW_TEXT(slidesEditor)
TW_TEXT(lfoEditor)

} // namespace ZRTonewrightUI::LocStrings::EditorPicker
