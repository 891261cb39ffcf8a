/*
 * Defines the texts of two alerts and packs those of the first into one shared object. Each
 * TW_TEXT line supplies a getter declared in the header, and finds its text from the `group` in
 * scope and the getter's name. On its first call strings() reads four of those getters, copies
 * their texts and from then on hands out the same object.
 */
#include "texts/Alerts.hpp"

#include <utility>

#include "texts/TWLocalizedText.hpp"

namespace ZRTonewrightUI::Alerts::SwitchingCharacterWithDirtySettings {

namespace {
constexpr std::string_view group = "Alerts.SwitchingCharacterWithDirtySettings";
} // namespace

TW_TEXT(title)
TW_TEXT(body)
TW_TEXT(option1)
TW_TEXT(cancel)

} // namespace ZRTonewrightUI::Alerts::SwitchingCharacterWithDirtySettings

namespace ZRTonewrightUI::Alerts::SwitchingPatch {

namespace {
constexpr std::string_view group = "Alerts.SwitchingPatch";
} // namespace

// Four of these names repeat those of the alert above, so only `group` keeps the two sets of texts
// apart.
TW_TEXT(title)
TW_TEXT(body)
TW_TEXT(option1)
TW_TEXT(option2)
TW_TEXT(cancel)

} // namespace ZRTonewrightUI::Alerts::SwitchingPatch

namespace ZRTonewrightUI {

SwitchingCharacterWithDirtySettingsStrings::SwitchingCharacterWithDirtySettingsStrings(std::string title,
                                                                                       std::string body,
                                                                                       std::string option1,
                                                                                       std::string cancel)
    : title_(std::move(title)), body_(std::move(body)), option1_(std::move(option1)), cancel_(std::move(cancel)) {}

// All four arguments are strings, so a swapped pair would still compile; their order must follow
// the constructor's.
const SwitchingCharacterWithDirtySettingsStrings& SwitchingCharacterWithDirtySettingsStrings::strings() {
    // Built once, even when first read by several threads at once, and kept until the process ends.
    static const SwitchingCharacterWithDirtySettingsStrings shared{
        Alerts::SwitchingCharacterWithDirtySettings::title(), Alerts::SwitchingCharacterWithDirtySettings::body(),
        Alerts::SwitchingCharacterWithDirtySettings::option1(), Alerts::SwitchingCharacterWithDirtySettings::cancel()};
    return shared;
}

} // namespace ZRTonewrightUI
