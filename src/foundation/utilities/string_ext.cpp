/*
 * Formats numbers and times for display and replaces text, with each function working on its
 * arguments alone.
 */
#include "foundation/utilities/string_ext.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/text.h"

namespace StringExt {
namespace {

struct RomanRule {
    int arabic;
    std::string_view roman;
};

// The values must stay in descending order, with pairs such as 900 and 4 among them, because the
// conversion takes the largest that fits. Without the 4, four would come out as "IIII".
constexpr RomanRule ROMAN_RULES[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                     {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                     {5, "V"},    {4, "IV"},   {1, "I"}};
constexpr int LARGEST_ROMAN_NUMBER = 3999;

}  // namespace

std::string ToStringSpaceThousands(int number) {
    return ReplaceAll(FormatNumber(number, "N0"), ",", " ");
}

std::string ToTimer(float seconds) {
    const TimeSpan span = TimeSpan::FromSeconds(seconds);
    // Whole hours are dropped, so 3,700 seconds read as "100.000".
    return Format("{0:00}.{1:000}", span.Minutes() * 60 + span.Seconds(), span.Milliseconds());
}

std::string ReplaceFirst(std::string text, std::string_view search, std::string_view replace) {
    // Text without a match comes back unchanged.
    if (const std::size_t start = text.find(search); start != text.npos) text.replace(start, search.size(), replace);
    return text;
}

std::string GenerateRomanNumberString(int arabicNumber) {
    std::string numeral;
    int rest = std::min(arabicNumber, LARGEST_ROMAN_NUMBER);
    for (const RomanRule& rule : ROMAN_RULES) {
        // 1994 takes 1000, 900, 90 and 4, giving "MCMXCIV". Zero and negative numbers fit no rule
        // and leave the text empty.
        for (; rest >= rule.arabic; rest -= rule.arabic) numeral += rule.roman;
    }
    return numeral;
}

}  // namespace StringExt
