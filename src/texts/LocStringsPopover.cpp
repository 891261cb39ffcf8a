#include "texts/LocStringsPopover.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::Popover {

namespace {
constexpr std::string_view group = "LocStrings.Popover";
} // namespace

TW_TEXT(followMenuOff)
TW_TEXT(doneButton)

} // namespace ZRTonewrightUI::LocStrings::Popover
