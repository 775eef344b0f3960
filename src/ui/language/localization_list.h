#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/texts/trelkit_language.h"

class Fields;

namespace Localization {

inline constexpr char MISSING_TEXT_STRING[] = "Localized text not found";

struct LanguageValue {
    void Describe(Fields& fields);

    std::string language;  ///< Such as "english".
    std::string value;
};

/// One text in all languages.
struct LocalizationItem {
    std::string Item(std::string_view language) const;
    void Describe(Fields& fields);

    std::string id;
    std::string key;
    std::vector<LanguageValue> translations;
};

/// A table of texts that works without the publisher's services. Keys and languages match in any case.
struct LocalizationList {
    std::string Item(std::string_view key, std::string_view language) const;
    /// The device's language if the first item has it, else "chinese" or "english".
    std::string ChooseLanguage(TrelkitLanguage systemLanguage) const;
    void Describe(Fields& fields);

    std::vector<LocalizationItem> localizations;
};

/// Replaces each expression such as "[0;1=apple,*2-4=apples;apples]": the index of a variable, rules for its value and
/// the default text. A "*" compares last digits. A malformed expression is logged and dropped.
std::string ExpandPlurals(const std::string& text, std::span<const std::string> vars);

}  // namespace Localization
