#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace Misc {

/// Compares dotted application versions: 1.10.0 is newer than 1.9.9, and 1.2.0 newer than 1.2.
class VersionValidator {
public:
    static bool IsVersionNewer(std::string_view a, std::string_view b);
    static bool IsVersionNewer(std::span<const int> a, std::span<const int> b);
    /// One number a part; a part that is no whole number (white space and a sign allowed) reads 0, and one beyond 32
    /// bits reads as the largest (or smallest) 32-bit number.
    static std::vector<int> GetVersionInt(std::string_view version);
};

}  // namespace Misc
