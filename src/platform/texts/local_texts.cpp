/*
 * Looks a key up in the current language and then in English, loading each table on first use.
 */
#include "platform/texts/local_texts.h"

#include "engine/ui/text/translator.h"

namespace Platform {

void LocalTexts::SetLanguage(TrelkitLanguage language) {
    _language = language;
    // Comes after the assignment, so that texts fetched in response are already in the new
    // language.
    Translator::LanguageChanged();
}

bool LocalTexts::Has(std::string_view key) const {
    return TableOf(_language).All().contains(key) || TableOf(TrelkitLanguage::English).All().contains(key);
}

std::string LocalTexts::Get(std::string_view key, std::span<const FormatArgument> arguments) const {
    for (const TrelkitLanguage language : {_language, TrelkitLanguage::English}) {
        if (std::optional<std::string> text = TableOf(language).Get(key, arguments)) return std::move(*text);
    }
    if (!key.empty()) _missingKeys.emplace(key);
    // An unknown key is shown as itself.
    return std::string(key);
}

const TextTable& LocalTexts::TableOf(TrelkitLanguage language) const {
    const auto [table, added] = _tables.try_emplace(language);
    // A language without a code keeps its empty table, so lookups fall through to English.
    if (added && !LanguageCode(language).empty()) table->second = TextTable::Load(LanguageCode(language));
    return table->second;
}

}  // namespace Platform
