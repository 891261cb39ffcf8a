#pragma once
/* The change-player alert's texts for hosts that reach the library through a C interface, by
   name: the shared object, then its four texts as NUL-terminated UTF-8. The strings belong to the
   shared object and live until the process ends. */

#ifdef __cplusplus
extern "C" {
#endif

typedef struct TWSwitchingCharacterWithDirtySettingsStringsObject TWSwitchingCharacterWithDirtySettingsStringsObject;

const TWSwitchingCharacterWithDirtySettingsStringsObject* SwitchingCharacterWithDirtySettingsStrings_strings(void);

/* Each gives an empty text for a null object. */
const char* SwitchingCharacterWithDirtySettingsStrings_title(const TWSwitchingCharacterWithDirtySettingsStringsObject* object);
const char* SwitchingCharacterWithDirtySettingsStrings_body(const TWSwitchingCharacterWithDirtySettingsStringsObject* object);
const char* SwitchingCharacterWithDirtySettingsStrings_option1(const TWSwitchingCharacterWithDirtySettingsStringsObject* object);
const char* SwitchingCharacterWithDirtySettingsStrings_cancel(const TWSwitchingCharacterWithDirtySettingsStringsObject* object);

#ifdef __cplusplus
}
#endif
