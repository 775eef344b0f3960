#pragma once

#include <string_view>

/// Every key that the game keeps in the device's preferences, besides those of the platform's own services
/// (`platform/publisher/publisher_preferences.h`, the device identifier in `platform/local_services.cpp`). They are
/// stored on players' devices: a key never changes.
namespace PreferenceKeys {

/// 1 once advertisements were removed by a purchase; it outlives a reset of the game save.
inline constexpr std::string_view NO_ADS_PURCHASED = "noadspurchased";
/// The JSON of the `Auth::LocalIdentity`: the game-server account in use and the one used before logging out.
inline constexpr std::string_view LOCAL_IDENTITY = "LocalIdentity";
/// The identity as older versions stored it; read once into `LOCAL_IDENTITY`.
inline constexpr std::string_view LEGACY_CLOUD_DATA = "CLOUD_DATA";
/// The secret, made on this device at its first cloud sign-in, from which it derives the ids that sign it in to its
/// game-server accounts. It never leaves the device.
inline constexpr std::string_view CLOUD_SIGN_IN_SECRET = "CloudSignInSecret";
/// The JSON list of the local notifications that are scheduled.
inline constexpr std::string_view PLAYER_ACTIVITY_NOTIFICATIONS = "PlayerActivityNotifications";
/// The level file names or old indexes, joined by ";", whose changes still wait for an upload.
inline constexpr std::string_view UPDATED_LEVELS = "UpdatedLevels";
/// The hash of the cloud's copy of the saves that could not be imported, which is not tried again while it holds.
inline constexpr std::string_view REFUSED_CLOUD_SAVES = "RefusedCloudSaves";
/// Followed by a record's class name: the hash of the JSON last written for it, to notice an edited file.
inline constexpr std::string_view INTEGRITY_PREFIX = "integrity_";

}  // namespace PreferenceKeys
