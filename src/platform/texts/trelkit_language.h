#pragma once

#include <string_view>

#include "engine/core/enum.h"

/// The publisher's language list, numbered like the system's. The settings store the number.
ENUM(TrelkitLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
     Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese,
     Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian,
     Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hindi,
     Hugarian = 18);

/// "en": the language's folder under `content/texts/`.
std::string_view LanguageCode(TrelkitLanguage language);
/// Reads "es" as well as "es_MX.UTF-8"; `Unknown` for anything else.
TrelkitLanguage LanguageOfLocale(std::string_view locale);
