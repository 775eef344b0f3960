#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The numbers of "6.3.5". Throws when a piece is not a decimal integer.
std::vector<int> GetVersionNumbers(std::string_view version);

/// Whether the numbers come before the target. "6.3" comes before "6.3.0".
bool VersionSmallerThan(std::string_view targetVersion, const std::vector<int>& versionNumbers);

/// Whether a stored version comes before the target; an absent or empty one does not. Throws for a malformed one.
bool StoredBefore(const std::optional<std::string>& storedVersion, std::string_view targetVersion);

/// Whether a text of this version is in one of the formats from before 4.0.
inline bool IsLegacyVersion(const std::optional<std::string>& storedVersion) {
    return !storedVersion || StoredBefore(storedVersion, "4.0.0");
}
