/*
 * Calls the accessor once per view; an empty function throws std::bad_function_call.
 */
#include "controls/MakeLocalizedText.hpp"

namespace ZRTonewrightUI {

ui::Text makeLocalizedText(const std::function<std::string()>& localizedString) {
    return ui::Text(localizedString());
}

} // namespace ZRTonewrightUI
