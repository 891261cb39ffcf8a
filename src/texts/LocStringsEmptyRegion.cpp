/*
 * Defines two pairs of prompt and button text, arrange and tessera, each getter with its own
 * entry.
 */
#include "texts/LocStringsEmptyRegion.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::EmptyRegion {

namespace {
constexpr std::string_view group = "LocStrings.EmptyRegion";
} // namespace

TW_TEXT(arrangeLabel)
TW_TEXT(arrangeButtonLabel)
TW_TEXT(tesseraLabel)
TW_TEXT(tesseraButtonLabel)

} // namespace ZRTonewrightUI::LocStrings::EmptyRegion
