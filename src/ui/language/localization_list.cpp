/*
 * Looks texts up in the table and resolves the plural expressions inside them. ExpandPlurals finds
 * each bracketed part, PluralForm splits it into index, rules and default, ChooseForm tries the
 * rules in order and Holds tests one condition. Failure travels up as an empty optional to
 * PluralForm, which logs it and puts nothing in the expression's place. The lookups report a miss
 * with MISSING_TEXT_STRING instead.
 */
#include "ui/language/localization_list.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/data/fields.h"

namespace Localization {

namespace {

/// -1 stands for no number in these tables.
std::optional<int> ParseNumber(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    return number == -1 ? std::nullopt : number;
}

/// None for a malformed condition.
std::optional<bool> Holds(std::string_view condition, int number) {
    const bool lastDigit = condition.starts_with('*');
    if (lastDigit) condition.remove_prefix(1);
    const std::vector<std::string> bounds = Split(condition, '-');
    // A single number is both the first and the last bound, so "1" is tested as 1 to 1. The dash
    // always separates, so a bound cannot be negative.
    if (bounds.empty() || bounds.size() > 2) return std::nullopt;
    const std::optional<int> low = ParseNumber(bounds.front());
    const std::optional<int> high = ParseNumber(bounds.back());
    if (!low || !high) return std::nullopt;
    const auto compared = [lastDigit](int value) { return lastDigit ? value % 10 : value; };
    // With "*2-4" the number 23 is compared as 3 and holds, while 25 is compared as 5 and does
    // not.
    return compared(*low) <= compared(number) && compared(number) <= compared(*high);
}

// Needs exactly three parts, which PluralForm checks. The first rule that holds wins, so narrow
// rules belong before wide ones. A malformed rule spoils the expression only if no earlier rule
// holds.
std::optional<std::string> ChooseForm(const std::vector<std::string>& parts, std::span<const std::string> vars) {
    const std::optional<int> index = ParseNumber(parts[0]);
    if (!index || *index < 0 || *index >= std::ssize(vars)) return std::nullopt;
    const std::optional<int> number = ParseNumber(vars[*index]);
    if (!number) return std::nullopt;
    for (const std::string& rule : Split(parts[1], ',')) {
        const std::vector<std::string> sides = Split(rule, '=');
        const std::optional<bool> holds = sides.size() == 2 ? Holds(sides[0], *number) : std::nullopt;
        if (!holds) return std::nullopt;
        if (*holds) return sides[1];
    }
    return parts[2];
}

std::string PluralForm(std::string_view expression, std::span<const std::string> vars) {
    const std::vector<std::string> parts = Split(expression, ';');
    if (parts.size() != 3) {
        Log::Error("Failed to parse suffix! suffix lenght: {}", parts.size());
        return "";
    }
    const std::optional<std::string> form = ChooseForm(parts, vars);
    if (!form) Log::Error("Failed to parse suffix!");
    return form.value_or("");
}

}  // namespace

std::string ExpandPlurals(const std::string& text, std::span<const std::string> vars) {
    std::string result;
    std::size_t done = 0;
    while (true) {
        const std::size_t open = text.find('[', done);
        // Without an opening bracket this search starts at npos and finds nothing either, so the
        // one test below covers both cases. An opening bracket that is never closed stays in the
        // text as it is.
        const std::size_t close = text.find(']', open);
        if (close == std::string::npos) return result + text.substr(done);
        result += text.substr(done, open - done) + PluralForm(text.substr(open + 1, close - open - 1), vars);
        done = close + 1;
    }
}

void LanguageValue::Describe(Fields& fields) {
    fields("language", language);
    fields("value", value);
}

void LocalizationItem::Describe(Fields& fields) {
    fields("id", id);
    fields("key", key);
    fields("translations", translations);
}

void LocalizationList::Describe(Fields& fields) {
    fields("localizations", localizations);
}

std::string LocalizationItem::Item(std::string_view language) const {
    for (const LanguageValue& translation : translations) {
        if (EqualsIgnoreCase(translation.language, language)) return translation.value;
    }
    return MISSING_TEXT_STRING;
}

std::string LocalizationList::Item(std::string_view key, std::string_view language) const {
    for (const LocalizationItem& item : localizations) {
        if (EqualsIgnoreCase(item.key, key)) return item.Item(language);
    }
    return MISSING_TEXT_STRING;
}

// The first item speaks for the whole table, so a language missing there is not chosen even if
// later items have it. The fallback names are not looked up: ChineseTraditional without an entry
// of its own gives "chinese", whether or not the table has that.
std::string LocalizationList::ChooseLanguage(TrelkitLanguage systemLanguage) const {
    using enum TrelkitLanguage;
    const std::string name = ToLower(EnumName(systemLanguage));
    if (!localizations.empty() &&
        std::ranges::count(localizations.front().translations, name, &LanguageValue::language) > 0)
        return name;
    const bool chinese =
        systemLanguage == Chinese || systemLanguage == ChineseSimplified || systemLanguage == ChineseTraditional;
    return chinese ? "chinese" : "english";
}

}  // namespace Localization
