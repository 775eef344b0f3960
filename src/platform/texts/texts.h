#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/text.h"
#include "platform/texts/trelkit_language.h"

namespace Platform {

/// The publisher's localised texts.
class TextService {
public:
    virtual ~TextService() = default;

    /// English until this is called. A text that the language lacks stays English.
    virtual void SetLanguage(TrelkitLanguage language) = 0;
    virtual TrelkitLanguage Language() const = 0;

    virtual bool Has(std::string_view key) const = 0;
    /// The key's text with "{0}", "{1}"... filled in; the first argument picks a plural form. A missing key answers
    /// the key.
    virtual std::string Get(std::string_view key, std::span<const FormatArgument> arguments) const = 0;
};

TextService& Texts();

/// Makes a key of a name: drops all white space and line breaks.
std::string RemoveWhiteSpace(std::string_view text);

}  // namespace Platform

/// The text of a key in the player's language: `Localize("nDays", 3)` is "3 days".
template <typename... Args>
std::string Localize(std::string_view key, const Args&... arguments) {
    const std::initializer_list<FormatArgument> list{FormatArgument(arguments)...};
    return Platform::Texts().Get(key, {list.begin(), list.size()});
}
