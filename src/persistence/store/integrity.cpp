/*
 * Keeps the hash of a text in the preferences under a prefixed key and compares it when the text
 * is validated. Save has to be given the same key and text that Validate will see later. A missing
 * or different hash leads to a log warning and an analytics event, and the caller gets no answer
 * to act on.
 */
#include "persistence/store/integrity.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "persistence/preference_keys.h"
#include "platform/device/preferences.h"
#include "platform/publisher/analytics.h"

namespace Core {
namespace {

// The time record's class is TimeSave, so the last name matches nothing.
constexpr std::array<std::string_view, 5> INTEGRITY_WHITELIST{"ResourceSave", "ItemSave", "HomeSave", "SkinSave",
                                                              "GameTimeSave"};

std::string PreferenceKey(std::string_view key) {
    return Format("{0}{1}", PreferenceKeys::INTEGRITY_PREFIX, key);
}

}  // namespace

std::string Integrity::HashOf(std::string_view data) {
    // The unsigned arithmetic wraps at 32 bits. Reading bytes as unsigned keeps values above 127
    // from being sign-extended, which would change the hash. Empty data gives "-2128831035", the
    // start value read as signed.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : data) hash = (hash ^ byte) * 16777619u;
    return std::to_string(static_cast<std::int32_t>(hash));
}

bool Integrity::Whitelisted(std::string_view className) {
    return std::ranges::count(INTEGRITY_WHITELIST, className) > 0;
}

void Integrity::Save(std::string_view key, std::string_view data) {
    Platform::Preferences().SetString(PreferenceKey(key), HashOf(data));
}

void Integrity::Validate(std::string_view key, std::string_view data) {
    const std::string stored = Platform::Preferences().GetString(PreferenceKey(key));
    if (stored.empty()) {
        Log::Warning(Format("Integrity violation warning {0}.", key));
        Platform::Analytics().TrackEvent(VIOLATION_WARNING_EVENT_KEY, key);
    } else if (stored != HashOf(data)) {
        Log::Warning("Integrity of the data has been compromised.");
        Platform::Analytics().TrackEvent(VIOLATION_EVENT_KEY, key);
    }
}

}  // namespace Core
