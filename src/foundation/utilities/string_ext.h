#pragma once

#include <string>
#include <string_view>

namespace StringExt {

/// "1 234 567"
std::string ToStringSpaceThousands(int number);
/// Seconds within the hour and milliseconds: "75.500".
std::string ToTimer(float seconds);
std::string ReplaceFirst(std::string text, std::string_view search, std::string_view replace);
/// Empty below 1; anything above 3999 reads as 3999.
std::string GenerateRomanNumberString(int arabicNumber);

}  // namespace StringExt
