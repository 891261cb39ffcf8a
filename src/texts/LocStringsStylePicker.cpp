#include "texts/LocStringsStylePicker.hpp"

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::LocStrings::StylePicker {

namespace {
constexpr std::string_view group = "LocStrings.StylePicker";
} // namespace

TW_TEXT(changePatchToggle)

} // namespace ZRTonewrightUI::LocStrings::StylePicker
