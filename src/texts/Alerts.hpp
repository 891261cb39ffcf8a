#pragma once
// Alert texts that the host shows around a change of player; the library never shows or formats
// them. Each text is looked up once, on first use, and kept for the life of the process.

#include <string>

// A change of player as such; it has no texts of its own.
namespace ZRTonewrightUI::Alerts::SwitchingCharacter {
} // namespace ZRTonewrightUI::Alerts::SwitchingCharacter

namespace ZRTonewrightUI::Alerts::SwitchingCharacterWithDirtySettings {

// The change-player alert; the host reads it through SwitchingCharacterWithDirtySettingsStrings.
const std::string& title();
const std::string& body();
const std::string& option1();
const std::string& cancel();

} // namespace ZRTonewrightUI::Alerts::SwitchingCharacterWithDirtySettings

namespace ZRTonewrightUI::Alerts::SwitchingPatch {

// The missing-instrument alert. `body` holds one "%@" for the sound pack's size, which the host
// fills in.
const std::string& title();
const std::string& body();
const std::string& option1();
const std::string& option2();
const std::string& cancel();

} // namespace ZRTonewrightUI::Alerts::SwitchingPatch

namespace ZRTonewrightUI {

// The change-player alert's texts as one object for the host. There is one shared instance, built
// on first use with the texts of that moment; the host makes none of its own.
class SwitchingCharacterWithDirtySettingsStrings final {
public:
    static const SwitchingCharacterWithDirtySettingsStrings& strings();

    const std::string& title() const { return title_; }
    const std::string& body() const { return body_; }
    const std::string& option1() const { return option1_; }
    const std::string& cancel() const { return cancel_; }

    SwitchingCharacterWithDirtySettingsStrings(const SwitchingCharacterWithDirtySettingsStrings&) = delete;
    SwitchingCharacterWithDirtySettingsStrings& operator=(const SwitchingCharacterWithDirtySettingsStrings&) = delete;

private:
    SwitchingCharacterWithDirtySettingsStrings(std::string title, std::string body, std::string option1,
                                               std::string cancel);

    std::string title_;
    std::string body_;
    std::string option1_;
    std::string cancel_;
};

} // namespace ZRTonewrightUI
