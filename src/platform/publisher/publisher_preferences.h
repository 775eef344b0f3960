#pragma once

/// The preference keys under which the local publisher services remember the player's choices. Each holds 1 or nothing.
namespace Platform::PublisherPreferences {

inline constexpr const char* CONSENT_WITHDRAWN = "publisher.consentWithdrawn";
inline constexpr const char* PREMIUM = "publisher.premium";
inline constexpr const char* ASKED_FOR_RATING = "publisher.askedForRating";

}  // namespace Platform::PublisherPreferences
