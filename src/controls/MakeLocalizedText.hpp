#pragma once
// A text view of one localized string, read from its accessor (a LocStrings or AxStrings member)
// when the view is made. The string is shown verbatim: it is never read as a key or a format.

#include <functional>
#include <string>

#include "ui/ui.hpp"

namespace ZRTonewrightUI {

ui::Text makeLocalizedText(const std::function<std::string()>& localizedString);

} // namespace ZRTonewrightUI
