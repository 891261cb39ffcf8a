#pragma once
// The lock popover. The keys are the English texts and the defaults are empty, so a table
// without a key shows the key.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::LockSettings {

const std::string& title();
const std::string& fills();
const std::string& swing();
const std::string& humanize();
const std::string& phraseVariation();
const std::string& settings();
const std::string& drumKit();
const std::string& parametersSectionFooter();
const std::string& generalSectionFooter();

} // namespace ZRTonewrightUI::LocStrings::LockSettings
