/*
 * Keeps numbers as text through the string methods, so a value that does not parse reads as the
 * fallback.
 */
#include "platform/device/preferences.h"

#include "engine/core/text.h"

namespace Platform {

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    return ParseInt(GetString(key)).value_or(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    SetString(key, ToText(value));
}

}  // namespace Platform
