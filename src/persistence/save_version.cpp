/*
 * Turns dotted versions into lists of numbers and compares those, so that "6.10" comes after
 * "6.9", which comparing the texts would get wrong.
 */
#include "persistence/save_version.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/text.h"

std::vector<int> GetVersionNumbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& piece : Split(version, '.')) {
        const std::optional<int> number = ParseInt(piece);
        if (!number) throw std::runtime_error("Invalid version, cannot parse!");
        numbers.push_back(*number);
    }
    return numbers;
}

bool VersionSmallerThan(std::string_view targetVersion, const std::vector<int>& versionNumbers) {
    // The first differing number decides: {6, 3, 5} comes before {6, 4} because 3 < 4. Equal
    // versions answer false.
    return std::ranges::lexicographical_compare(versionNumbers, GetVersionNumbers(targetVersion));
}

bool StoredBefore(const std::optional<std::string>& storedVersion, std::string_view targetVersion) {
    return storedVersion && !storedVersion->empty() &&
           VersionSmallerThan(targetVersion, GetVersionNumbers(*storedVersion));
}
