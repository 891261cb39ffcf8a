#pragma once
// Titles of the editor pages in the page picker (the generic page has a fixed pictograph).
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::EditorPicker {

const std::string& mainEditor();
const std::string& detailsEditor();
const std::string& manualEditor();
const std::string& envelopeEditor();
const std::string& slidesEditor();
const std::string& lfoEditor();

} // namespace ZRTonewrightUI::LocStrings::EditorPicker
