/*
 * Translates between language numbers and codes by position: a code's index in CODES is its
 * enumeration value, so the table and the enumeration must change together.
 */
#include "platform/texts/trelkit_language.h"

#include <array>

namespace {

/// In the order of the enumeration.
constexpr std::array<std::string_view, 44> CODES{
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en",    "et",    "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt",    "no",    "pl", "pt", "ro",
    "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_CN", "zh_TW", "",   "hi"};

TrelkitLanguage LanguageOfCode(std::string_view code) {
    const auto found = std::ranges::find(CODES, code);
    return found == CODES.end() ? TrelkitLanguage::Unknown : static_cast<TrelkitLanguage>(found - CODES.begin());
}

}  // namespace

std::string_view LanguageCode(TrelkitLanguage language) {
    const auto index = static_cast<std::size_t>(language);
    return index < CODES.size() ? CODES[index] : "";
}

TrelkitLanguage LanguageOfLocale(std::string_view locale) {
    // The regional code is tried first, so "zh_CN.UTF-8" finds "zh_CN" at index 40 and not "zh" at
    // 6. "es_MX.UTF-8" fails as "es_MX", and the second look-up finds "es".
    const TrelkitLanguage regional = LanguageOfCode(locale.substr(0, locale.find_first_of(".@")));
    if (regional != TrelkitLanguage::Unknown) return regional;
    return LanguageOfCode(locale.substr(0, locale.find_first_of("_-.@")));
}
