#include "texts/SwitchingCharacterWithDirtySettingsStringsBridge.h"

#include "texts/Alerts.hpp"

using ZRTonewrightUI::SwitchingCharacterWithDirtySettingsStrings;

namespace {

const SwitchingCharacterWithDirtySettingsStrings* strings(const TWSwitchingCharacterWithDirtySettingsStringsObject* object) {
    return reinterpret_cast<const SwitchingCharacterWithDirtySettingsStrings*>(object);
}

} // namespace

extern "C" {

const TWSwitchingCharacterWithDirtySettingsStringsObject* SwitchingCharacterWithDirtySettingsStrings_strings(void) {
    return reinterpret_cast<const TWSwitchingCharacterWithDirtySettingsStringsObject*>(
        &SwitchingCharacterWithDirtySettingsStrings::strings());
}

const char* SwitchingCharacterWithDirtySettingsStrings_title(const TWSwitchingCharacterWithDirtySettingsStringsObject* object) {
    return object ? strings(object)->title().c_str() : "";
}

const char* SwitchingCharacterWithDirtySettingsStrings_body(const TWSwitchingCharacterWithDirtySettingsStringsObject* object) {
    return object ? strings(object)->body().c_str() : "";
}

const char* SwitchingCharacterWithDirtySettingsStrings_option1(const TWSwitchingCharacterWithDirtySettingsStringsObject* object) {
    return object ? strings(object)->option1().c_str() : "";
}

const char* SwitchingCharacterWithDirtySettingsStrings_cancel(const TWSwitchingCharacterWithDirtySettingsStringsObject* object) {
    return object ? strings(object)->cancel().c_str() : "";
}

} // extern "C"
