#pragma once
// The prompt shown while no Bandling region or cell is selected.
// Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

namespace ZRTonewrightUI::LocStrings::EmptyRegion {

const std::string& arrangeLabel();
const std::string& arrangeButtonLabel();
const std::string& tesseraLabel();
const std::string& tesseraButtonLabel();

} // namespace ZRTonewrightUI::LocStrings::EmptyRegion
